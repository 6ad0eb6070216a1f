#pragma once

#include "data/glucose.h"
#include "data/glucosereading.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <optional>
#include <span>

class AppSettings;
class CalendarService;
class KeyValueSuite;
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
    void reloadAllTimelines() override;
};

// Records the reload requests instead of sending them (tests).

// Seconds since 2001-01-01 00:00:00 UTC, the reference date of the snapshot's dates.
[[nodiscard]] double snapshotSeconds(const QDateTime &when);

TivanelSnapshot computeSnapshot(
    const ReadingsModel &readings, const AppSettings &settings, const CalendarService &calendar);
// The same from a newest-first list and explicit settings.
TivanelSnapshot computeSnapshot(std::span<const GlucoseReading> newestFirst, GlucoseUnit unit,
    double targetLow, double targetHigh, const CalendarService &calendar);
// Computes, stores (groupSuite may be null when the suite could not be opened) and asks for a reload,
// whether or not storing worked, all before it returns: for a program that exits right after, as
// the CLI does. The app hands its snapshots to a SnapshotWriter (snapshotwriter.h) instead.
// Returns whether the snapshot was stored; callers may ignore it.
bool refreshWidgetSnapshot(const ReadingsModel &readings, const AppSettings &settings,
    const CalendarService &calendar, KeyValueSuite *groupSuite, WidgetReloader &reloader);
