#include "reports/exportfiles.h"

#include "platform/paths.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcReports, "tivanel.reports", QtWarningMsg)

namespace ExportFiles {

QString location(const QString &fileName, bool *dirReady)
{
    QString error;
    const std::optional<QString> dir = Paths::privateTempDir(&error);
    if (dirReady)
        *dirReady = dir.has_value();
    if (dir)
        return *dir + QLatin1Char('/') + fileName;
    qCInfo(lcReports) << "no private temporary directory:" << error;
    return Paths::privateTempDirPath() + QLatin1Char('/') + fileName;
}

QString write(
    const QString &fileName, const std::function<void(const AtomicFile::Sink &)> &produce, bool *written)
{
    bool dirReady = false;
    const QString path = location(fileName, &dirReady);
    bool ok = false;
    if (dirReady) {
        QString error;
        ok = AtomicFile::write(path, produce, &error);
        if (!ok)
            qCInfo(lcReports) << "export not written:" << error;
    }
    if (written)
        *written = ok;
    return path;
}

} // namespace ExportFiles
