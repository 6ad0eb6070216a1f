/*
 * Tests the widget host alone: loading the plug-in and refusing files that are not a widget of
 * this interface, rendering entries to images, timelines that reload at the policy date or move on
 * to later entries, the reload marker watcher, and the command-line host. ScriptedWidget serves as
 * its own provider and answers each timeline request with the next scripted step, with dates
 * offset in milliseconds from the request. init() deletes the marker's folder before every test,
 * so the watcher test starts without that folder. markerPath is derived from XDG_DATA_HOME.
 */
#include "widgethost/reloadmarkerwatcher.h"
#include "widgethost/widgetplugin.h"
#include "widgethost/widgetrenderer.h"
#include "widgethost/widgettimeline.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>

using namespace TivanelWidgetApi;

namespace {

// The plug-in's container background, also the colour expected inside the rendered card.
const QColor widgetBackground(0x0A, 0x0E, 0x17);

// A widget whose timelines the test dictates.
class ScriptedWidget final : public Widget, private Provider
{
public:
    // One scripted answer: entry dates and the reload date are milliseconds after the request's
    // now.
    struct Step {
        QList<qint64> entryOffsetsMs; // entry dates relative to the request
        ReloadPolicy policy = ReloadPolicy::never;
        qint64 reloadOffsetMs = 0;
    };
    QList<Step> steps;
    // Mutable because timeline() is const yet must count its calls to choose the step.
    mutable int requests = 0;

    QString kind() const override { return QStringLiteral("Scripted"); }
    QString displayName() const override { return QStringLiteral("Scripted"); }
    QString description() const override { return {}; }
    QList<Family> supportedFamilies() const override { return { Family::systemSmall }; }
    QColor containerBackground() const override { return Qt::black; }
    // The widget is its own provider through private inheritance.
    const Provider &provider() const override { return *this; }

private:
    class DatedEntry final : public Entry
    {
    public:
        explicit DatedEntry(QDateTime date)
            : m_date(std::move(date))
        { }
        QDateTime date() const override { return m_date; }
        void paint(QPainter &, const QSizeF &, Family, const QDateTime &) const override { }
        QStringList texts(Family, const QDateTime &) const override { return {}; }

    private:
        QDateTime m_date;
    };

    std::unique_ptr<Entry> placeholder(const Request &request) const override
    {
        return std::make_unique<DatedEntry>(request.now);
    }
    std::unique_ptr<Entry> snapshot(const Request &request) const override { return placeholder(request); }
    Timeline timeline(const Request &request) const override
    {
        // The index is clamped to the last step, so with two steps requests 0, 1, 2 use steps 0,
        // 1, 1; with no steps QList::value returns a default Step, whose policy is never.
        const Step step = steps.value(qMin(requests, int(steps.size()) - 1));
        ++requests;
        Timeline result;
        for (qint64 offset : step.entryOffsetsMs)
            result.entries.push_back(std::make_unique<DatedEntry>(request.now.addMSecs(offset)));
        result.policy = step.policy;
        // Set for every step, even when the policy is never.
        result.reloadDate = request.now.addMSecs(step.reloadOffsetMs);
        return result;
    }
};

QString markerPath()
{
    // The marker lives in the group folder under XDG_DATA_HOME.
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/group.com.vorn.tivanel/reload-marker");
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // True only if the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

} // namespace

class TestWidgetHost : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, so no test starts with a marker or its folder.
    void init() { QDir(QFileInfo(markerPath()).absolutePath()).removeRecursively(); }

    void loadsTheWidgetDeclaration()
    {
        QString error;
        const auto plugin = WidgetPlugin::load(
            QStringLiteral(TIVANEL_WIDGET_PLUGIN_FILE), QStringLiteral("TivanelWidget"), &error);
        QVERIFY2(plugin, qPrintable(error));
        const Widget &widget = plugin->widget();
        QCOMPARE(widget.kind(), QStringLiteral("TivanelWidget"));
        QCOMPARE(widget.displayName(), QStringLiteral("Glucose"));
        QCOMPARE(widget.description(), QStringLiteral("Your latest reading and trend at a glance."));
        QCOMPARE(widget.supportedFamilies(), (QList<Family> { Family::systemSmall, Family::systemMedium }));
        QCOMPARE(widget.containerBackground(), widgetBackground);
    }

