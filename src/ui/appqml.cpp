/*
 * Hands QML the App and Theme singletons from instances that registerAppSingletons() stored before
 * any QML loaded, and keeps them in C++ ownership. One instance serves every engine, and no
 * engine's garbage collector may delete it.
 */
#include "ui/appqml.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace {

template <typename T> T *owned(T *instance, QJSEngine *engine)
{
    // The assert only fires in debug builds; in a release build a missing instance makes create
    // return null.
    Q_ASSERT_X(instance, "QML singleton", "registerAppSingletons() was not called before loading QML");
    // One instance for every engine of the process; none of them may delete it.
    if (instance)
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    Q_UNUSED(engine);
    return instance;
}

} // namespace

AppContext *AppSingleton::create(QQmlEngine *, QJSEngine *engine)
{
    return owned(s_instance, engine);
}

Theme *ThemeSingleton::create(QQmlEngine *, QJSEngine *engine)
{
    return owned(s_instance, engine);
}

void registerAppSingletons(AppContext *context, Theme *theme)
{
    AppSingleton::s_instance = context;
    ThemeSingleton::s_instance = theme;
}

void addTivanelImportPath(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}
