#pragma once

// The contract between a widget plug-in and tivanel-widget-host, our stand-in for the platform's
// widget host. Both sides are built against the same Qt 6; any change to the declarations below
// bumps abiVersion, and the host refuses a plug-in whose version differs from its own.

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <vector>

class QPainter;

namespace TivanelWidgetApi {

inline constexpr quint32 abiVersion = 1;

// The sizes a widget can be shown in.
enum class Family : quint32 { systemSmall = 0, systemMedium = 1 };

// What the host says with every request.
struct Request {
    Family family = Family::systemSmall;
    bool isPreview = false; // the widget gallery: show sample data, never the user's
    QDateTime now; // the moment of the request; injectable so that renders are repeatable
    QString sharedDataHome; // the folder holding the app-group containers ($XDG_DATA_HOME)
};

// One timeline entry. Opaque to the host: it knows when the entry applies and asks it to draw.
class Entry
{
public:
    virtual ~Entry() = default;
    [[nodiscard]] virtual QDateTime date() const = 0;
    // Draws the content (not the container background) into a content area of `size` points
    // whose top-left corner is the painter's origin. `now` drives the live-updating texts.
    virtual void paint(QPainter &painter, const QSizeF &size, Family family, const QDateTime &now) const = 0;
    // The texts the content shows, in reading order: what assistive technologies would read.
    [[nodiscard]] virtual QStringList texts(Family family, const QDateTime &now) const = 0;
};

enum class ReloadPolicy : quint32 {
    atEnd, // ask again once the last entry's date has passed
    after, // ask again at Timeline::reloadDate
    never, // ask again only when the app requests a reload
};

struct Timeline {
    std::vector<std::unique_ptr<Entry>> entries;
    ReloadPolicy policy = ReloadPolicy::atEnd;
    QDateTime reloadDate; // used with ReloadPolicy::after
};

// Answers the host's three requests. Called on the host's threads; keeps no state between calls.
class Provider
{
public:
    virtual ~Provider() = default;
    [[nodiscard]] virtual std::unique_ptr<Entry> placeholder(const Request &request) const = 0;
    [[nodiscard]] virtual std::unique_ptr<Entry> snapshot(const Request &request) const = 0;
    [[nodiscard]] virtual Timeline timeline(const Request &request) const = 0;
};

// A widget's static declaration and its provider.
class Widget
{
public:
    virtual ~Widget() = default;
    [[nodiscard]] virtual QString kind() const = 0;
    [[nodiscard]] virtual QString displayName() const = 0;
    [[nodiscard]] virtual QString description() const = 0;
    [[nodiscard]] virtual QList<Family> supportedFamilies() const = 0;
    [[nodiscard]] virtual QColor containerBackground() const = 0;
    [[nodiscard]] virtual const Provider &provider() const = 0;
};

// What the entry point returns. abiVersion comes first so that a host can check it before it
// touches anything else.
struct Bundle {
    quint32 abiVersion;
    quint32 widgetCount;
    const Widget *const *widgets;
};

// The size of each family in points.
[[nodiscard]] constexpr QSizeF familySize(Family family)
{
    return family == Family::systemMedium ? QSizeF(364, 170) : QSizeF(170, 170);
}

} // namespace TivanelWidgetApi

// The name of the entry point a plug-in exports.
#define TIVANEL_WIDGET_ENTRY_POINT "TivanelWidgetBundle"

extern "C" {
using TivanelWidgetBundleFunction = const TivanelWidgetApi::Bundle *(*)();
}
