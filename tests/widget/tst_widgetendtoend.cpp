// The whole road from the app to the home screen: the app's writer stores a snapshot and touches
// the reload marker; the host notices, asks the plug-in for a new timeline and draws it. And a
// reading committed without its snapshot reaches the widget through whichever program runs next.

#include "data/readingstore.h"
#include "platform/keyvaluesuite.h"
#include "platform/paths.h"
#include "privatebus.h"
#include "readings.h"
#include "widgetbridge/tivanelsnapshot.h"
#include "widgethost/reloadmarkerwatcher.h"
#include "widgethost/widgetplugin.h"
#include "widgethost/widgetrenderer.h"
#include "widgethost/widgettimeline.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace TivanelWidgetApi;

namespace {

// Same RGB value as the statusHigh token in the theme's palette, which the widget uses for a high
// reading.
const QColor highColour(0xFB, 0x71, 0x85);

::TivanelSnapshot appSnapshot(double latest, bool useMmol)
{
    // The dates are relative to the current time so that the age text and the chart window stay
    // the same on every run.
    const QDateTime now = QDateTime::currentDateTime();
    ::TivanelSnapshot snap;
    snap.latestMgdl = latest;
    // Twelve minutes before now gives the small widget its "12 minutes" line.
    snap.latestDate = now.addSecs(-12 * 60);
    snap.useMmol = useMmol;
    snap.targetLow = 70;
    snap.targetHigh = 180;
    // 67 appears in the medium widget's "Time in range 67%" line.
    snap.timeInRangePct = 67;
    snap.readingsToday = 3;
    // Three points over the last three hours; the last one carries the latest value and the latest
    // date.
    snap.recent = { { now.addSecs(-3 * 3600), 120 }, { now.addSecs(-2 * 3600), 140 },
        { now.addSecs(-12 * 60), latest } };
    return snap;
}

// What the app does after saving a reading: store the snapshot, then ask for a reload.
void appWrites(const ::TivanelSnapshot &snap)
{
    // The app-group suite is the shared store the widget's provider reads its snapshot from.
    const auto suite = SqliteKeyValueSuite::openSuite(QString::fromLatin1(Paths::appGroupSuiteName));
    QVERIFY(suite);
    // The snapshot is saved before the marker is touched, because the marker makes the host read
    // the store and would otherwise find the old value.
    QVERIFY(snap.save(*suite));
    // Writes the reload marker that ReloadMarkerWatcher watches.
    MarkerWidgetReloader().reloadAllTimelines();
}

double storedLatest()
{
    // Opened read-only by path; with no store or no stored key the text "{}" parses to an empty
    // object, so the result is 0.
    const auto suite
        = SqliteKeyValueSuite::openReadOnly(Paths::suitePath(QString::fromLatin1(Paths::appGroupSuiteName)));
    const QByteArray json
        = suite ? suite->data(QString::fromLatin1(::TivanelSnapshot::storageKey)).value_or("{}") : "{}";
    return QJsonDocument::fromJson(json).object().value(QLatin1String("latestMgdl")).toDouble();
}

// Compares RGB only, ignoring alpha, and scans every pixel until one matches.
bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

} // namespace

class TestWidgetEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void hostShowsWhatTheAppWrote()
    {
        QString error;
        // Loads the built plug-in and asks for the widget of kind "TivanelWidget"; on failure
        // error holds the reason.
        const auto plugin = WidgetPlugin::load(
            QStringLiteral(TIVANEL_WIDGET_PLUGIN_FILE), QStringLiteral("TivanelWidget"), &error);
        QVERIFY2(plugin, qPrintable(error));
        // One timeline per family, both on the same widget and data folder.
        WidgetTimeline small(plugin->widget(), Family::systemSmall, Paths::dataHome());
        WidgetTimeline medium(plugin->widget(), Family::systemMedium, Paths::dataHome());
        ReloadMarkerWatcher marker(Paths::widgetReloadMarkerPath());
        // One marker signal reloads both timelines, as the host does.
        connect(&marker, &ReloadMarkerWatcher::reloadRequested, &small, &WidgetTimeline::reload);
        connect(&marker, &ReloadMarkerWatcher::reloadRequested, &medium, &WidgetTimeline::reload);

        // Nothing stored yet: the invitation to log.
        small.reload();
        medium.reload();
        QCOMPARE(small.currentEntry()->texts(Family::systemSmall, QDateTime::currentDateTime()),
            (QStringList { "Tivanel", "Tap to log" }));

        appWrites(appSnapshot(100, true));
        // The count rises only when the watcher sees the marker, so this waits up to ten seconds
        // for that signal.
        QTRY_COMPARE_WITH_TIMEOUT(small.requestCount(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(medium.requestCount(), 2, 10000);
        const QDateTime now = QDateTime::currentDateTime();
        // useMmol was set, so the 100 mg/dL reading shows as "5.5" in mmol/L.
        QCOMPARE(small.currentEntry()->texts(Family::systemSmall, now),
            (QStringList { "Tivanel", "5.5", "mmol/L", "In range", "12 minutes" }));
        QCOMPARE(medium.currentEntry()->texts(Family::systemMedium, now),
            (QStringList { "Tivanel", "5.5", "mmol/L", "In range", "Time in range 67%" }));

        // The next reading is high: the pill and the chart's dot turn to the high colour.
        appWrites(appSnapshot(187, false));
        // Request 3 means the second write reached the medium timeline through the marker.
        QTRY_COMPARE_WITH_TIMEOUT(medium.requestCount(), 3, 10000);
        QCOMPARE(medium.currentEntry()->texts(Family::systemMedium, now),
            (QStringList { "Tivanel", "187", "mg/dL", "High", "Time in range 67%" }));
        const QImage image
            = WidgetRenderer::render(plugin->widget(), *medium.currentEntry(), Family::systemMedium, now);
        QVERIFY(hasColour(image, highColour));
    }

    void commandLineRendersTheStoredSnapshot()
    {
        // Leaves a high snapshot in the store for the separate host process to read.
        appWrites(appSnapshot(187, false));
        const QString out = qEnvironmentVariable("HOME") + QStringLiteral("/small.png");
        QProcess host;
        // --render writes the small family to the file and --texts prints the entry's texts, one
        // per line.
        host.start(QStringLiteral(TIVANEL_WIDGET_HOST_FILE),
            { QStringLiteral("--render"), QStringLiteral("small"), out, QStringLiteral("--texts") });
        QVERIFY(host.waitForFinished(60000));
        QCOMPARE(host.exitCode(), 0);
        const QStringList texts = QString::fromUtf8(host.readAllStandardOutput()).split(QLatin1Char('\n'));
        // Only the first four lines are compared.
        QCOMPARE(texts.mid(0, 4), (QStringList { "Tivanel", "187", "mg/dL", "High" }));
        const QImage image(out);
        // 340 by 340 is the small family's rendered size, as in the host tests.
        QCOMPARE(image.size(), QSize(340, 340));
        QVERIFY(hasColour(image, highColour));
    }

    // A writer killed after its commit and before the snapshot (here: the reading committed straight
    // into the store) leaves the widget behind. The next program that starts catches it up and asks
    // for the reload: the next tivanel-cli run, the reminders agent, the widget host itself (through
    // tivanel-cli), the app's start-up task. The host's next render shows the reading.
    void readingWithoutItsSnapshotCatchesUp_data()
    {
        // Each row names the program that runs after the store has got ahead of the snapshot.
        QTest::addColumn<QString>("next");
        QTest::newRow("next tivanel-cli run") << QStringLiteral("cli");
        QTest::newRow("reminders agent at start") << QStringLiteral("agent");
        QTest::newRow("widget host at load") << QStringLiteral("host");
        QTest::newRow("app at start") << QStringLiteral("app");
    }

    void readingWithoutItsSnapshotCatchesUp()
    {
        QFETCH(QString, next);
        // A fresh data folder under HOME, so this row starts with an empty store and no snapshot.
        QTemporaryDir data(qEnvironmentVariable("HOME") + QStringLiteral("/data-XXXXXX"));
        QVERIFY(data.isValid());
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
        // The guard puts XDG_DATA_HOME back even when a QVERIFY returns from the test early.
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });

        QProcess cli;
        // The command-line add goes through the full writer, so both the reading and the snapshot
        // hold 100.
        cli.start(QStringLiteral(TIVANEL_CLI_FILE), { QStringLiteral("add"), QStringLiteral("100") });
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(storedLatest(), 100.0);
        {
            // The reading goes straight into the store without a snapshot; the braces close the
            // store before any other program opens it.
            const auto store = ReadingStore::open(Paths::readingStorePath());
            QVERIFY(store);
            QVERIFY(store->insert(makeReading(187, QDateTime::currentDateTimeUtc())));
        }
        // The snapshot still says 100: this is the state a writer killed between its commit and
        // its snapshot leaves behind.
        QCOMPARE(storedLatest(), 100.0);

        QString error;
        const auto plugin = WidgetPlugin::load(
            QStringLiteral(TIVANEL_WIDGET_PLUGIN_FILE), QStringLiteral("TivanelWidget"), &error);
        QVERIFY2(plugin, qPrintable(error));
        WidgetTimeline small(plugin->widget(), Family::systemSmall, Paths::dataHome());
        ReloadMarkerWatcher marker(Paths::widgetReloadMarkerPath());
        connect(&marker, &ReloadMarkerWatcher::reloadRequested, &small, &WidgetTimeline::reload);
        // The host's own first request, so it shows the stale 100.
        small.reload();
        QCOMPARE(small.currentEntry()->texts(Family::systemSmall, QDateTime::currentDateTime()).mid(0, 4),
            (QStringList { "Tivanel", "100", "mg/dL", "In range" }));

        // The private bus is started only for the agent row.
        PrivateBus bus;
        QProcess program;
        if (next == QLatin1String("cli")) {
            program.start(QStringLiteral(TIVANEL_CLI_FILE), { QStringLiteral("list") });
        } else if (next == QLatin1String("agent")) {
            QVERIFY2(bus.start(&error), qPrintable(error));
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
            // Points the system bus at a path that does not exist, so the agent reaches only the
            // private session bus.
            env.insert(
                QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
            program.setProcessEnvironment(env);
            program.start(QStringLiteral(TIVANEL_REMINDERS_AGENT_FILE), QStringList());
        } else if (next == QLatin1String("host")) {
            program.start(QStringLiteral(TIVANEL_WIDGET_HOST_FILE), QStringList());
        } else {
            // Marks the app as onboarded in the standard suite before it starts with --screenshot.
            const auto defaults = SqliteKeyValueSuite::open(Paths::standardSuitePath());
            QVERIFY(defaults && defaults->setBool(QStringLiteral("onboarded"), true));
            program.start(QStringLiteral(TIVANEL_APP_FILE),
                { QStringLiteral("--screenshot"), data.filePath(QStringLiteral("shot.png")) });
        }
        QVERIFY(program.waitForStarted(30000));
        // The program's catch-up touches the marker, which brings the timeline's second request;
        // the snapshot must then hold 187.
        QTRY_VERIFY_WITH_TIMEOUT(small.requestCount() >= 2, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(storedLatest(), 187.0, 10000);
        small.reload();
        QCOMPARE(small.currentEntry()->texts(Family::systemSmall, QDateTime::currentDateTime()).mid(0, 4),
            (QStringList { "Tivanel", "187", "mg/dL", "High" }));

        // The app gets up to a minute to finish and the others 100 ms; any still running is
        // terminated and must exit within 30 s.
        if (program.state() != QProcess::NotRunning
            && !program.waitForFinished(next == QLatin1String("app") ? 60000 : 100)) {
            program.terminate();
            QVERIFY(program.waitForFinished(30000));
        }
    }
};

QTEST_MAIN(TestWidgetEndToEnd)
#include "tst_widgetendtoend.moc"
