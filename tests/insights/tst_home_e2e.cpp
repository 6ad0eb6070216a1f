// The Home screen through the real screens and services on a fixed clock: the first reading,
// saved from the first-run invitation, appears in every part of the screen.

#include "app/qmlmodules.h"
#include "data/appsettings.h"
#include "fixedappearance.h"
#include "health/healthkitmanager.h"
#include "platform/fonts.h"
#include "testservices.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>
#include <memory>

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
        // A Tuesday afternoon in New York, onboarding done, nothing logged yet.
        m_services = std::make_unique<TestServices>(
            QDateTime(QDate(2024, 3, 12), QTime(14, 41), QTimeZone("America/New_York")));
        QVERIFY(m_services->store);
        m_services->settings.setHasCompletedOnboarding(true);
        m_context = std::make_unique<AppContext>(m_services->contextServices(&m_health));
        m_theme = std::make_unique<Theme>(&m_services->settings, &m_appearance);
        registerAppSingletons(m_context.get(), m_theme.get());
        addTivanelImportPath(*engine);
    }

private:
    FixedAppearance m_appearance { false };
    UnavailableHealthStore m_healthStore;
    HealthKitManager m_health { m_healthStore };
    std::unique_ptr<TestServices> m_services;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<Theme> m_theme;
};

QUICK_TEST_MAIN_WITH_SETUP(home_e2e, Setup)

#include "tst_home_e2e.moc"
