#include "app/screens.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace {

// Every screen file of the app's QML modules (qrc:/qt/qml/Tivanel/<Module>/<Name>.qml) by name,
// found once: file names are unique across the modules that hold screens.
const QHash<QString, QString> &screenFiles()
{
    static const QHash<QString, QString> files = [] {
        QHash<QString, QString> found;
        const QDir root(QStringLiteral(":/qt/qml/Tivanel"));
        for (const QString &module : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QDir dir(root.filePath(module));
            for (const QString &file : dir.entryList({ QStringLiteral("*.qml") }, QDir::Files))
                found.insert(file.chopped(4), dir.filePath(file));
        }
        return found;
    }();
    return files;
}

} // namespace

bool Screens::has(const QString &name)
{
    return screenFiles().contains(name);
}

QUrl Screens::url(const QString &name)
{
    const QString path = screenFiles().value(name);
    return path.isEmpty() ? QUrl() : QUrl(QStringLiteral("qrc") + path);
}
