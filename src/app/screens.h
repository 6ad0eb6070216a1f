#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Finds the screens of the module by file name, so that a tab or sheet shows the real screen as
// soon as its file is part of the module and a placeholder until then.
class Screens : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // True when <name>.qml is a file of one of the app's QML modules.
    Q_INVOKABLE static bool has(const QString &name);
    Q_INVOKABLE static QUrl url(const QString &name);
};
