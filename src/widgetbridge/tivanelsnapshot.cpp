#include "widgetbridge/tivanelsnapshot.h"

#include "data/appsettings.h"
#include "data/numbertext.h"
#include "data/readingsmodel.h"
#include "insights/insightsengine.h"
#include "platform/atomicfile.h"
#include "platform/calendarservice.h"
#include "platform/keyvaluesuite.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcWidgetBridge, "tivanel.widgetbridge", QtWarningMsg)

namespace {

// 2001-01-01 00:00:00 UTC in milliseconds since 1970.
constexpr qint64 referenceDateMsecs = 978307200000LL;

// Appends `"key":number`; false when the number has no JSON form.
bool appendNumber(QByteArray &out, const char *key, double value)
{
    const QByteArray text = NumberText::shortest(value);
    if (text.isEmpty())
        return false;
    out += '"';
    out += key;
    out += "\":";
    out += text;
    return true;
}

} // namespace

double snapshotSeconds(const QDateTime &when)
{
    return double(when.toMSecsSinceEpoch() - referenceDateMsecs) / 1000.0;
}

QByteArray TivanelSnapshot::toJson() const
{
    QByteArray out;
    out.reserve(128 + recent.size() * 40);
    out += '{';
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
    out += QByteArray::number(timeInRangePct);
    out += ",\"readingsToday\":";
    out += QByteArray::number(readingsToday);
    out += ",\"recent\":[";
    for (qsizetype i = 0; i < recent.size(); ++i) {
        if (i > 0)
            out += ',';
        out += '{';
        if (!recent[i].t.isValid() || !appendNumber(out, "t", snapshotSeconds(recent[i].t)))
            return {};
        out += ',';
        if (!appendNumber(out, "v", recent[i].v))
            return {};
        out += '}';
    }
    out += "]}";
    return out;
}

bool TivanelSnapshot::save(KeyValueSuite &groupSuite) const
{
    const QByteArray json = toJson();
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
    const QString marker = Paths::widgetReloadMarkerPath();
    QString error;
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
    const QDateTime now = calendar.now();

    if (!newestFirst.empty()) {
        snapshot.latestMgdl = newestFirst.front().valueMgdl;
        snapshot.latestDate = newestFirst.front().date;
    }
    snapshot.readingsToday = int(readingsOnDay(newestFirst, now, calendar).size());

    const std::span<const GlucoseReading> week = readingsSince(newestFirst, calendar.addDays(now, -7));
    if (!week.empty()) {
        const auto inRange = std::count_if(week.begin(), week.end(), [&](const GlucoseReading &r) {
            return classify(r.valueMgdl, targetLow, targetHigh) == RangeStatus::inRange;
        });
        snapshot.timeInRangePct = int(std::round(double(inRange) / double(week.size()) * 100.0));
    }

    const size_t recentCount = std::min<size_t>(14, newestFirst.size());
    snapshot.recent.reserve(qsizetype(recentCount));
    for (size_t i = recentCount; i-- > 0;)
        snapshot.recent.append({ newestFirst[i].date, newestFirst[i].valueMgdl });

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
    const TivanelSnapshot snapshot = computeSnapshot(readings, settings, calendar);
    const bool stored = groupSuite && snapshot.save(*groupSuite);
    if (!groupSuite)
        qCInfo(lcWidgetBridge) << "app-group suite unavailable; snapshot not stored";
    reloader.reloadAllTimelines();
    return stored;
}
