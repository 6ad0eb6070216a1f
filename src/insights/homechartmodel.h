#pragma once

#include "ui/appcontext.h"
#include "ui/contextlinks.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The home chart card: the readings of the last day, week or month as chart points, oldest first,
// and the targets they are drawn against. Recomputed whenever the readings, the targets or the
// range change. While older readings are still loading and the window reaches past them, the card
// says so instead of drawing part of the window.
class HomeChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(int range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(QStringList rangeLabels READ rangeLabels CONSTANT)
    Q_PROPERTY(QVariantList points READ points NOTIFY pointsChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged) // only on a real change
    // True while readings of the window are still loading: no points, and no empty state either.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString loadingText READ loadingText CONSTANT)
    Q_PROPERTY(double targetLow READ targetLow NOTIFY targetsChanged)
    Q_PROPERTY(double targetHigh READ targetHigh NOTIFY targetsChanged)
    // What a screen reader says for the chart: "Glucose line, 12 readings, 96 to 210 mg/dL".
    Q_PROPERTY(QString summary READ summary NOTIFY pointsChanged)

public:
    enum Range { Day = 0, Week = 1, Month = 2 };
    Q_ENUM(Range)

    explicit HomeChartModel(QObject *parent = nullptr);

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);
    [[nodiscard]] int range() const { return m_range; }
    void setRange(int range);
    [[nodiscard]] QStringList rangeLabels() const;
    [[nodiscard]] static int daysBack(Range range);

    [[nodiscard]] QVariantList points() const { return m_points; }
    [[nodiscard]] bool isEmpty() const { return m_points.isEmpty() && !m_loading; }
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] static QString loadingText();
    [[nodiscard]] double targetLow() const;
    [[nodiscard]] double targetHigh() const;
    [[nodiscard]] QString summary() const { return m_summary; }

    // Rebuilds the points from the readings now; called on every change it listens to.
    Q_INVOKABLE void refresh();

signals:
    void contextChanged();
    void rangeChanged();
    void pointsChanged();
    void isEmptyChanged();
    void loadingChanged();
    void targetsChanged();

private:
    QPointer<AppContext> m_context;
    ContextLink m_link;
    int m_range = Day;
    QVariantList m_points;
    bool m_loading = false;
    QString m_summary;
};
