/*
 * Watches timedated's PropertiesChanged signal, on the system bus or on a named connection, and
 * turns a change of its Timezone property into timeZoneChanged. listen() subscribes once and keeps
 * the result in m_listening. propertiesChanged then emits the new IANA name, or an empty one when
 * the property was only invalidated.
 */
#include "platform/timezonesource.h"

#include "platform/platformlog.h"

#include <QDBusConnection>
#include <QVariantMap>

namespace {

const QString timedateInterface = QStringLiteral("org.freedesktop.timedate1");
const QString timedatePath = QStringLiteral("/org/freedesktop/timedate1");
const QString timezoneProperty = QStringLiteral("Timezone");

} // namespace

TimedateZoneSource::TimedateZoneSource(const QString &busConnectionName, QObject *parent)
    : TimeZoneSource(parent)
    , m_busConnectionName(busConnectionName)
{ }

bool TimedateZoneSource::listen()
{
    if (m_listening)
        return true;
    // Any non-empty name must refer to a connection that was already opened under that name.
    QDBusConnection bus
        = m_busConnectionName.isEmpty() ? QDBusConnection::systemBus() : QDBusConnection(m_busConnectionName);
    if (!bus.isConnected()) {
        qCDebug(lcPlatform) << "no system bus: time zone changes go unnoticed";
        return false;
    }
    // Any sender on timedated's path: the service starts on demand and leaves when idle, so its
    // unique name changes from one change to the next.
    m_listening = bus.connect(QString(), timedatePath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"), this,
        SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    return m_listening;
}

void TimedateZoneSource::propertiesChanged(
    const QString &interface, const QVariantMap &changed, const QStringList &invalidated)
{
    // The subscription names only the path and the Properties interface, so changes to other
    // interfaces on the same object arrive here too and are dropped.
    if (interface != timedateInterface)
        return;
    if (const auto it = changed.constFind(timezoneProperty); it != changed.cend())
        emit timeZoneChanged(it->toString().toUtf8());
    else if (invalidated.contains(timezoneProperty))
        emit timeZoneChanged({});
}
