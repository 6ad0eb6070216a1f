#pragma once

#include "platform/timezonesource.h"

// A system whose time zone changes when the test says so. (No Q_OBJECT: it only emits its base's
// signal, and the fixture headers are not run through moc.)
class FakeTimeZoneSource final : public TimeZoneSource
{
public:
    using TimeZoneSource::TimeZoneSource;
    void change(const QByteArray &ianaId) { emit timeZoneChanged(ianaId); }
};
