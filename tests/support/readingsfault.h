#pragma once

#include <QProcess>
#include <QString>

// A store whose readings cannot be read for a while, as a damaged or locked file would be: the
// sqlite3 shell, another process, renames the readings table away and back. Every read of the
// rows (the older readings' worker and the store's own connection alike) fails meanwhile.
inline bool setReadingsReadable(const QString &path, bool readable)
{
    QProcess process;
    process.start(QStringLiteral("sqlite3"),
        { QStringLiteral("-batch"), path,
            readable ? QStringLiteral("ALTER TABLE hidden_readings RENAME TO readings;")
                     : QStringLiteral("ALTER TABLE readings RENAME TO hidden_readings;") });
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}
