// A first launch through the real QML: the splash, the five onboarding pages, the choices made
// on the setup page, and the main tabs after; then what a second launch would read from disk.

#include "app/appservices.h"
#include "app/qmlmodules.h"
#include "app/rootflow.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "fixedappearance.h"
#include "platform/fonts.h"
#include "platform/keyvaluesuite.h"
#include "readings.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>
#include <memory>

// What the test asks of the process behind the QML: a reading logged, and a fresh look at the
// preferences on disk as the next launch would take them.
class Launches : public QObject
{
    Q_OBJECT

public:
    AppServices *services = nullptr;

    Q_INVOKABLE bool addReading(double mgdl)
    {
        return services->context()->readings()->insert(makeReading(mgdl, QDateTime::currentDateTimeUtc()));
    }

    // The preferences as a new process reads them, and the screen it would show after the splash.
    Q_INVOKABLE QVariantMap relaunch() const
    {
        auto suite = SqliteKeyValueSuite::open(AppServices::standardPaths().standardSuite);
        if (!suite)
            return {};
        AppSettings settings(*suite);
        const RootFlow::Screen next = RootFlow::resolve(false, settings.hasCompletedOnboarding(), false);
        return { { QStringLiteral("unit"), settings.unitRaw() },
            { QStringLiteral("diabetesType"), settings.diabetesTypeRaw() },
            { QStringLiteral("mainTabs"), next == RootFlow::MainTabs } };
    }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        Fonts::load();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // A brand-new profile in the scratch XDG folders of this run.
        m_services = std::make_unique<AppServices>(AppServices::standardPaths(), &m_appearance);
        QVERIFY(m_services->storeOpened());
        QVERIFY(!m_services->context()->settings()->hasCompletedOnboarding());
        registerAppSingletons(m_services->context(), m_services->theme());
        m_launches.services = m_services.get();
        qmlRegisterSingletonInstance("TivanelTest", 1, 0, "Launches", &m_launches);
        addTivanelImportPath(*engine);
    }

private:
    FixedAppearance m_appearance { false };
    std::unique_ptr<AppServices> m_services;
    Launches m_launches;
};

QUICK_TEST_MAIN_WITH_SETUP(firstlaunch, Setup)

#include "tst_firstlaunch.moc"
