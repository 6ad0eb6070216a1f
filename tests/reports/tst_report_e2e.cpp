// From the main tabs to a PDF for the doctor, through the real screens: the report sheet, its
// window, the export, the share sheet and "Save a copy…" through a test double of the desktop
// portal on a private session bus. pdftotext reads the file the share sheet offers.

#include "app/qmlmodules.h"
#include "data/appsettings.h"
#include "desktopdoubles.h"
#include "fixedappearance.h"
#include "health/healthkitmanager.h"
#include "platform/fonts.h"
#include "privatebus.h"
#include "readings.h"
#include "scratchdir.h"
#include "testservices.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QFile>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>
#include <memory>
#include <sys/stat.h>

// What the QML test cannot see for itself: the files on disk, read as another program would, and
// where the portal's "user" saves.
class Probe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString portalTarget READ portalTarget WRITE setPortalTarget)
    Q_PROPERTY(int portalCalls READ portalCalls)

public:
    FakeFilePortal *portal = nullptr;
    QTemporaryDir *scratch = nullptr;

    [[nodiscard]] QString portalTarget() const { return portal->chosenPath; }
    void setPortalTarget(const QString &path) { portal->chosenPath = path; }
    [[nodiscard]] int portalCalls() const { return portal->calls; }

    Q_INVOKABLE QString scratchPath(const QString &name) const { return scratch->filePath(name); }

    // The PDF's text as poppler reads it, empty when it cannot.
    Q_INVOKABLE QString pdfText(const QString &path) const
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return {};
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    Q_INVOKABLE bool sameBytes(const QString &a, const QString &b) const
    {
        QFile fa(a);
        QFile fb(b);
        return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
    }

    // Permission bits, as an octal text ("600"); empty when there is no file.
    Q_INVOKABLE QString mode(const QString &path) const
    {
        struct stat st {
        };
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return {};
        return QString::number(st.st_mode & 07777, 8);
    }
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QString error;
        if (!m_bus.start(&error))
            qFatal("no private bus: %s", qPrintable(error));
        // Before anything asks for the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
        if (!m_portal.start(m_bus.address()))
            qFatal("the portal double did not start");
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        Fonts::load();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // A Tuesday afternoon in New York: three readings this week, two older ones this month.
        const QDateTime now(QDate(2024, 3, 12), QTime(14, 41), QTimeZone("America/New_York"));
        m_services = std::make_unique<TestServices>(now);
        QVERIFY(m_services->store);
        m_services->settings.setHasCompletedOnboarding(true);
        const QList<std::pair<int, double>> readings { { 1, 101 }, { 2, 102 }, { 3, 203 }, { 10, 210 },
            { 20, 55 } };
        for (const auto &[daysBack, value] : readings)
            QVERIFY(m_services->readings.insert(makeReading(value, now.addDays(-daysBack))));
        m_context = std::make_unique<AppContext>(m_services->contextServices(&m_health));
        m_theme = std::make_unique<Theme>(&m_services->settings, &m_appearance);
        registerAppSingletons(m_context.get(), m_theme.get());
        m_probe.portal = &m_portal;
        m_probe.scratch = m_scratch.get();
        qmlRegisterSingletonInstance("TivanelTest", 1, 0, "Probe", &m_probe);
        addTivanelImportPath(*engine);
    }

    void cleanupTestCase() { m_portal.stop(); }

private:
    PrivateBus m_bus;
    FakeFilePortal m_portal;
    std::unique_ptr<QTemporaryDir> m_scratch = scratchDir(QStringLiteral("saved"));
    Probe m_probe;
    FixedAppearance m_appearance { false };
    UnavailableHealthStore m_healthStore;
    HealthKitManager m_health { m_healthStore };
    std::unique_ptr<TestServices> m_services;
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<Theme> m_theme;
};

QUICK_TEST_MAIN_WITH_SETUP(report_e2e, Setup)

#include "tst_report_e2e.moc"
