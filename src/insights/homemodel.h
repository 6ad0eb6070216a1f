#pragma once

#include "ui/appcontext.h"
#include "ui/contextlinks.h"
#include "ui/glucoseenums.h"
#include "ui/logentry.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

class RelativeTimeFormatter;
class SkeletonFormatter;

// The home screen: the greeting and today's date, the logging streak, the latest reading, today's
// four tiles and the three newest readings, all as texts ready to show. (The chart card keeps a
// model of its own.) Everything is computed afresh from the readings, the settings and the
// calendar whenever one of them changes and whenever the calendar watch says the clock-dependent
// texts need a fresh look; nothing ticks.
class HomeModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/appcontext.h")
    Q_PROPERTY(AppContext *context READ context WRITE setContext NOTIFY contextChanged)

    // Every figure below changes together, signalled once per refresh that changed any of them.
    Q_PROPERTY(QString greeting READ greeting NOTIFY figuresChanged)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY figuresChanged)
    Q_PROPERTY(int streak READ streak NOTIFY figuresChanged)
    // False with no streak, and while the older readings the count reaches into are still loading.
    Q_PROPERTY(bool showsStreak READ showsStreak NOTIFY figuresChanged)
    // The streak reaches into older readings not yet loaded: it shows once they are in.
    Q_PROPERTY(bool streakLoading READ streakLoading NOTIFY figuresChanged)
    Q_PROPERTY(QString streakText READ streakText NOTIFY figuresChanged) // "5 days"
    Q_PROPERTY(QString streakAccessibleName READ streakAccessibleName NOTIFY figuresChanged)

    // False on first run: the whole latest block gives way to the empty state, and Recent goes.
    Q_PROPERTY(bool hasReadings READ hasReadings NOTIFY figuresChanged)
    Q_PROPERTY(QString latestValueText READ latestValueText NOTIFY figuresChanged)
    Q_PROPERTY(QString latestUnitText READ latestUnitText NOTIFY figuresChanged)
    Q_PROPERTY(QString latestRelativeText READ latestRelativeText NOTIFY figuresChanged)
    Q_PROPERTY(Glucose::Status latestStatus READ latestStatus NOTIFY figuresChanged)
    // "Latest reading, 142 mg/dL, In range, 5 minutes ago"
    Q_PROPERTY(QString latestAccessibleName READ latestAccessibleName NOTIFY figuresChanged)

    Q_PROPERTY(QString timeInRangeText READ timeInRangeText NOTIFY figuresChanged)
    Q_PROPERTY(QString averageText READ averageText NOTIFY figuresChanged)
    Q_PROPERTY(QString outOfRangeText READ outOfRangeText NOTIFY figuresChanged)
    Q_PROPERTY(QString readingsTodayText READ readingsTodayText NOTIFY figuresChanged)

    // The three newest readings, newest first.
    Q_PROPERTY(LogEntryListModel *recent READ recent CONSTANT)

public:
    static constexpr int recentCount = 3; // rows under Recent
    // Fewer readings today than this show "—" for time in range: two readings are no share.
    static constexpr int minimumForTimeInRange = 3;

    explicit HomeModel(QObject *parent = nullptr);
    ~HomeModel() override;

    [[nodiscard]] AppContext *context() const { return m_context; }
    void setContext(AppContext *context);

    [[nodiscard]] QString greeting() const { return m_figures.greeting; }
    [[nodiscard]] QString dateLine() const { return m_figures.dateLine; }
    [[nodiscard]] int streak() const { return m_figures.streak; }
    [[nodiscard]] bool showsStreak() const { return m_figures.showsStreak; }
    [[nodiscard]] bool streakLoading() const { return m_figures.streakLoading; }
    [[nodiscard]] QString streakText() const { return m_figures.streakText; }
    [[nodiscard]] QString streakAccessibleName() const { return m_figures.streakAccessibleName; }
    [[nodiscard]] bool hasReadings() const { return m_figures.hasReadings; }
    [[nodiscard]] QString latestValueText() const { return m_figures.latestValueText; }
    [[nodiscard]] QString latestUnitText() const { return m_figures.latestUnitText; }
    [[nodiscard]] QString latestRelativeText() const { return m_figures.latestRelativeText; }
    [[nodiscard]] Glucose::Status latestStatus() const { return m_figures.latestStatus; }
    [[nodiscard]] QString latestAccessibleName() const { return m_figures.latestAccessibleName; }
    [[nodiscard]] QString timeInRangeText() const { return m_figures.timeInRangeText; }
    [[nodiscard]] QString averageText() const { return m_figures.averageText; }
    [[nodiscard]] QString outOfRangeText() const { return m_figures.outOfRangeText; }
    [[nodiscard]] QString readingsTodayText() const { return m_figures.readingsTodayText; }
    [[nodiscard]] LogEntryListModel *recent() { return &m_recent; }

    // The greeting for an hour of the day (0 to 23).
    [[nodiscard]] static QString greetingFor(int hour);

    // Recomputes everything from the readings and the calendar now.
    Q_INVOKABLE void refresh();

signals:
    void contextChanged();
    void figuresChanged();

private:
    struct Figures {
        QString greeting;
        QString dateLine;
        int streak = 0;
        bool showsStreak = false;
        bool streakLoading = false;
        QString streakText;
        QString streakAccessibleName;
        bool hasReadings = false;
        QString latestValueText;
        QString latestUnitText;
        QString latestRelativeText;
        Glucose::Status latestStatus = Glucose::Status::None;
        QString latestAccessibleName;
        QString timeInRangeText;
        QString averageText;
        QString outOfRangeText;
        QString readingsTodayText;

        friend bool operator==(const Figures &, const Figures &) = default;
    };

    // The ICU formatters, built again only when the zone or the locale changed.
    void ensureFormatters();

    QPointer<AppContext> m_context;
    ContextLink m_link;
    Figures m_figures;
    LogEntryListModel m_recent;
    QByteArray m_formattersZone;
    QString m_formattersLocale;
    std::unique_ptr<SkeletonFormatter> m_dateFormat;
    std::unique_ptr<SkeletonFormatter> m_clockFormat;
    std::unique_ptr<RelativeTimeFormatter> m_relativeFormat;
};
