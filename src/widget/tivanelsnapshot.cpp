/*
 * Turns the JSON the app stores into a TivanelSnapshot and formats its values for display.
 * decode() checks each key through the small readers number(), integer(), date() and
 * readOptional(), and rejects the whole record at the first bad value. empty() and sample() give
 * the two fallback records, and snapshotStatus(), valueText(), formatValue() and unitText() derive
 * what the view shows.
 */
#include "widget/tivanelsnapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

namespace WidgetExt {

namespace {

// A JSON number that is a finite double.
std::optional<double> number(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

// A JSON number with no fraction that fits an int.
std::optional<int> integer(const QJsonValue &value)
{
    const auto d = number(value);
    // Example: 3.0 gives 3, while 3.5, 1e10 and a string give nullopt.
    if (!d || std::trunc(*d) != *d || *d < double(INT_MIN) || *d > double(INT_MAX))
        return std::nullopt;
    return int(*d);
}

// Seconds since the reference date, as a date the widget can hold (QDateTime covers about
// 292 million years either side of 1970; anything beyond is not a date the app writes).
std::optional<QDateTime> date(const QJsonValue &value)
{
    const auto seconds = number(value);
    if (!seconds)
        return std::nullopt;
    // Rounds to whole milliseconds before adding the epoch offset; for example 0 gives 2001-01-01
    // 00:00:00 UTC and 1.2345 gives 1235 ms after it.
    const double msecs = std::round(*seconds * 1000.0) + double(referenceDateMSecsSinceEpoch);
    constexpr double limit = 9.2e18; // inside qint64, so the conversion below is defined
    if (!(msecs > -limit && msecs < limit))
        return std::nullopt;
    QDateTime result = QDateTime::fromMSecsSinceEpoch(qint64(msecs), Qt::UTC);
    if (!result.isValid())
        return std::nullopt;
    return result;
}

// An optional key: missing or null is "absent"; present with another type is an error.
template <typename T, typename Read>
bool readOptional(const QJsonObject &object, const QString &key, Read read, std::optional<T> &out)
{
    const QJsonValue value = object.value(key);
    // A missing key and one set to null are treated alike; out is cleared so no earlier value
    // survives.
    if (value.isUndefined() || value.isNull()) {
        out.reset();
        return true;
    }
    out = read(value);
    // A present value that the reader rejects makes the caller fail the whole decode.
    return out.has_value();
}

} // namespace

TivanelSnapshot TivanelSnapshot::empty()
{
    return TivanelSnapshot {};
}

TivanelSnapshot TivanelSnapshot::sample(const QDateTime &now)
{
    // Nine hourly values, oldest first, all between the default 70 and 180 targets, so the sample
    // shows a full in-range day.
    static constexpr std::array<double, 9> values { 96, 118, 110, 132, 121, 108, 142, 116, 124 };
    TivanelSnapshot snap;
    snap.latestMgdl = 116;
    snap.latestDate = now.addSecs(-600);
    snap.useMmol = false;
    snap.targetLow = 70;
    snap.targetHigh = 180;
    snap.timeInRangePct = 100;
    snap.readingsToday = 4;
    for (int i = 0; i < int(values.size()); ++i)
        snap.recent.append({ now.addSecs(qint64(i - 9) * 3600), values[size_t(i)] });
    return snap;
}

std::optional<TivanelSnapshot> TivanelSnapshot::decode(const QByteArray &json)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Malformed JSON fails, and so does a top-level array or scalar.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();

    TivanelSnapshot snap;
    if (!readOptional<double>(object, QStringLiteral("latestMgdl"), number, snap.latestMgdl))
        return std::nullopt;
    if (!readOptional<QDateTime>(object, QStringLiteral("latestDate"), date, snap.latestDate))
        return std::nullopt;

    const QJsonValue useMmol = object.value(QLatin1String("useMmol"));
    // useMmol is required: unlike the two latest fields, it may be neither missing nor null.
    if (!useMmol.isBool())
        return std::nullopt;
    snap.useMmol = useMmol.toBool();

    const auto targetLow = number(object.value(QLatin1String("targetLow")));
    const auto targetHigh = number(object.value(QLatin1String("targetHigh")));
    const auto timeInRangePct = integer(object.value(QLatin1String("timeInRangePct")));
    const auto readingsToday = integer(object.value(QLatin1String("readingsToday")));
    // A missing key reads as undefined, which number() rejects, so each of these four is required.
    if (!targetLow || !targetHigh || !timeInRangePct || !readingsToday)
        return std::nullopt;
    snap.targetLow = *targetLow;
    snap.targetHigh = *targetHigh;
    snap.timeInRangePct = *timeInRangePct;
    snap.readingsToday = *readingsToday;

    const QJsonValue recent = object.value(QLatin1String("recent"));
    if (!recent.isArray())
        return std::nullopt;
    const QJsonArray points = recent.toArray();
    snap.recent.reserve(points.size());
    // One bad point fails the whole record rather than being skipped, so recent never holds a
    // partial list.
    for (const QJsonValue &element : points) {
        if (!element.isObject())
            return std::nullopt;
        const QJsonObject point = element.toObject();
        const auto t = date(point.value(QLatin1String("t")));
        const auto v = number(point.value(QLatin1String("v")));
        if (!t || !v)
            return std::nullopt;
        snap.recent.append({ *t, *v });
    }
    return snap;
}

TivanelSnapshot TivanelSnapshot::decodeOrEmpty(const QByteArray &json)
{
    return decode(json).value_or(empty());
}

SnapshotStatus snapshotStatus(const TivanelSnapshot &snap)
{
    if (!snap.latestMgdl)
        return SnapshotStatus::none;
    const double v = *snap.latestMgdl;
    // Both bounds count as in range: with 70 and 180, the values 70 and 180 are inRange, 69.9 is
    // low and 180.1 is high.
    if (v < snap.targetLow)
        return SnapshotStatus::low;
    if (v > snap.targetHigh)
        return SnapshotStatus::high;
    return SnapshotStatus::inRange;
}

QString formatValue(double mgdl, bool useMmol)
{
    // std::to_chars: printf's rounding from the double itself, but never the locale's separator.
    // Large enough for any finite double in fixed notation.
    std::array<char, 400> buffer {};
    std::to_chars_result result {};
    // Example: 100 mg/dL in mmol/L is 100 / 18.0182 = 5.5499..., written as "5.5"; 116.5 mg/dL
    // rounds to "117".
    if (useMmol)
        result = std::to_chars(
            buffer.data(), buffer.data() + buffer.size(), mgdl / mgdlPerMmol, std::chars_format::fixed, 1);
    else
        result = std::to_chars(
            buffer.data(), buffer.data() + buffer.size(), std::round(mgdl), std::chars_format::fixed, 0);
    // Only a buffer too small fails, and the value then gets an empty text.
    if (result.ec != std::errc())
        return {};
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

QString valueText(const TivanelSnapshot &snap)
{
    return snap.latestMgdl ? formatValue(*snap.latestMgdl, snap.useMmol) : QString();
}

QString unitText(const TivanelSnapshot &snap)
{
    return snap.useMmol ? QStringLiteral("mmol/L") : QStringLiteral("mg/dL");
}

} // namespace WidgetExt
