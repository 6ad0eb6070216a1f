#include "app/screens.h"

#include <QFile>

bool Screens::has(const QString &name)
{
    return !name.isEmpty() && QFile::exists(QStringLiteral(":/qt/qml/Tivanel/%1.qml").arg(name));
}

QUrl Screens::url(const QString &name)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Tivanel/%1.qml").arg(name));
}
