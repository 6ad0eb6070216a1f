// libFuzzer harness for the stored reminders: any bytes the settings could hold under "reminders".
// Decoding gives a whole list or nothing; a decoded list encodes to bytes that decode to the same
// list, and every decoded reminder can be shown without a crash.

#include "fixedcalendar.h"
#include "platform/calendarservice.h"
#include "reminders/reminder.h"

#include <QTimeZone>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QList<Reminder>> reminders = decodeReminders(bytes);
    if (!reminders)
        return 0;
    const std::optional<QList<Reminder>> again = decodeReminders(encodeReminders(*reminders));
    if (!again || *again != *reminders)
        std::abort();
    // A daylight-saving day, so that a reminder inside the gap is shown too.
    static const FixedCalendar calendar(
        QDateTime(QDate(2024, 3, 10), QTime(12, 0), QTimeZone("America/New_York")),
        QTimeZone("America/New_York"));
    for (const Reminder &reminder : *reminders) {
        (void)timeText(reminder, calendar);
        (void)daysText(reminder, calendar);
    }
    return 0;
}
