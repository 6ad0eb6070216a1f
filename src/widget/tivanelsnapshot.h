#pragma once

// The widget's own copy of the snapshot record and of the value formatting. The app writes the
// snapshot; nothing here is shared with it at run time.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace WidgetExt {

// mg/dL per mmol/L, the one conversion factor, in both directions.
inline constexpr double mgdlPerMmol = 18.0182;

// The summary of the user's readings as the app stored it.
struct TivanelSnapshot {
    struct Point {
        QDateTime t;
        double v = 0; // mg/dL
        friend bool operator==(const Point &, const Point &) = default;
    };

    std::optional<double> latestMgdl;
    std::optional<QDateTime> latestDate;
    bool useMmol = false;
    double targetLow = 70;
    double targetHigh = 180;
    int timeInRangePct = 0;
    int readingsToday = 0;
    QList<Point> recent; // oldest first

    // No snapshot stored, or one that cannot be decoded.
    [[nodiscard]] static TivanelSnapshot empty();
    // The placeholder and gallery preview: a plausible day, dated relative to `now`.
    [[nodiscard]] static TivanelSnapshot sample(const QDateTime &now);

    // Decodes the stored JSON. Every key must be present with its type except latestMgdl and
    // latestDate, which may be missing or null; keys may come in any order; unknown keys are
    // ignored. Anything else gives nullopt, never a partial record.
    [[nodiscard]] static std::optional<TivanelSnapshot> decode(const QByteArray &json);
    // decode(), or the empty snapshot when decoding fails.
    [[nodiscard]] static TivanelSnapshot decodeOrEmpty(const QByteArray &json);

    friend bool operator==(const TivanelSnapshot &, const TivanelSnapshot &) = default;
};

enum class SnapshotStatus { none, low, inRange, high };

// none without a latest value, else the latest value classified against the snapshot's targets.
[[nodiscard]] SnapshotStatus snapshotStatus(const TivanelSnapshot &snap);

// The latest value in the snapshot's unit, without the unit: "%.1f" of mmol/L or the nearest
// whole mg/dL (halves away from zero); a full stop whatever the locale. Empty without a value.
[[nodiscard]] QString valueText(const TivanelSnapshot &snap);
// Any mg/dL value in the given unit, by the same rule.
[[nodiscard]] QString formatValue(double mgdl, bool useMmol);
// "mmol/L" or "mg/dL".
[[nodiscard]] QString unitText(const TivanelSnapshot &snap);

// Seconds since 2001-01-01 00:00:00 UTC, the epoch of the stored dates.
inline constexpr qint64 referenceDateMSecsSinceEpoch = 978307200000LL;

} // namespace WidgetExt