    void refusesWhatIsNotAWidgetOfThisInterface_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // Columns: the path, the kind (empty when the row leaves it out) and text the error must
        // contain.
        QTest::newRow("no file") << QStringLiteral("/nonexistent/libTivanelWidget.so") << QString()
                                 << "no such plug-in";
        // The deliberately incompatible plug-in reports abiVersion + 1, i.e. 2 against this host's
        // 1.
        QTest::newRow("another interface version") << QStringLiteral(TIVANEL_BAD_ABI_PLUGIN_FILE) << QString()
                                                   << "interface version 2, this host speaks 1";
        QTest::newRow("no widget of that kind") << QStringLiteral(TIVANEL_WIDGET_PLUGIN_FILE)
                                                << QStringLiteral("Other") << "no widget of kind Other";
        // An empty substring is contained in any error, so this row relies on the non-empty check
        // below.
        QTest::newRow("not a library") << QStringLiteral(TIVANEL_SOURCE_FILE) << QString() << "";
    }

    void refusesWhatIsNotAWidgetOfThisInterface()
    {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QString error;
        // load returns an empty result on failure and writes the reason into error.
        QVERIFY(!WidgetPlugin::load(path, kind, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY(!error.isEmpty());
    }

    void rendersAtTwiceThePointSize_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<QSize>("pixels");
        // Sizes are in device pixels at a ratio of 2.
        QTest::newRow("small") << Family::systemSmall << QSize(340, 340);
        QTest::newRow("medium") << Family::systemMedium << QSize(728, 340);
    }

    void rendersAtTwiceThePointSize()
    {
        QFETCH(Family, family);
        QFETCH(QSize, pixels);
        const auto plugin = WidgetPlugin::load(QStringLiteral(TIVANEL_WIDGET_PLUGIN_FILE));
        QVERIFY(plugin);
        const QDateTime now(QDate(2024, 5, 14), QTime(9, 30));
        Request request;
        request.family = family;
        request.now = now;
        const auto entry = plugin->widget().provider().placeholder(request);
        const QImage image = WidgetRenderer::render(plugin->widget(), *entry, family, now);
        QCOMPARE(image.size(), pixels);
        QCOMPARE(image.devicePixelRatio(), 2.0);
        // The corner pixel lies outside the rounded card and must stay fully transparent.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // outside the rounded corner
        // A point 8 px down at the middle lies inside the card and must be the container
        // background.
        QCOMPARE(image.pixelColor(pixels.width() / 2, 8).rgb(), widgetBackground.rgb());
    }

    void reloadsWhenThePolicyDatePasses()
    {
        ScriptedWidget widget;
        // The first answer asks for a reload 150 ms later, the second asks for none.
        widget.steps = { { { 0 }, ReloadPolicy::after, 150 }, { { 0 }, ReloadPolicy::never, 0 } };
        WidgetTimeline timeline(widget, Family::systemSmall, QString());
        timeline.reload();
        QCOMPARE(timeline.requestCount(), 1);
        QVERIFY(timeline.nextReload().isValid());
        // The reload timer must fire on its own, with no marker or explicit call.
        QTRY_COMPARE_WITH_TIMEOUT(timeline.requestCount(), 2, 10000);
        QVERIFY(!timeline.nextReload().isValid()); // "never": only the app can ask now
    }

    void showsLaterEntriesWhenTheirTimeComes()
    {
        ScriptedWidget widget;
        // Two entries, 0 and 200 ms after the request, and no reload.
        widget.steps = { { { 0, 200 }, ReloadPolicy::never, 0 } };
        WidgetTimeline timeline(widget, Family::systemSmall, QString());
        timeline.reload();
        // The entry now due is the one dated at the request.
        const Entry *first = timeline.currentEntry();
        QVERIFY(first);
        QSignalSpy changed(&timeline, &WidgetTimeline::changed);
        // Moving on to the later entry takes no new request but must emit changed.
        QTRY_VERIFY_WITH_TIMEOUT(timeline.currentEntry() != first && !changed.isEmpty(), 10000);
        QCOMPARE(timeline.requestCount(), 1);
    }

    void noticesTheMarkerBeingWritten()
    {
        // The shared folder does not exist yet when the host starts.
        ReloadMarkerWatcher watcher(markerPath());
        QSignalSpy reload(&watcher, &ReloadMarkerWatcher::reloadRequested);
        // The folder is made only after the watcher has started on the missing path.
        QVERIFY(QDir().mkpath(QFileInfo(markerPath()).absolutePath()));
        QVERIFY(writeFile(markerPath(), "1"));
        QVERIFY(reload.wait(10000));

        // Rewritten in place.
        reload.clear();
        QVERIFY(writeFile(markerPath(), "2"));
        QVERIFY(reload.wait(10000));

        // Replaced by a rename, the way an atomic write does it.
        reload.clear();
        const QString scratch = markerPath() + QStringLiteral(".new");
        QVERIFY(writeFile(scratch, "3"));
        // rename replaces the watched file with a new one, which the watcher must notice as well
        // as writes in place.
        QVERIFY(::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(markerPath()).constData())
            == 0);
        QVERIFY(reload.wait(10000));
    }

    void commandLineRendersAPng()
    {
        const QString out = qEnvironmentVariable("HOME") + QStringLiteral("/medium.png");
        QProcess host;
        // --preview and a fixed --now make the texts the same on every run.
        host.start(QStringLiteral(TIVANEL_WIDGET_HOST_FILE),
            { QStringLiteral("--render"), QStringLiteral("medium"), out, QStringLiteral("--preview"),
                QStringLiteral("--now"), QStringLiteral("2024-05-14T09:30:00"), QStringLiteral("--texts") });
        QVERIFY(host.waitForFinished(60000));
        QCOMPARE(host.exitCode(), 0);
        // SkipEmptyParts drops the empty piece after the final newline.
        QCOMPARE(QString::fromUtf8(host.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
            (QStringList { "Tivanel", "116", "mg/dL", "In range", "Time in range 100%" }));
        QImage image(out);
        QCOMPARE(image.size(), QSize(728, 340));

        QProcess wrong;
        // "large" is not a family the host accepts, so it must exit with code 1.
        wrong.start(QStringLiteral(TIVANEL_WIDGET_HOST_FILE),
            { QStringLiteral("--render"), QStringLiteral("large"), out });
        QVERIFY(wrong.waitForFinished(60000));
        QCOMPARE(wrong.exitCode(), 1);
    }
};

QTEST_MAIN(TestWidgetHost)
#include "tst_widgethost.moc"
