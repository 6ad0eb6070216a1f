// History through the real screens, services and files: a scratch profile with the demo month,
// searched, filtered, edited and swiped, with the SQLite file read back after every step.

#include "app/appservices.h"
#include "app/qmlmodules.h"
#include "data/appsettings.h"
#include "data/demoseed.h"
#include "data/readingsmodel.h"
#include "fixedappearance.h"
#include "platform/calendarservice.h"
#include "platform/fonts.h"
#include "platform/paths.h"
#include "platform/sqlitedb.h"
#include "steadyrandom.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>
#include <memory>

// Reads the store the way another program would: its own connection to the file.
class DiskProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Every stored reading as {id, valueMgdl, meal}, newest first.
    Q_INVOKABLE QVariantList storedReadings() const
    {
        QVariantList out;
        SqliteDatabase db;
        if (!db.open(Paths::readingStorePath(), SqliteDatabase::Mode::ReadOnly))
            return out;
        SqliteStatement st
            = db.prepare("SELECT id, valueMgdl, mealContextRaw FROM readings ORDER BY date DESC");
        while (st.isValid() && st.step() == SqliteStatement::Step::Row) {
            out.append(QVariantMap { { QStringLiteral("id"), st.columnText(0).toUpper() },
                { QStringLiteral("valueMgdl"), st.columnDouble(1) },
                { QStringLiteral("meal"), st.columnText(2) } });
        }
        return out;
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
        // A fresh profile in the scratch XDG folders of this run, onboarding done, the demo month.
        m_services = std::make_unique<AppServices>(AppServices::standardPaths(), &m_appearance);
        QVERIFY(m_services->storeOpened());
        AppContext *context = m_services->context();
        context->settings()->setHasCompletedOnboarding(true);
        QProcessEnvironment demo;
        demo.insert(QStringLiteral("SEED_DEMO"), QStringLiteral("1"));
        QVERIFY(seedDemoData(*context->readings(), context->calendar(), m_random, demo) > 50);
        registerAppSingletons(context, m_services->theme());
        qmlRegisterSingletonInstance("TivanelTest", 1, 0, "Disk", &m_probe);
        addTivanelImportPath(*engine);
    }

private:
    FixedAppearance m_appearance { false };
    SteadyRandom m_random;
    std::unique_ptr<AppServices> m_services;
    DiskProbe m_probe;
};

QUICK_TEST_MAIN_WITH_SETUP(history_e2e, Setup)

#include "tst_history_e2e.moc"
