#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Tells when the system's time zone changes, so that the calendar and every "today" follow it
// while the app stays open.
class TimeZoneSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // `ianaId` is the new zone ("Europe/Berlin"), or empty when the change came without its name.
    void timeZoneChanged(const QByteArray &ianaId);
};

// The zone as systemd's timedated announces it: PropertiesChanged of org.freedesktop.timedate1 on
// the system bus, from listen() on. Without a system bus (a container, a build machine) it stays
// silent.
class TimedateZoneSource final : public TimeZoneSource
{
    Q_OBJECT

public:
    // busConnectionName names the QDBusConnection to listen on; empty means the system bus.
    explicit TimedateZoneSource(const QString &busConnectionName = {}, QObject *parent = nullptr);

    // Connects to the bus (a blocking round trip the first time, so the app calls it once its
    // window is up) and starts listening; returns false when there is no bus. Once is enough.
    bool listen();
    [[nodiscard]] bool listening() const { return m_listening; }

private slots:
    void propertiesChanged(
        const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    QString m_busConnectionName;
    bool m_listening = false;
};
