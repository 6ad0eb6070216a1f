#pragma once

#include "data/glucose.h"
#include "data/glucosereading.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <optional>
#include <span>
#include <utility>

class AppSettings;
class CalendarService;
class KeyValueSuite;
class ReadingStore;
class ReadingsModel;

// The summary the widget shows, kept as JSON under "tivanel.snapshot" in the app-group suite.
struct TivanelSnapshot {
    struct Point {
        QDateTime t;
        double v = 0;
        friend bool operator==(const Point &, const Point &) = default;
    };

    std::optional<double> latestMgdl;
    std::optional<QDateTime> latestDate;
    bool useMmol = false;
    double targetLow = defaultTargetLow;
    double targetHigh = defaultTargetHigh;
    int timeInRangePct = 0;
    int readingsToday = 0;
    QList<Point> recent;
    // What it was computed from besides the settings it carries: the reading store's change count,
    // read before the readings, and the moment. Absent when computed from a list in memory; a
    // snapshot without them is never taken for current. The widget reads neither.
    std::optional<qint64> storeChanges;
    std::optional<QDateTime> computedAt;

    static constexpr const char *storageKey = "tivanel.snapshot";

    // Compact JSON; dates as seconds since 2001-01-01 UTC; doubles in their shortest round-trip
    // form. Empty when the record cannot be encoded (a non-finite number).
    [[nodiscard]] QByteArray toJson() const;
    // Stores the JSON under storageKey as one data value; false (and the old value kept) on failure.
    bool save(KeyValueSuite &groupSuite) const;

    friend bool operator==(const TivanelSnapshot &, const TivanelSnapshot &) = default;
};

// Tells the widget host to reload every timeline: touches the reload marker in the shared area.
class WidgetReloader
{
public:
    virtual ~WidgetReloader() = default;
    virtual void reloadAllTimelines() = 0;
};

// Rewrites Paths::widgetReloadMarkerPath() with the current time. The file is replaced by a rename,
// so a watcher should watch its folder.
class MarkerWidgetReloader final : public WidgetReloader
{
public:
    // The marker of another profile's data home; empty: Paths::widgetReloadMarkerPath().
    explicit MarkerWidgetReloader(QString markerPath = {})
        : m_markerPath(std::move(markerPath))
    { }
    void reloadAllTimelines() override;

private:
    QString m_markerPath;
};

// Seconds since 2001-01-01 00:00:00 UTC, the reference date of the snapshot's dates.
[[nodiscard]] double snapshotSeconds(const QDateTime &when);

// The settings and the moment a snapshot is computed with, taken where they live (the GUI thread)
// so that the computing can happen on another.
struct SnapshotInputs {
    GlucoseUnit unit = GlucoseUnit::mgdL;
    double targetLow = defaultTargetLow;
    double targetHigh = defaultTargetHigh;
    QDateTime now;
    QTimeZone zone;

    [[nodiscard]] static SnapshotInputs of(const AppSettings &settings, const CalendarService &calendar);
};

// From a newest-first list, with the inputs' settings and moment; no change count.
TivanelSnapshot computeSnapshot(std::span<const GlucoseReading> newestFirst, const SnapshotInputs &inputs);
// Reads the store's change count and then the readings the snapshot needs (the last week's, today's
// and at least the 14 newest), on the calling thread. When the store cannot be read the snapshot of
// an empty store, without a change count, as the app's rule for a failed fetch has it.
TivanelSnapshot computeSnapshot(const ReadingStore &store, const SnapshotInputs &inputs);

// True when `stored` (the JSON as stored) was computed at the store's change count `storeChanges`,
// with the inputs' unit and targets, on the inputs' day. Anything else (no snapshot, one from an
// older version, one that does not decode) is stale.
[[nodiscard]] bool snapshotIsCurrent(
    const std::optional<QByteArray> &stored, qint64 storeChanges, const SnapshotInputs &inputs);

// For a process that finds the snapshot behind (a writer killed between its commit and the
// snapshot, a day gone by, other settings): when the snapshot stored in the suite at
// `groupSuitePath` is not current, computes it from the store, stores it and asks for a reload. A
// profile with no readings and no snapshot gets nothing written; a snapshot stored meanwhile from a
// later change count is kept.
enum class SnapshotCatchUp { Current, Rewritten, Failed };
SnapshotCatchUp catchUpWidgetSnapshot(const ReadingStore &store, const SnapshotInputs &inputs,
    const QString &groupSuitePath, WidgetReloader &reloader);

TivanelSnapshot computeSnapshot(
    const ReadingsModel &readings, const AppSettings &settings, const CalendarService &calendar);
// The same from a newest-first list and explicit settings.
TivanelSnapshot computeSnapshot(std::span<const GlucoseReading> newestFirst, GlucoseUnit unit,
    double targetLow, double targetHigh, const CalendarService &calendar);
// Computes from the model's store (with its change count), stores (groupSuite may be null when the suite
// could not be opened) and asks for a reload, whether or not storing worked, all before it returns: for a
// program that exits right after, as the CLI does. The app hands its snapshots to a SnapshotWriter
// (snapshotwriter.h) instead. Returns whether the snapshot was stored; callers may ignore it.
bool refreshWidgetSnapshot(const ReadingsModel &readings, const AppSettings &settings,
    const CalendarService &calendar, KeyValueSuite *groupSuite, WidgetReloader &reloader);
