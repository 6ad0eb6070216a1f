#pragma once

#include "platform/calendarservice.h"

// A clock that only moves when told, a fixed locale, and a zone that changes only when told
// (directly, or as the system's zone through systemTimeZoneChanged()).
class FixedCalendar final : public CalendarService
{
public:
    FixedCalendar(
        const QDateTime &now, const QTimeZone &zone, const QString &localeName = QStringLiteral("en_US"))
        : m_now(now)
        , m_zone(zone)
        , m_locale(localeName)
    { }
    [[nodiscard]] QDateTime now() const override { return m_now; }
    [[nodiscard]] QTimeZone timeZone() const override { return m_zone; }
    [[nodiscard]] QString localeName() const override { return m_locale; }
    void setNow(const QDateTime &now) { m_now = now; }
    void setTimeZone(const QTimeZone &zone) { m_zone = zone; }
    void systemTimeZoneChanged(const QByteArray &ianaId) override
    {
        if (const QTimeZone zone(ianaId); zone.isValid())
            m_zone = zone;
    }

private:
    QDateTime m_now;
    QTimeZone m_zone;
    QString m_locale;
};
