/*
 * Gathers the home screen's figures: greeting, date line, logging streak, latest reading, today's
 * tiles and the recent log entries. refresh recomputes everything into a fresh Figures value from
 * the context's calendar, settings and readings, hands the recent entries to m_recent, and emits
 * figuresChanged only when the figures differ from the stored ones. The date, clock and
 * relative-time formatters are cached and rebuilt only when the calendar's time zone or locale
 * changes. Without a context, refresh yields default figures and no recent entries.
 */
#include "homemodel.h"

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "insights/insightsengine.h"
#include "platform/calendarservice.h"
#include "ui/appcontext.h"

#include <span>

namespace {

// Shown in a tile that has no value, such as too few readings for time in range or no average.
const QString missing = QStringLiteral("—");

} // namespace

HomeModel::HomeModel(QObject *parent)
    : QObject(parent)
    , m_link(this,
          [this](ContextChange change) {
              switch (change) {
              case ContextChange::Coverage:
                  // A streak that reaches into readings still loading shows once they are there.
                  if (m_figures.streakLoading)
                      refresh();
                  return;
              case ContextChange::Readings:
              case ContextChange::Unit:
              case ContextChange::Targets:
              case ContextChange::Calendar:
                  refresh();
                  return;
              }
          })
    , m_recent(this)
{ }

HomeModel::~HomeModel() = default;

void HomeModel::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    m_link.link(context);
    emit contextChanged();
    refresh();
}

QString HomeModel::greetingFor(int hour)
{
    // Hours 5–11 are morning, 12–16 afternoon, 17–21 evening; any other hour, e.g. 22 or 3, is
    // night.
    if (hour >= 5 && hour <= 11)
        return tr("Good morning");
    if (hour >= 12 && hour <= 16)
        return tr("Good afternoon");
    if (hour >= 17 && hour <= 21)
        return tr("Good evening");
    return tr("Good night");
}

void HomeModel::ensureFormatters()
{
    const CalendarService &calendar = m_context->calendar();
    const QByteArray zone = calendar.timeZone().id();
    const QString locale = calendar.localeName();
    // All three formatters are built together, so a null date formatter means none exist yet.
    if (m_dateFormat && zone == m_formattersZone && locale == m_formattersLocale)
        return;
    m_formattersZone = zone;
    m_formattersLocale = locale;
    // Weekday in full, abbreviated month, day of month: "Tuesday, Mar 12".
    m_dateFormat = std::make_unique<SkeletonFormatter>(calendar.formatter(QStringLiteral("EEEEMMMd")));
    m_clockFormat = std::make_unique<SkeletonFormatter>(calendar.formatter(QStringLiteral("jm")));
    m_relativeFormat = std::make_unique<RelativeTimeFormatter>(calendar.relativeTimeFormatter());
}

void HomeModel::refresh()
{
    Figures f;
    QList<LogEntry> recent;
    if (m_context) {
        // Must come first: the formatters below are dereferenced without checks.
        ensureFormatters();
        const CalendarService &calendar = m_context->calendar();
        const QDateTime now = calendar.now();
        f.greeting = greetingFor(calendar.hour(now));
        f.dateLine = m_dateFormat->format(now);

        const AppSettings *settings = m_context->settings();
        const GlucoseUnit unit = settings ? settings->unit() : GlucoseUnit::mgdL;
        const double low = settings ? settings->targetLow() : defaultTargetLow;
        const double high = settings ? settings->targetHigh() : defaultTargetHigh;
        const ReadingsModel *readings = m_context->readings();
        // A view over the readings without copying them; empty when there is no readings model.
        // The list is newest first.
        const std::span<const GlucoseReading> all = readings
            ? std::span<const GlucoseReading>(readings->readings().constData(), size_t(readings->count()))
            : std::span<const GlucoseReading>();

        const LoggingStreak streak = loggingStreak(all, calendar);
        f.streak = streak.days;
        // With no readings model nothing is loading, so the streak counts as complete; otherwise
        // it counts only if the loaded readings reach back to streak.endedBy.
        const bool counted = !readings || readings->covers(streak.endedBy);
        // The two flags exclude each other, and a zero-day streak sets neither.
        f.streakLoading = streak.days >= 1 && !counted;
        f.showsStreak = streak.days >= 1 && counted;
        if (streak.days >= 1) {
            f.streakText = tr("%n day(s)", nullptr, streak.days);
            f.streakAccessibleName = tr("Logging streak, %1").arg(f.streakText);
        }

        if (!all.empty()) {
            // The span is newest first, so its front is the latest reading.
            const GlucoseReading &latest = all.front();
            const RangeStatus status = latest.status(low, high);
            f.hasReadings = true;
            f.latestValueText = formatGlucose(latest.valueMgdl, unit, false);
            f.latestUnitText = label(unit);
            f.latestRelativeText = m_relativeFormat->format(latest.date, now);
            f.latestStatus = Glucose::toQml(status);
            f.latestAccessibleName
                = tr("Latest reading, %1, %2, %3")
                      .arg(formatGlucose(latest.valueMgdl, unit, true), label(status), f.latestRelativeText);
        }

        // Today's tiles count today's readings only, whatever window the chart shows.
        const std::span<const GlucoseReading> today = readingsOnDay(all, now, calendar);
        const InsightsEngine engine(today, low, high, calendar);
        // Fewer than minimumForTimeInRange readings today show the dash instead of a percentage.
        f.timeInRangeText = today.size() >= size_t(minimumForTimeInRange)
            ? QString::number(InsightsEngine::percent(engine.timeInRange().inRange)) + QLatin1Char('%')
            : missing;
        const std::optional<double> average = engine.average();
        f.averageText = average ? formatGlucose(*average, unit, false) : missing;
        f.outOfRangeText = QString::number(engine.lowCount() + engine.highCount());
        f.readingsTodayText = QString::number(today.size());

        // The newest recentCount readings, or every reading when there are fewer.
        for (const GlucoseReading &reading : all.first(std::min(all.size(), size_t(recentCount))))
            recent.append(LogEntry::make(reading, unit, low, high, *m_clockFormat));
    }
    // Set before the early return, so the recent entries update even when the figures are
    // unchanged.
    m_recent.setEntries(recent);
    // Figures compare by value, so a refresh that changes nothing emits nothing.
    if (f == m_figures)
        return;
    m_figures = f;
    emit figuresChanged();
}
