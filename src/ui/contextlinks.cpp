/*
 * Connects one receiver to the change signals of an AppContext's readings, settings and calendar
 * watch, tags each with a ContextChange and passes it to a single handler. Every connection is
 * kept so that relinking or destruction cuts them all.
 */
#include "ui/contextlinks.h"

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "platform/calendarwatch.h"
#include "ui/appcontext.h"

ContextLink::ContextLink(QObject *receiver, Handler handler)
    : m_receiver(receiver)
    , m_handler(std::move(handler))
{ }

ContextLink::~ContextLink()
{
    cut();
}

void ContextLink::cut()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
}

void ContextLink::link(AppContext *context)
{
    // Cutting first means only the latest context's signals arrive, and linking the same context
    // twice does not double each call.
    cut();
    if (!context)
        return;
    // Each on(change) builds a slot bound to one ContextChange, and m_receiver is each
    // connection's context object. Both target signals map to Targets, so the handler cannot tell
    // a low change from a high one.
    const auto on = [this](ContextChange change) { return [this, change] { m_handler(change); }; };
    if (ReadingsModel *readings = context->readings()) {
        m_connections << QObject::connect(
            readings, &ReadingsModel::readingsChanged, m_receiver, on(ContextChange::Readings));
        m_connections << QObject::connect(
            readings, &ReadingsModel::coverageChanged, m_receiver, on(ContextChange::Coverage));
    }
    if (AppSettings *settings = context->settings()) {
        m_connections << QObject::connect(
            settings, &AppSettings::unitChanged, m_receiver, on(ContextChange::Unit));
        m_connections << QObject::connect(
            settings, &AppSettings::targetLowChanged, m_receiver, on(ContextChange::Targets));
        m_connections << QObject::connect(
            settings, &AppSettings::targetHighChanged, m_receiver, on(ContextChange::Targets));
    }
    if (CalendarWatch *watch = context->calendarWatch()) {
        m_connections << QObject::connect(
            watch, &CalendarWatch::changed, m_receiver, on(ContextChange::Calendar));
    }
}
