// Qt Quick Test of the design components on the real QML module, with the services faked.
#include "data/appsettings.h"
#include "fakenotificationcenter.h"
#include "fixedappearance.h"
#include "fixedcalendar.h"
#include "platform/calendarservice.h"
#include "platform/fonts.h"
#include "platform/haptics.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "recordinghaptics.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

// Pulls the UI module's statically linked QML plugin into this test binary, so the components' QML
// types resolve in the engine.
Q_IMPORT_QML_PLUGIN(Tivanel_UiPlugin)

// Counts the feedback the components ask for, for the QML side to read.
class HapticsProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selections READ selections)
    Q_PROPERTY(int lightImpacts READ lightImpacts)

public:
    // Keeps a reference to the recorder; Setup declares m_haptics before m_probe, so the recorder
    // is built first and outlives the probe.
    explicit HapticsProbe(RecordingHaptics &haptics)
        : m_haptics(haptics)
    { }
    // Each count is how many times that feedback kind appears in the recorder's list, read at the
    // moment QML asks for the property.
    [[nodiscard]] int selections() const { return int(m_haptics.played.count(Haptics::Feedback::Selection)); }
    [[nodiscard]] int lightImpacts() const
    {
        return int(m_haptics.played.count(Haptics::Feedback::LightImpact));
    }

private:
    RecordingHaptics &m_haptics;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Fonts::load();
        addTivanelImportPath(*engine);
        // Settings are built first because both the context and the theme are given a pointer to
        // them; the smart pointers keep all three alive as long as Setup.
        m_settings = std::make_unique<AppSettings>(m_defaults);
        // Only the services the components use are filled in; the rest stay as Services leaves
        // them.
        AppContext::Services services;
        services.settings = m_settings.get();
        services.calendar = &m_calendar;
        services.haptics = &m_haptics;
        services.defaults = &m_defaults;
        services.notifications = &m_notifications;
        m_context = std::make_unique<AppContext>(services);
        m_theme = std::make_unique<Theme>(m_settings.get(), &m_desktop);
        registerAppSingletons(m_context.get(), m_theme.get());
        // QML tests reach the probe and the fixed appearance by these names, for example
        // hapticsProbe.selections.
        engine->rootContext()->setContextProperty(QStringLiteral("hapticsProbe"), &m_probe);
        engine->rootContext()->setContextProperty(QStringLiteral("desktopAppearance"), &m_desktop);
    }

private:
    InMemoryKeyValueSuite m_defaults;
    FakeNotificationCenter m_notifications;
    FixedCalendar m_calendar { QDateTime(QDate(2024, 5, 14), QTime(9, 0)), QTimeZone("America/New_York") };
    RecordingHaptics m_haptics;
    HapticsProbe m_probe { m_haptics };
    FixedAppearance m_desktop { false };
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<Theme> m_theme;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_components, Setup)
#include "tst_components.moc"
