/*
 * Turns readings and settings into the widget's snapshot and moves it to the app-group suite. The
 * computeSnapshot overloads narrow down to one that counts today's readings, works out the past
 * week's time in range and keeps the 14 newest points; the store overload also records the change
 * count and the moment, which snapshotIsCurrent later compares with the stored JSON. toJson writes
 * the JSON by hand so that doubles keep their shortest form and a single non-finite number or
 * invalid date drops the whole record. save and catchUpWidgetSnapshot store it, and
 * MarkerWidgetReloader tells the host to reload by rewriting a marker file.
 */
#include "widgetbridge/tivanelsnapshot.h"

#include "data/appsettings.h"
#include "data/numbertext.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "insights/insightsengine.h"
#include "platform/atomicfile.h"
#include "platform/calendarservice.h"
#include "platform/keyvaluesuite.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

// Declared again in snapshotwriter.cpp, so both files log under this one category; its info
// messages stay off unless enabled.
Q_LOGGING_CATEGORY(lcWidgetBridge, "tivanel.widgetbridge", QtWarningMsg)

namespace {

// 2001-01-01 00:00:00 UTC in milliseconds since 1970.
constexpr qint64 referenceDateMsecs = 978307200000LL;

// Appends `"key":number`; false when the number has no JSON form.
bool appendNumber(QByteArray &out, const char *key, double value)
{
    // On failure nothing is appended, and every caller then drops the whole buffer, so a key
    // without a value never leaves toJson.
    const QByteArray text = NumberText::shortest(value);
    if (text.isEmpty())
        return false;
    out += '"';
    out += key;
    out += "\":";
    out += text;
    return true;
}

// The calendar of a snapshot computed away from the GUI thread: the moment and zone taken there.
class PinnedCalendar final : public CalendarService
{
public:
    PinnedCalendar(QDateTime now, QTimeZone zone)
        : m_now(std::move(now))
        , m_zone(std::move(zone))
    { }
    // The moment and zone are fixed at construction, so every date computed for one snapshot
    // agrees even if the work runs past midnight.
    [[nodiscard]] QDateTime now() const override { return m_now; }
    [[nodiscard]] QTimeZone timeZone() const override { return m_zone; }
    // The locale name is fixed here rather than taken from the system.
    [[nodiscard]] QString localeName() const override { return QStringLiteral("en_US_POSIX"); }

private:
    QDateTime m_now;
    QTimeZone m_zone;
};

// The stored snapshot's change count; nullopt when it has none or does not decode.
std::optional<qint64> storedChanges(const QJsonObject &stored)
{
    const QJsonValue changes = stored.value(QLatin1String("storeChanges"));
    // A missing key, a string or null all count as no change count.
    if (!changes.isDouble())
        return std::nullopt;
    const double n = changes.toDouble();
    // The negated form also rejects NaN, since every comparison with NaN is false; the range and
    // trunc tests let only whole, non-negative values within the bound reach the cast to qint64.
    if (!(n >= 0 && n <= 9007199254740992.0) || std::trunc(n) != n)
        return std::nullopt;
    return qint64(n);
}

QJsonObject decoded(const std::optional<QByteArray> &json)
{
    // No stored value, JSON that does not parse, or a top-level array all give an empty object,
    // which the callers then read as stale.
    return json ? QJsonDocument::fromJson(*json).object() : QJsonObject();
}

} // namespace

double snapshotSeconds(const QDateTime &when)
{
    // One and a half seconds after the reference date gives 1.5; moments before it give negative
    // values.
    return double(when.toMSecsSinceEpoch() - referenceDateMsecs) / 1000.0;
}

