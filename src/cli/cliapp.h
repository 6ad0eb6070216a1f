#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextStream>

class CalendarService;

// tivanel-cli: adds and lists readings, prints the figures, exports CSV and PDF and refreshes the
// widget snapshot, over the app's own files and through the app's own functions. Every argument
// is checked before any file is opened, so bad input (exit status 2) writes nothing.
class CliApp
{
public:
    // NotScheduled: the reminders were stored (or only read), but the pending notifications could
    // not be made to follow them; the next reminders command or the agent's start tries again.
    enum ExitCode { Ok = 0, Failed = 1, BadInput = 2, NotScheduled = 3 };

    explicit CliApp(const CalendarService &calendar);

    // The arguments as the bytes the process was given (argv): text that is not UTF-8 is refused,
    // never read with replacement characters.
    int run(const QList<QByteArray> &arguments, QTextStream &out, QTextStream &err);

    // Only the PDF export draws text and needs a QGuiApplication.
    [[nodiscard]] static bool needsGui(const QList<QByteArray> &arguments);

private:
    const CalendarService &m_calendar;
};
