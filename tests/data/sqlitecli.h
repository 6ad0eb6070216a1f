#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs SQL through the sqlite3 command-line shell, an independent reader of our files.
// Returns its standard output without the trailing newline; nullopt when it failed.
inline std::optional<QString> sqliteCli(const QString &path, const QString &sql)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"), { QStringLiteral("-batch"), path, sql });
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