QByteArray TivanelSnapshot::toJson() const
{
    QByteArray out;
    out.reserve(128 + recent.size() * 40);
    out += '{';
    // Absent optionals leave their key out rather than writing null; each key written here is
    // followed by a comma because useMmol always comes next.
    if (latestMgdl) {
        if (!appendNumber(out, "latestMgdl", *latestMgdl))
            return {};
        out += ',';
    }
    if (latestDate) {
        if (!latestDate->isValid() || !appendNumber(out, "latestDate", snapshotSeconds(*latestDate)))
            return {};
        out += ',';
    }
    out += useMmol ? "\"useMmol\":true," : "\"useMmol\":false,";
    if (!appendNumber(out, "targetLow", targetLow))
        return {};
    out += ',';
    if (!appendNumber(out, "targetHigh", targetHigh))
        return {};
    out += ",\"timeInRangePct\":";
    // The integers go through QByteArray::number, which cannot fail, so only doubles and dates can
    // abort the encoding.
    out += QByteArray::number(timeInRangePct);
    out += ",\"readingsToday\":";
    out += QByteArray::number(readingsToday);
    out += ",\"recent\":[";
    // Points go out in list order, which computeSnapshot makes oldest first.
    for (qsizetype i = 0; i < recent.size(); ++i) {
        if (i > 0)
            out += ',';
        out += '{';
        // An invalid date has no seconds value, so it aborts the record just as a non-finite
        // number does.
        if (!recent[i].t.isValid() || !appendNumber(out, "t", snapshotSeconds(recent[i].t)))
            return {};
        out += ',';
        if (!appendNumber(out, "v", recent[i].v))
            return {};
        out += '}';
    }
    out += ']';
    // These two come last and only when set, so a snapshot computed from a list in memory encodes
    // without them and snapshotIsCurrent never takes it for current.
    if (storeChanges) {
        out += ",\"storeChanges\":";
        out += QByteArray::number(*storeChanges);
    }
    if (computedAt) {
        out += ',';
        if (!computedAt->isValid() || !appendNumber(out, "computedAt", snapshotSeconds(*computedAt)))
            return {};
    }
    out += '}';
    return out;
}

bool TivanelSnapshot::save(KeyValueSuite &groupSuite) const
{
    const QByteArray json = toJson();
    // Encoding is checked before the suite is touched, so an unencodable snapshot never replaces
    // the stored one.
    if (json.isEmpty()) {
        qCInfo(lcWidgetBridge) << "snapshot not encodable; the previous one stays";
        return false;
    }
    if (!groupSuite.setData(QString::fromLatin1(storageKey), json)) {
        qCInfo(lcWidgetBridge) << "snapshot not stored; the previous one stays";
        return false;
    }
    return true;
}

void MarkerWidgetReloader::reloadAllTimelines()
{
    // An empty path falls back to this profile's own marker.
    const QString marker = m_markerPath.isEmpty() ? Paths::widgetReloadMarkerPath() : m_markerPath;
    QString error;
    // The folder is made sure of first, since the marker may be the first file in it; a failure of
    // either step is logged only, and the caller carries on as if the request had gone out.
    if (!Paths::ensurePrivateDir(QFileInfo(marker).path(), &error)
        || !AtomicFile::write(
            marker, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + '\n', &error)) {
        qCInfo(lcWidgetBridge) << "widget reload request failed:" << error;
    }
}

TivanelSnapshot computeSnapshot(std::span<const GlucoseReading> newestFirst, GlucoseUnit unit,
    double targetLow, double targetHigh, const CalendarService &calendar)
{
    TivanelSnapshot snapshot;
    // Read once, so today's count and the week's window below use the same moment.
    const QDateTime now = calendar.now();

    if (!newestFirst.empty()) {
        snapshot.latestMgdl = newestFirst.front().valueMgdl;
        snapshot.latestDate = newestFirst.front().date;
    }
    snapshot.readingsToday = int(readingsOnDay(newestFirst, now, calendar).size());

    const std::span<const GlucoseReading> week = readingsSince(newestFirst, calendar.addDays(now, -7));
    // With no reading in the week timeInRangePct keeps its default of 0 instead of dividing by
    // zero.
    if (!week.empty()) {
        const auto inRange = std::count_if(week.begin(), week.end(), [&](const GlucoseReading &r) {
            return classify(r.valueMgdl, targetLow, targetHigh) == RangeStatus::inRange;
        });
        // Example: 9 of 12 readings in range gives 75; 2 of 3 gives 66.67, rounded to 67.
        snapshot.timeInRangePct = int(std::round(double(inRange) / double(week.size()) * 100.0));
    }

    // At most the 14 newest; the loop walks them from the oldest of these to the newest, so recent
    // ends oldest first. With 3 readings it appends indices 2, 1 and then 0.
    const size_t recentCount = std::min<size_t>(14, newestFirst.size());
    snapshot.recent.reserve(qsizetype(recentCount));
    // The test compares before decrementing, so the loop stops after index 0 without the unsigned
    // counter wrapping.
    for (size_t i = recentCount; i-- > 0;)
        snapshot.recent.append({ newestFirst[i].date, newestFirst[i].valueMgdl });

    // Only the unit flag is stored: latestMgdl and the points' values stay in mg/dL whatever the
    // unit.
    snapshot.useMmol = unit == GlucoseUnit::mmolL;
    snapshot.targetLow = targetLow;
    snapshot.targetHigh = targetHigh;
    return snapshot;
}

