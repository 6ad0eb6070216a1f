#pragma once

#include "ui/appcontext.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The first-launch flow: the page shown, the texts of every page and of the button under them, the
// setup page's unit and diabetes-type choices (written through to the settings at once), and the
// taste page's demo series. Finishing the last page marks onboarding done; the root flow then
// moves on by itself. Nothing but the unit, the diabetes type and that flag is ever written.
class OnboardingModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)

    Q_PROPERTY(int step READ step WRITE setStep NOTIFY stepChanged)
    Q_PROPERTY(int totalSteps READ totalSteps CONSTANT)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY stepChanged)
    Q_PROPERTY(QStringList titles READ titles CONSTANT)
    Q_PROPERTY(QStringList subtitles READ subtitles CONSTANT)

    Q_PROPERTY(QStringList unitLabels READ unitLabels CONSTANT)
    Q_PROPERTY(int unitIndex READ unitIndex WRITE setUnitIndex NOTIFY unitIndexChanged)
    // One map per diabetes type in declaration order: title and selected.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)

    // The taste page's chart: GlucoseChartPoint values.
    Q_PROPERTY(QVariantList demoPoints READ demoPoints NOTIFY demoChanged)
    Q_PROPERTY(bool tapped READ tapped NOTIFY demoChanged)
    Q_PROPERTY(QString tryTitle READ tryTitle NOTIFY demoChanged)

    // The insights page's rows (icon, text) and the last page's (icon, title, subtitle).
    Q_PROPERTY(QVariantList insightRows READ insightRows CONSTANT)
    Q_PROPERTY(QVariantList explainerRows READ explainerRows CONSTANT)

public:
    static constexpr int pageCount = 5;

    explicit OnboardingModel(QObject *parent = nullptr);

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);

    [[nodiscard]] int step() const { return m_step; }
    // Clamped to the pages; a swipe sets it as the button does.
    void setStep(int step);
    [[nodiscard]] int totalSteps() const { return pageCount; }
    [[nodiscard]] QString buttonTitle() const { return buttonTitle(m_step); }
    [[nodiscard]] static QString buttonTitle(int step);
    [[nodiscard]] static QStringList titles();
    [[nodiscard]] static QStringList subtitles();

    [[nodiscard]] static QStringList unitLabels();
    [[nodiscard]] int unitIndex() const;
    void setUnitIndex(int index);
    [[nodiscard]] QVariantList chips() const;

    [[nodiscard]] QVariantList demoPoints() const;
    [[nodiscard]] bool tapped() const { return m_tapped; }
    [[nodiscard]] QString tryTitle() const;

    [[nodiscard]] static QVariantList insightRows();
    [[nodiscard]] static QVariantList explainerRows();

    // The button under the pages: the next page, or on the last one, done.
    Q_INVOKABLE void advance();
    // The chip of the type at `index`: chosen, or cleared when it was the chosen one.
    Q_INVOKABLE void toggleChip(int index);
    // Adds the 142 mg/dL reading to the demo chart, once.
    Q_INVOKABLE void tryIt();

    // Tests fix the moment the demo series counts back from.
    void setNow(const QDateTime &now);

signals:
    void contextChanged();
    void stepChanged();
    void unitIndexChanged();
    void chipsChanged();
    void demoChanged();
    void finished();

private:
    struct DemoPoint {
        QUuid id;
        QDateTime date;
        double value;
    };
    void resetDemo();

    QPointer<AppContext> m_context;
    int m_step = 0;
    QDateTime m_now;
    bool m_clockFixed = false;
    QList<DemoPoint> m_demo;
    bool m_tapped = false;
};
