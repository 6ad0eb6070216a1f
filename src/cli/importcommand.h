#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextStream>

class CalendarService;

// tivanel-cli import FILE and tivanel-cli imports [undo ID]: the command's own file. The
// dispatcher parses the options and refreshes the widget snapshot when `changed` comes back true.
namespace CliImport {

extern const char importHelp[];
extern const char importsHelp[];

struct Outcome {
    int code = 0; // CliApp::ExitCode
    bool changed = false; // the readings changed: refresh the snapshot
};

Outcome runImport(const QStringList &positional, const QHash<QString, QString> &options,
    const CalendarService &calendar, QTextStream &out, QTextStream &err);
Outcome runImports(
    const QStringList &positional, const CalendarService &calendar, QTextStream &out, QTextStream &err);

} // namespace CliImport
