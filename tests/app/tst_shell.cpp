// Qt Quick Test of the root flow and the main tabs on the real QML module, over the real services
// on the test's scratch profile.
#include "app/appservices.h"
#include "app/qmlmodules.h"
#include "fixedappearance.h"
#include "platform/fonts.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Fonts::load();
        addTivanelImportPath(*engine);
        if (!m_services) {
            m_services = std::make_unique<AppServices>(AppServices::standardPaths(), &m_desktop);
            registerAppSingletons(m_services->context(), m_services->theme());
        }
    }

    void cleanupTestCase() { m_services.reset(); }

private:
    FixedAppearance m_desktop { false };
    std::unique_ptr<AppServices> m_services;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_shell, Setup)
#include "tst_shell.moc"
