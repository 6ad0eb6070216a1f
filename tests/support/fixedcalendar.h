#pragma once

#include "platform/calendarservice.h"

// A clock that only moves when told, a fixed zone and locale.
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

private:
    QDateTime m_now;
    QTimeZone m_zone;
    QString m_locale;
};
