#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

class CalendarService;

// tivanel-cli: adds and lists readings, prints the figures, exports CSV and PDF and refreshes the
// widget snapshot, over the app's own files and through the app's own functions. Every argument
// is checked before any file is opened, so bad input (exit status 2) writes nothing.
class CliApp
{
public:
    enum ExitCode { Ok = 0, Failed = 1, BadInput = 2 };

    explicit CliApp(const CalendarService &calendar);

    int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

    // Only the PDF export draws text and needs a QGuiApplication.
    [[nodiscard]] static bool needsGui(const QStringList &arguments);

private:
    const CalendarService &m_calendar;
};
