// The whole road from the app to the home screen: the app's writer stores a snapshot and touches
// the reload marker; the host notices, asks the plug-in for a new timeline and draws it.

#include "platform/keyvaluesuite.h"
#include "platform/paths.h"
#include "widgetbridge/tivanelsnapshot.h"
#include "widgethost/reloadmarkerwatcher.h"
#include "widgethost/widgetplugin.h"
#include "widgethost/widgetrenderer.h"
#include "widgethost/widgettimeline.h"

#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace TivanelWidgetApi;

namespace {

const QColor highColour(0xFB, 0x71, 0x85);

::TivanelSnapshot appSnapshot(double latest, bool useMmol)
{
    const QDateTime now = QDateTime::currentDateTime();
    ::TivanelSnapshot snap;
    snap.latestMgdl = latest;
    snap.latestDate = now.addSecs(-12 * 60);
    snap.useMmol = useMmol;
    snap.targetLow = 70;
    snap.targetHigh = 180;
    snap.timeInRangePct = 67;
    snap.readingsToday = 3;
    snap.recent = { { now.addSecs(-3 * 3600), 120 }, { now.addSecs(-2 * 3600), 140 },
        { now.addSecs(-12 * 60), latest } };
    return snap;
}

// What the app does after saving a reading: store the snapshot, then ask for a reload.
void appWrites(const ::TivanelSnapshot &snap)
{
    const auto suite = SqliteKeyValueSuite::openSuite(QString::fromLatin1(Paths::appGroupSuiteName));
    QVERIFY(suite);
    QVERIFY(snap.save(*suite));
    MarkerWidgetReloader().reloadAllTimelines();
}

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
        const auto plugin = WidgetPlugin::load(
            QStringLiteral(TIVANEL_WIDGET_PLUGIN_FILE), QStringLiteral("TivanelWidget"), &error);
        QVERIFY2(plugin, qPrintable(error));
        WidgetTimeline small(plugin->widget(), Family::systemSmall, Paths::dataHome());
        WidgetTimeline medium(plugin->widget(), Family::systemMedium, Paths::dataHome());
        ReloadMarkerWatcher marker(Paths::widgetReloadMarkerPath());
        connect(&marker, &ReloadMarkerWatcher::reloadRequested, &small, &WidgetTimeline::reload);
        connect(&marker, &ReloadMarkerWatcher::reloadRequested, &medium, &WidgetTimeline::reload);

        // Nothing stored yet: the invitation to log.
        small.reload();
        medium.reload();
        QCOMPARE(small.currentEntry()->texts(Family::systemSmall, QDateTime::currentDateTime()),
            (QStringList { "Tivanel", "Tap to log" }));

        appWrites(appSnapshot(100, true));
        QTRY_COMPARE_WITH_TIMEOUT(small.requestCount(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(medium.requestCount(), 2, 10000);
        const QDateTime now = QDateTime::currentDateTime();
        QCOMPARE(small.currentEntry()->texts(Family::systemSmall, now),
            (QStringList { "Tivanel", "5.5", "mmol/L", "In range", "12 minutes" }));
        QCOMPARE(medium.currentEntry()->texts(Family::systemMedium, now),
            (QStringList { "Tivanel", "5.5", "mmol/L", "In range", "Time in range 67%" }));

        // The next reading is high: the pill and the chart's dot turn to the high colour.
        appWrites(appSnapshot(187, false));
        QTRY_COMPARE_WITH_TIMEOUT(medium.requestCount(), 3, 10000);
        QCOMPARE(medium.currentEntry()->texts(Family::systemMedium, now),
            (QStringList { "Tivanel", "187", "mg/dL", "High", "Time in range 67%" }));
        const QImage image
            = WidgetRenderer::render(plugin->widget(), *medium.currentEntry(), Family::systemMedium, now);
        QVERIFY(hasColour(image, highColour));
    }

    void commandLineRendersTheStoredSnapshot()
    {
        appWrites(appSnapshot(187, false));
        const QString out = qEnvironmentVariable("HOME") + QStringLiteral("/small.png");
        QProcess host;
        host.start(QStringLiteral(TIVANEL_WIDGET_HOST_FILE),
            { QStringLiteral("--render"), QStringLiteral("small"), out, QStringLiteral("--texts") });
        QVERIFY(host.waitForFinished(60000));
        QCOMPARE(host.exitCode(), 0);
        const QStringList texts = QString::fromUtf8(host.readAllStandardOutput()).split(QLatin1Char('\n'));
        QCOMPARE(texts.mid(0, 4), (QStringList { "Tivanel", "187", "mg/dL", "High" }));
        const QImage image(out);
        QCOMPARE(image.size(), QSize(340, 340));
        QVERIFY(hasColour(image, highColour));
    }
};

QTEST_MAIN(TestWidgetEndToEnd)
#include "tst_widgetendtoend.moc"
