#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <optional>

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
    double targetLow = 70;
    double targetHigh = 180;
    int timeInRangePct = 0;
    int readingsToday = 0;
    QList<Point> recent;

    [[nodiscard]] QByteArray toJson() const; // compact; dates as seconds since 2001-01-01 UTC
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

class MarkerWidgetReloader final : public WidgetReloader
{
public:
    void reloadAllTimelines() override;
};

TivanelSnapshot computeSnapshot(const ReadingsModel &readings, const AppSettings &settings,
                                const CalendarService &calendar);
// Computes, stores (groupSuite may be null when the suite could not be opened) and asks for a reload.
void refreshWidgetSnapshot(const ReadingsModel &readings, const AppSettings &settings,
                           const CalendarService &calendar, KeyValueSuite *groupSuite,
                           WidgetReloader &reloader);
