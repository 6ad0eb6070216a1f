#include "ui/appqml.h"

#include "ui/appcontext.h"
#include "ui/theme.h"

#include <QQmlEngine>

void registerAppSingletons(AppContext *context, Theme *theme)
{
    qmlRegisterSingletonInstance("Tivanel", 1, 0, "App", context);
    qmlRegisterSingletonInstance("Tivanel", 1, 0, "Theme", theme);
}

void addTivanelImportPath(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}
