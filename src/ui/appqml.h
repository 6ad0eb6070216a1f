#pragma once

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "health/healthkitmanager.h"
#include "ui/appcontext.h"
#include "ui/theme.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// How the process's services reach QML: typed singletons the QML compiler and qmllint see, each
// created from the instance main() (or a test) built, with C++ ownership; and the service types
// QML reads through them, registered from here because their own libraries know nothing of QML.

// `App`: the AppContext.
struct AppSingleton {
    Q_GADGET
    QML_FOREIGN(AppContext)
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON

public:
    static AppContext *create(QQmlEngine *, QJSEngine *engine);
    static inline AppContext *s_instance = nullptr;
};

// `Theme`: the design tokens.
struct ThemeSingleton {
    Q_GADGET
    QML_FOREIGN(Theme)
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

public:
    static Theme *create(QQmlEngine *, QJSEngine *engine);
    static inline Theme *s_instance = nullptr;
};

struct AppSettingsForeign {
    Q_GADGET
    QML_FOREIGN(AppSettings)
    QML_NAMED_ELEMENT(AppSettings)
    QML_UNCREATABLE("Built by the application")
};

struct ReadingsModelForeign {
    Q_GADGET
    QML_FOREIGN(ReadingsModel)
    QML_NAMED_ELEMENT(ReadingsModel)
    QML_UNCREATABLE("Built by the application")
};

struct HealthKitManagerForeign {
    Q_GADGET
    QML_FOREIGN(HealthKitManager)
    QML_NAMED_ELEMENT(HealthKitManager)
    QML_UNCREATABLE("Built by the application")
};

// Hands the instances to the singletons. Call once, before the first QML is loaded.
void registerAppSingletons(AppContext *context, Theme *theme);

// Makes the app's QML modules importable by an engine (their files live under qrc:/qt/qml).
void addTivanelImportPath(QQmlEngine &engine);
