// The road of one reading through the real screens: the main tabs' log button, the quick-log
// sheet, the store on disk, the widget snapshot in the app-group suite and the home chart.

#include "app/appservices.h"
#include "app/qmlmodules.h"
#include "data/appsettings.h"
#include "fixedappearance.h"
#include "platform/fonts.h"
#include "platform/keyvaluesuite.h"
#include "platform/paths.h"
#include "platform/sqlitedb.h"
#include "ui/appcontext.h"
#include "ui/appqml.h"
#include "ui/theme.h"
#include "widgetbridge/snapshotwriter.h"

#include <QJsonDocument>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QtQuickTest>
#include <memory>

// Reads what the app wrote, the way another program would: its own connections to the files.
class DiskProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The app writes the snapshot off its GUI thread; the probe waits for that before reading.
    SnapshotWriter *writer = nullptr;

    // Every stored reading as {id, valueMgdl, date, meal, carbs}, straight from the SQLite file
    // (carbs is null when absent).
    Q_INVOKABLE QVariantList storedReadings() const
    {
        QVariantList out;
        SqliteDatabase db;
        if (!db.open(Paths::readingStorePath(), SqliteDatabase::Mode::ReadOnly))
            return out;
        SqliteStatement st = db.prepare(
            "SELECT id, valueMgdl, date, mealContextRaw, carbs FROM readings ORDER BY date DESC");
        while (st.isValid() && st.step() == SqliteStatement::Step::Row) {
            out.append(QVariantMap { { QStringLiteral("id"), st.columnText(0) },
                { QStringLiteral("valueMgdl"), st.columnDouble(1) },
                { QStringLiteral("date"), st.columnDouble(2) }, { QStringLiteral("meal"), st.columnText(3) },
                { QStringLiteral("carbs"),
                    st.isNull(4) ? QVariant::fromValue(nullptr) : QVariant(st.columnDouble(4)) } });
        }
        return out;
    }

    // The widget snapshot as the widget would decode it; empty when there is none.
    Q_INVOKABLE QVariantMap snapshot() const
    {
        if (writer)
            writer->flush();
        auto suite = SqliteKeyValueSuite::openSuite(QString::fromLatin1(Paths::appGroupSuiteName));
        if (!suite)
            return {};
        const auto data = suite->data(QStringLiteral("tivanel.snapshot"));
        return data ? QJsonDocument::fromJson(*data).toVariant().toMap() : QVariantMap();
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
        // A fresh profile in the scratch XDG folders of this run: onboarding done, unit mmol/L.
        m_services = std::make_unique<AppServices>(AppServices::standardPaths(), &m_appearance);
        QVERIFY(m_services->storeOpened());
        AppSettings *settings = m_services->context()->settings();
        settings->setHasCompletedOnboarding(true);
        settings->setUnit(GlucoseUnit::mmolL);
        registerAppSingletons(m_services->context(), m_services->theme());
        m_probe.writer = &m_services->context()->snapshotWriter();
        qmlRegisterSingletonInstance("TivanelTest", 1, 0, "Disk", &m_probe);
        addTivanelImportPath(*engine);
    }

    void cleanupTestCase() { }

private:
    FixedAppearance m_appearance { false };
    std::unique_ptr<AppServices> m_services;
    DiskProbe m_probe;
};

QUICK_TEST_MAIN_WITH_SETUP(quicklog_e2e, Setup)

#include "tst_quicklog_e2e.moc"
