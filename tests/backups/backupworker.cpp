// Killed mid-work by tst_backup: writes backups over one file, or merges one backup, over and over.
//   tivanel_backup_worker backup READINGS SETTINGS TARGET
//   tivanel_backup_worker merge BACKUP READINGS SETTINGS
#include "backups/backup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    if (args[1] == QLatin1String("backup")) {
        const BackupSources from { args[2], args[3] };
        for (;;) {
            QString error;
            if (!Backup::write(args[4], from, QDateTime::currentDateTimeUtc(), nullptr, &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
            std::fputs("written\n", stdout);
            std::fflush(stdout);
        }
    }
    if (args[1] == QLatin1String("merge")) {
        const BackupSources here { args[3], args[4] };
        std::fputs("started\n", stdout);
        std::fflush(stdout);
        QString error;
        if (!Backup::merge(args[2], here, { .withSettings = true }, nullptr, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    return 2;
}