TivanelSnapshot computeSnapshot(
    const ReadingsModel &readings, const AppSettings &settings, const CalendarService &calendar)
{
    return computeSnapshot(
        readings.readings(), settings.unit(), settings.targetLow(), settings.targetHigh(), calendar);
}

bool refreshWidgetSnapshot(const ReadingsModel &readings, const AppSettings &settings,
    const CalendarService &calendar, KeyValueSuite *groupSuite, WidgetReloader &reloader)
{
    // Computed through the store on the calling thread, so unlike the model-list overload above
    // this snapshot carries a change count.
    const TivanelSnapshot snapshot
        = computeSnapshot(readings.store(), SnapshotInputs::of(settings, calendar));
    // With no suite the short-circuit skips save and leaves stored false; the reload below still
    // goes out.
    const bool stored = groupSuite && snapshot.save(*groupSuite);
    if (!groupSuite)
        qCInfo(lcWidgetBridge) << "app-group suite unavailable; snapshot not stored";
    reloader.reloadAllTimelines();
    return stored;
}

SnapshotInputs SnapshotInputs::of(const AppSettings &settings, const CalendarService &calendar)
{
    // The moment and zone are read here on the caller's thread, so the computing can later run on
    // another with the same values.
    return { settings.unit(), settings.targetLow(), settings.targetHigh(), calendar.now(),
        calendar.timeZone() };
}

TivanelSnapshot computeSnapshot(std::span<const GlucoseReading> newestFirst, const SnapshotInputs &inputs)
{
    // PinnedCalendar replaces the live calendar, so the computation sees the moment and zone taken
    // by the caller.
    return computeSnapshot(newestFirst, inputs.unit, inputs.targetLow, inputs.targetHigh,
        PinnedCalendar(inputs.now, inputs.zone));
}

TivanelSnapshot computeSnapshot(const ReadingStore &store, const SnapshotInputs &inputs)
{
    const PinnedCalendar calendar(inputs.now, inputs.zone);
    // The count first: a change committed while the readings are read makes the snapshot look
    // older than it is (it is computed again later), never newer.
    const std::optional<qint64> changes = store.changeCount();
    // Whichever is earlier, so the page holds both the week's readings for time in range and
    // today's for the count.
    const QDateTime since = std::min(calendar.addDays(inputs.now, -7), calendar.startOfDay(inputs.now));
    // No change count means no fetch, and both failures lead to the empty snapshot below.
    const std::optional<ReadingPage> page = changes ? store.fetchRecent(since, 14) : std::nullopt;
    if (!page) {
        qCInfo(lcWidgetBridge) << "readings unreadable; the snapshot of an empty store:" << store.lastError();
        // That snapshot has no change count, so snapshotIsCurrent never takes it for current and a
        // later catch-up computes again.
        return computeSnapshot(std::span<const GlucoseReading>(), inputs);
    }
    TivanelSnapshot snapshot = computeSnapshot(page->readings, inputs);
    snapshot.storeChanges = changes;
    snapshot.computedAt = inputs.now;
    return snapshot;
}

