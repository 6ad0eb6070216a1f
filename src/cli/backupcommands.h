#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

class CalendarService;

// tivanel-cli backup, restore and backups, and the automatic backup the writing commands make
// before the first change of a day.
namespace BackupCommands {

// The lines these commands add to the top-level help.
extern const char topHelpLines[];

[[nodiscard]] bool handles(const QString &command);

// `arguments` are the command's own (after its name), already decoded; `validUtf8` false when
// one was not UTF-8. Returns the exit status (0 done, 1 the files failed, 2 bad input).
int run(const QString &command, const QStringList &arguments, bool validUtf8, const CalendarService &calendar,
    QTextStream &out, QTextStream &err);

// Today's automatic backup, when there is none yet; a failure is told on `err` (prefixed by
// `prefix`, "tivanel-cli add") and never stops the change that follows.
void automaticBackup(const CalendarService &calendar, const QString &prefix, QTextStream &err);

} // namespace BackupCommands
