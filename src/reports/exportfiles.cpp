#include "reports/exportfiles.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QLoggingCategory>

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
    bool dirReady = false;
    QString problem;
    const QString path = location(fileName, &dirReady, &problem);
    bool ok = false;
    if (dirReady) {
        ok = AtomicFile::write(path, produce, &problem);
        if (!ok)
            qCInfo(lcReports) << "export not written:" << problem;
    } else {
        problem = path + QStringLiteral(": ") + problem;
    }
    if (written)
        *written = ok;
    if (error)
        *error = ok ? QString() : problem;
    return path;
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
    const QString cause = error.startsWith(prefix) ? error.mid(prefix.size()) : error;
    if (cause.isEmpty())
        return QCoreApplication::translate("ExportFiles", "Couldn't create the file. Please try again.");
    return QCoreApplication::translate("ExportFiles", "Couldn't create the file (%1). Please try again.")
        .arg(cause);
}

} // namespace ExportFiles
