#pragma once

#include "platform/notificationcenter.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

// When weekly requests fall due: a pure function of the requests, a moment and the zone, so that
// the delivery agent's whole plan can be checked against tables with an injected clock.
//
// A request fires on its weekday (1 = Sunday ... 7 = Saturday) at hour:minute local time in the
// zone. A time the day skips (2:30 on a spring-forward day) fires once, moved forward by the gap's
// length (3:30); a time the day repeats (1:30 on a fall-back day) fires once, at its first
// occurrence. The zone is whatever the caller passes, so after a move the wall-clock time follows
// the user.
namespace DueTime {

struct Due {
    QString identifier;
    QDateTime moment; // UTC

    friend bool operator==(const Due &, const Due &) = default;
};

// The first moment strictly after `after` at which the request fires; invalid when the request
// names no real time (an hour, minute or weekday out of range).
[[nodiscard]] QDateTime nextOccurrence(
    const NotificationRequest &request, const QDateTime &after, const QTimeZone &zone);

// The latest moment at or before `atOrBefore` at which the request fired; invalid as above.
[[nodiscard]] QDateTime previousOccurrence(
    const NotificationRequest &request, const QDateTime &atOrBefore, const QTimeZone &zone);

// Every request's next moment strictly after `now`, soonest first (ties by identifier).
[[nodiscard]] QList<Due> nextDue(
    const QList<NotificationRequest> &requests, const QDateTime &now, const QTimeZone &zone);

} // namespace DueTime
