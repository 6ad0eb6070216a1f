#include "reports/exportfiles.h"

#include "platform/paths.h"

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

} // namespace ExportFiles
