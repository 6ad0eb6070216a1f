#pragma once

#include "insights/insightssummary.h"
#include "ui/appcontext.h"
#include "ui/contextlinks.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The insights screen: the chosen window (Week, Month, 90 days) and the summary of its readings as
// display-ready texts. Recomputed whenever the readings, the unit, the targets or the window
// change, and as the calendar moves the window on (midnight, a new zone, the app active again).
// While older readings are still loading and the window reaches past them, it shows neither
// figures nor the empty state, only that they are loading.
class InsightsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(int range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(QStringList rangeLabels READ rangeLabels CONSTANT)

    Q_PROPERTY(bool loading READ loading NOTIFY summaryChanged)
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT)
    // At least the minimum of readings in the window: the cards and the report row are shown.
    Q_PROPERTY(bool hasFigures READ hasFigures NOTIFY summaryChanged)
    // Too few readings (and not loading): the empty state is shown.
    Q_PROPERTY(bool showsEmptyState READ showsEmptyState NOTIFY summaryChanged)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)

    Q_PROPERTY(double lowFraction READ lowFraction NOTIFY summaryChanged)
    Q_PROPERTY(double inRangeFraction READ inRangeFraction NOTIFY summaryChanged)
    Q_PROPERTY(double highFraction READ highFraction NOTIFY summaryChanged)
    Q_PROPERTY(QString lowLegend READ lowLegend NOTIFY summaryChanged)
    Q_PROPERTY(QString inRangeLegend READ inRangeLegend NOTIFY summaryChanged)
    Q_PROPERTY(QString highLegend READ highLegend NOTIFY summaryChanged)
    // What a screen reader says for the bar: "Time in range: Low 5%, In range 80%, High 15%".
    Q_PROPERTY(QString timeInRangeSummary READ timeInRangeSummary NOTIFY summaryChanged)

    // The four tiles, in order, each a map: name, value ("—" without readings) and spoken (what a
    // screen reader says: "Morning: 118 mg/dL", "Night: no readings").
    Q_PROPERTY(QVariantList dayParts READ dayParts NOTIFY summaryChanged)
    Q_PROPERTY(QString timeOfDaySentence READ timeOfDaySentence NOTIFY summaryChanged) // empty: none

    Q_PROPERTY(bool hasMealImpact READ hasMealImpact NOTIFY summaryChanged)
    Q_PROPERTY(QString mealImpactValue READ mealImpactValue NOTIFY summaryChanged)
    Q_PROPERTY(bool mealImpactHigh READ mealImpactHigh NOTIFY summaryChanged)
    Q_PROPERTY(QString mealImpactNote READ mealImpactNote NOTIFY summaryChanged)

    Q_PROPERTY(QString average READ average NOTIFY summaryChanged)
    Q_PROPERTY(QString lows READ lows NOTIFY summaryChanged)
    Q_PROPERTY(QString highs READ highs NOTIFY summaryChanged)

public:
    // In segment order.
    enum Range { Week = 0, Month = 1, Quarter = 2 };
    Q_ENUM(Range)

    explicit InsightsModel(QObject *parent = nullptr);

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);
    [[nodiscard]] int range() const { return m_range; }
    void setRange(int range);
    [[nodiscard]] static QStringList rangeLabels();
    [[nodiscard]] static InsightsRange insightsRange(Range range);

    [[nodiscard]] const InsightsSummary &summary() const { return m_summary; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] static QString loadingText();
    [[nodiscard]] bool hasFigures() const { return !m_loading && m_summary.hasFigures; }
    [[nodiscard]] bool showsEmptyState() const { return !m_loading && !m_summary.hasFigures; }
    [[nodiscard]] static QString emptyText() { return InsightsSummary::emptyText(); }

    [[nodiscard]] double lowFraction() const { return m_summary.timeInRange.low; }
    [[nodiscard]] double inRangeFraction() const { return m_summary.timeInRange.inRange; }
    [[nodiscard]] double highFraction() const { return m_summary.timeInRange.high; }
    [[nodiscard]] QString lowLegend() const { return m_summary.lowLegend; }
    [[nodiscard]] QString inRangeLegend() const { return m_summary.inRangeLegend; }
    [[nodiscard]] QString highLegend() const { return m_summary.highLegend; }
    [[nodiscard]] QString timeInRangeSummary() const;

    [[nodiscard]] QVariantList dayParts() const;
    [[nodiscard]] QString timeOfDaySentence() const { return m_summary.timeOfDaySentence; }

    [[nodiscard]] bool hasMealImpact() const { return m_summary.hasMealImpact; }
    [[nodiscard]] QString mealImpactValue() const { return m_summary.mealImpactValue; }
    [[nodiscard]] bool mealImpactHigh() const { return m_summary.mealImpactHigh; }
    [[nodiscard]] QString mealImpactNote() const { return m_summary.mealImpactNote; }

    [[nodiscard]] QString average() const { return m_summary.average; }
    [[nodiscard]] QString lows() const { return m_summary.lows; }
    [[nodiscard]] QString highs() const { return m_summary.highs; }

    // Recomputes the summary from the readings now; called on every change it listens to.
    Q_INVOKABLE void refresh();

signals:
    void contextChanged();
    void rangeChanged();
    void summaryChanged();

private:
    QPointer<AppContext> m_context;
    ContextLink m_link;
    int m_range = Week;
    InsightsSummary m_summary;
    bool m_loading = false;
    GlucoseUnit m_unit = GlucoseUnit::mgdL;
};