bool snapshotIsCurrent(
    const std::optional<QByteArray> &stored, qint64 storeChanges, const SnapshotInputs &inputs)
{
    const QJsonObject object = decoded(stored);
    // A missing or undecodable count is nullopt, which never equals a real count, so such a
    // snapshot is stale.
    if (storedChanges(object) != storeChanges)
        return false;
    const QJsonValue useMmol = object.value(QLatin1String("useMmol"));
    const QJsonValue low = object.value(QLatin1String("targetLow"));
    const QJsonValue high = object.value(QLatin1String("targetHigh"));
    const QJsonValue computed = object.value(QLatin1String("computedAt"));
    // The targets are compared exactly; toJson writes doubles in their shortest round-trip form,
    // so a value stored from the same setting decodes equal.
    if (!useMmol.isBool() || useMmol.toBool() != (inputs.unit == GlucoseUnit::mmolL) || !low.isDouble()
        || low.toDouble() != inputs.targetLow || !high.isDouble() || high.toDouble() != inputs.targetHigh
        || !computed.isDouble())
        return false;
    // Seconds back to milliseconds since 1970, rounded to the nearest: 1.5 becomes 1500 ms after
    // the reference date.
    const qint64 computedMs = qint64(std::llround(computed.toDouble() * 1000.0)) + referenceDateMsecs;
    // Both moments are taken as dates in the inputs' zone, so a snapshot from late yesterday goes
    // stale at local midnight even if only minutes have passed.
    return QDateTime::fromMSecsSinceEpoch(computedMs, inputs.zone).date()
        == inputs.now.toTimeZone(inputs.zone).date();
}

SnapshotCatchUp catchUpWidgetSnapshot(const ReadingStore &store, const SnapshotInputs &inputs,
    const QString &groupSuitePath, WidgetReloader &reloader)
{
    const QString key = QString::fromLatin1(TivanelSnapshot::storageKey);
    // Without the store's change count nothing can be judged current, so the catch-up gives up
    // before touching the suite.
    const std::optional<qint64> changes = store.changeCount();
    if (!changes)
        return SnapshotCatchUp::Failed;
    std::optional<QByteArray> stored;
    // Opened read-only and only when the file exists, so checking a snapshot that is current never
    // creates the suite.
    if (QFileInfo::exists(groupSuitePath)) {
        if (auto group = SqliteKeyValueSuite::openReadOnly(groupSuitePath))
            stored = group->data(key);
    }
    if (snapshotIsCurrent(stored, *changes, inputs))
        return SnapshotCatchUp::Current;
    // A count that cannot be read is taken as zero here, so a profile whose count fails and that
    // has no snapshot also gets nothing written.
    if (!stored && store.count().value_or(0) == 0)
        return SnapshotCatchUp::Current; // nothing to show, and nothing is written on a new profile

    const TivanelSnapshot snapshot = computeSnapshot(store, inputs);
    const QByteArray json = snapshot.toJson();
    QString error;
    std::unique_ptr<SqliteKeyValueSuite> group;
    // The suite is opened for writing only with a change count to compare and JSON to store;
    // otherwise group stays null and the catch-up fails below.
    if (snapshot.storeChanges && !json.isEmpty())
        group = SqliteKeyValueSuite::open(groupSuitePath, &error);
    if (!group) {
        qCInfo(lcWidgetBridge) << "snapshot not caught up:" << error;
        return SnapshotCatchUp::Failed;
    }
    // Another process may have stored a snapshot of a later change meanwhile: that one stays.
    const KeyValueSuite::Outcome outcome = group->transact([&] {
        const std::optional<qint64> there = storedChanges(decoded(group->data(key)));
        // A stored snapshot with the same change count is still replaced, since it was found stale
        // above by its day or settings.
        return !(there && *there > *snapshot.storeChanges) && group->setData(key, json);
    });
    if (outcome == KeyValueSuite::Outcome::Failed) {
        qCInfo(lcWidgetBridge) << "snapshot not caught up:" << group->lastError();
        return SnapshotCatchUp::Failed;
    }
    // A later snapshot is already stored, so this one is dropped and no reload is asked for from
    // here.
    if (outcome == KeyValueSuite::Outcome::Declined)
        return SnapshotCatchUp::Current;
    reloader.reloadAllTimelines();
    return SnapshotCatchUp::Rewritten;
}
