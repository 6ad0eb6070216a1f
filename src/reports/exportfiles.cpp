/*
 * Places export files in a private temporary directory and writes them atomically through
 * AtomicFile, relative to an opened directory descriptor. location only works out the path. write
 * opens the directory and writes the file. removeOld deletes the three known export names once
 * they are more than a day old. failureMessage turns the error text from write into a sentence for
 * a screen, checking the directory again through location.
 */
#include "reports/exportfiles.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Messages below warning are off by default for this category, so the qCInfo lines here show only
// when logging rules enable them.
Q_LOGGING_CATEGORY(lcReports, "tivanel.reports", QtWarningMsg)

namespace ExportFiles {

QString location(const QString &fileName, bool *dirReady, QString *problem)
{
    QString error;
    const std::optional<QString> dir = Paths::privateTempDir(&error);
    if (dirReady)
        *dirReady = dir.has_value();
    if (dir)
        return *dir + QLatin1Char('/') + fileName;
    qCInfo(lcReports) << "no private temporary directory:" << error;
    if (problem)
        *problem = error;
    return Paths::privateTempDirPath() + QLatin1Char('/') + fileName;
}

QString write(const QString &fileName, const std::function<void(const AtomicFile::Sink &)> &produce,
    bool *written, QString *error)
{
    QString dir;
    QString problem;
    const int dirFd = Paths::openPrivateTempDir(&dir, &problem);
    // The path is built before the directory check, so one is returned and named in the error even
    // when opening failed.
    const QString path = dir + QLatin1Char('/') + fileName;
    bool ok = false;
    if (dirFd >= 0) {
        ok = AtomicFile::writeAt(dirFd, fileName, produce, path, &problem);
        ::close(dirFd);
        if (!ok)
            qCInfo(lcReports) << "export not written:" << problem;
    } else {
        qCInfo(lcReports) << "no private temporary directory:" << problem;
        problem = path + QStringLiteral(": ") + problem;
    }
    if (written)
        *written = ok;
    if (error)
        *error = ok ? QString() : problem;
    return path;
}

int removeOld(const QDateTime &now)
{
    QString dir;
    const int dirFd = Paths::openPrivateTempDir(&dir);
    if (dirFd < 0)
        return 0;
    int removed = 0;
    // A file modified 25 hours before now is below this cutoff and removed; one modified 23 hours
    // before stays.
    const qint64 cutoff = now.addDays(-1).toSecsSinceEpoch();
    for (const char *name : { reportPdfName, reportCsvName, allDataCsvName }) {
        struct stat st {
        };
        // Checked through the open descriptor without following links, so a symbolic link, a
        // directory or another user's file under an export name is left alone.
        if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::getuid() && st.st_mtim.tv_sec < cutoff && ::unlinkat(dirFd, name, 0) == 0)
            ++removed;
    }
    ::close(dirFd);
    return removed;
}

QString failureMessage(const QString &fileName, const QString &error)
{
    bool dirReady = false;
    QString problem;
    const QString path = location(fileName, &dirReady, &problem);
    if (!dirReady)
        return QCoreApplication::translate("ExportFiles", "Couldn't create the file: %1.").arg(problem);
    // The file is named by the screen already; its cause is what is left ("No space left on device").
    const QString prefix = path + QStringLiteral(": ");
    // An error "PATH: No space left on device" for this path becomes "No space left on device"; an
    // error in any other form is shown whole.
    const QString cause = error.startsWith(prefix) ? error.mid(prefix.size()) : error;
    if (cause.isEmpty())
        return QCoreApplication::translate("ExportFiles", "Couldn't create the file. Please try again.");
    return QCoreApplication::translate("ExportFiles", "Couldn't create the file (%1). Please try again.")
        .arg(cause);
}

} // namespace ExportFiles
