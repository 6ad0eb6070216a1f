#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>

class AppContext;

// What changed under a screen model that shows figures over the readings.
enum class ContextChange {
    Readings, // a reading added, edited or deleted, or every older reading in
    Coverage, // a batch of older readings arrived: a window reaching further back may now be whole
    Unit,
    Targets,
    Calendar, // local midnight, a new time zone or locale, the app active again
};

// The one wiring of a screen model to the services of its context: the readings, the unit and
// the targets, and the calendar watch. Every windowed screen model (Home, its chart, Insights, the
// report, History) links through it, so none can leave out a source and show figures over a
// window that no longer ends now. The model answers every change in one handler; taking a new
// context cuts every connection to the old one first.
class ContextLink
{
public:
    using Handler = std::function<void(ContextChange)>;

    // `receiver` owns this link; the handler is never called after it is gone.
    ContextLink(QObject *receiver, Handler handler);
    ~ContextLink();
    ContextLink(const ContextLink &) = delete;
    ContextLink &operator=(const ContextLink &) = delete;

    // Follows `context` (null: nothing) from now on.
    void link(AppContext *context);

private:
    void cut();

    QObject *m_receiver;
    Handler m_handler;
    QList<QMetaObject::Connection> m_connections;
};
