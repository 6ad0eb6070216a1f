// Back up and Restore as drawn in the main tabs and driven from the keyboard, with a test double of
// the desktop portal on a private session bus: the Data rows with the last automatic backup under
// them, the restore sheet beside what is here, a merge, and a refused file with only "Close".
// Light and dark; with TIVANEL_SCREENS_DIR set, the states are also written there as PNGs.

#include "app/qmlmodules.h"
#include "backupprofile.h"
#include "desktopdoubles.h"
#include "fixedappearance.h"
#include "platform/fonts.h"
#include "privatebus.h"
#include "readings.h"
#include "screenfixture.h"
#include "ui/appqml.h"
#include "ui/theme.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

namespace {

const QTimeZone newYork("America/New_York");
// An afternoon clock; initTestCase plants an automatic backup at 9:14 on the same day, so the Data
// rows read "today".
const QDateTime now(QDate(2024, 3, 12), QTime(14, 41), newYork);

} // namespace

// Every test function shares one profile, portal, window and engine built in initTestCase, so each
// one sees the state left by the ones before it: the keyboard test's merge raises the readings
// from 12 to 42.
class TestBackupScreen : public QObject
{
    Q_OBJECT

private:
    PrivateBus m_bus;
    // One portal double serves the whole run; each test sets its answer and chosenPath before it
    // triggers a dialog.
    FakeFilePortal m_portal;
    std::unique_ptr<BackupProfile> m_profile;
    std::unique_ptr<QTemporaryDir> m_files;
    QString m_backup; // another profile's backup: 30 readings of its own, 2 also here
    // Starts light; looks switches it for each data row, and the keyboard test sets it back to
    // light.
    FixedAppearance m_appearance { false };
    std::unique_ptr<AppContext> m_context;
    std::unique_ptr<Theme> m_theme;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Created by the component without a parent object, so cleanupTestCase deletes it explicitly.
    QQuickItem *m_main = nullptr;

    // These helpers read MainTabView's properties on each call, so they follow the current tab and
    // sheet; item() searches only the current tab's content.
    QObject *controller() const { return m_main->property("controller").value<QObject *>(); }
    QQuickItem *view() const { return m_main->property("tabContent").value<QQuickItem *>(); }
    QQuickItem *item(const char *name) const { return findItem(view(), QLatin1String(name)); }
    QQuickItem *sheetHost() const { return findItem(m_main, QStringLiteral("restoreSheet")); }
    // Null while the host shows no content, so tests poll it with QTRY_VERIFY before reading its
    // model.
    QQuickItem *sheet() const { return sheetHost()->property("content").value<QQuickItem *>(); }
    QQuickItem *inSheet(const char *name) const { return findItem(sheet(), QLatin1String(name)); }
    QString focused() const
    {
        // An empty name when nothing has active focus; tabTo records these too.
        return m_window->activeFocusItem() ? m_window->activeFocusItem()->objectName() : QString();
    }

    bool settle() { return settleWindow(m_window.get()); }

    // The grab is always checked, but an image is saved only when the variable names a folder,
    // which is created as needed.
    void shoot(const QString &name)
    {
        const QImage image = m_window->grabWindow();
        QVERIFY(!image.isNull());
        const QString dir = qEnvironmentVariable("TIVANEL_SCREENS_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QVERIFY(image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
        }
    }

    void showSettings()
    {
        // Selecting tab 0 and then tab 3 leaves the Settings tab current whatever was shown
        // before; the checks below require tab 3's content to be settingsView.
        QMetaObject::invokeMethod(controller(), "selectTab", Q_ARG(int, 0));
        QMetaObject::invokeMethod(controller(), "selectTab", Q_ARG(int, 3));
        QVERIFY(view());
        QCOMPARE(view()->objectName(), QStringLiteral("settingsView"));
    }

    // Tab from where focus is until `name` has it; false when a round of the chain passes it by.
    bool tabTo(const QString &name)
    {
        // Forty presses bound the search; every name that is passed is kept, so a failure logs the
        // whole chain it went through.
        QStringList passed;
        for (int i = 0; i < 40; ++i) {
            if (focused() == name)
                return true;
            passed.append(focused());
            QTest::keyClick(m_window.get(), Qt::Key_Tab);
        }
        qWarning() << "Tab passed" << passed;
        return focused() == name;
    }

private slots:
    // The bus comes up first, and its address is exported before the portal or any app code makes
    // D-Bus calls, so both use the private bus; the style and fonts are set before any QML is
    // created.
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_bus.start(&error), qPrintable(error));
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
        QVERIFY(m_portal.start(m_bus.address()));
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        Fonts::load();

        m_profile = std::make_unique<BackupProfile>(now);
        BackupProfile &p = *m_profile;
        p.settings.setHasCompletedOnboarding(true);
        QList<GlucoseReading> mine;
        for (int i = 0; i < 12; ++i)
            mine.append(makeReading(95 + 3 * i, now.addSecs(-5400LL * i)));
        QVERIFY(p.readings.insert(mine));
        // This morning's automatic backup.
        QVERIFY(p.automaticBackup(QDateTime(now.date(), QTime(9, 14), newYork)));

        m_files = scratchDir(QStringLiteral("files"));
        {
            // The other profile's clock is two days earlier, so its backup reads "Made" at 2:41 PM
            // on that day, the date in the file's name. The block scope removes the other profile
            // and its files, so only the backup file remains.
            BackupProfile other(now.addDays(-2));
            // Sharing the two newest readings gives 2 in both and leaves 10 only here; the 30
            // others start 20 days back at two-hour steps and never meet this profile's readings.
            QList<GlucoseReading> theirs { mine.at(0), mine.at(1) };
            for (int i = 0; i < 30; ++i)
                theirs.append(makeReading(110 + i, now.addDays(-20).addSecs(7200LL * i)));
            QVERIFY(other.store->insert(theirs));
            // The only setting changed, so "Diabetes type" is the one difference the sheet lists.
            other.settings.setDiabetesType(DiabetesType::type1);
            m_backup = m_files->filePath(QStringLiteral("Tivanel-Backup-2024-03-10.tivanel"));
            QVERIFY(
                Backup::write(m_backup, { other.readingsPath, other.settingsPath }, other.calendar.now()));
        }

        // The context and theme are registered as singletons before the engine compiles
        // MainTabView, so the QML finds them when it is created.
        m_context = std::make_unique<AppContext>(p.services());
        m_theme = std::make_unique<Theme>(&p.settings, &m_appearance);
        registerAppSingletons(m_context.get(), m_theme.get());
        m_engine = std::make_unique<QQmlEngine>();
        addTivanelImportPath(*m_engine);
        QQmlComponent component(m_engine.get());
        // Inline QML with an empty URL; the window below takes the same 390 × 844 size.
        component.setData(
            "import QtQuick\nimport Tivanel.App\nMainTabView { width: 390; height: 844 }", QUrl());
        m_main = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(m_main, qPrintable(component.errorString()));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(390, 844);
        m_window->setColor(Qt::black);
        // Only a visual parent, so the window does not own it.
        m_main->setParentItem(m_window->contentItem());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanupTestCase()
    {
        // The QML item goes before the window that shows it and the engine that made it; the
        // portal is stopped last.
        delete m_main;
        m_window.reset();
        m_engine.reset();
        m_portal.stop();
    }

    // The Data rows with the morning's backup under them, and the sheet for another profile's
    // backup: 30 readings to add, 10 only here, 2 in both, the diabetes type that differs.
    void looks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void looks()
    {
        QFETCH(bool, dark);
        m_appearance.setPrefersDark(dark);
        const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        showSettings();
        // Polled because the last-backup line is filled in only after the folder has been read.
        QTRY_COMPARE(item("lastBackup")->property("text").toString(),
            QStringLiteral("Last backup: today, 9:14\u202FAM"));
        QVERIFY(item("backupNote")->property("text").toString().contains("“Back up…” puts a copy elsewhere"));
        QCOMPARE(item("backupRow")->property("text").toString(), QString::fromUtf8("Back up…"));
        QCOMPARE(item("restoreRow")->property("text").toString(), QString::fromUtf8("Restore…"));
        // The Data group at the top of the screen.
        QQuickItem *report = item("reportRow");
        auto *content = view()->property("contentItem").value<QQuickItem *>();
        // Scrolls so the report row sits 40 px below the top of the view, which brings the Data
        // group into the shot.
        view()->setProperty("contentY", report->mapToItem(content, QPointF(0, 0)).y() - 40);
        QVERIFY(settle());
        shoot(QStringLiteral("settings-backup") + suffix);

        // Setting restorePath opens the sheet on that file, and an empty path closes it; the count
        // of 12 afterwards shows that opening and closing merges nothing.
        m_main->setProperty("restorePath", m_backup);
        QTRY_VERIFY(sheet());
        QObject *model = sheet()->property("model").value<QObject *>();
        // State is read through QObject properties, so it is compared as a plain int.
        QTRY_COMPARE(model->property("state").toInt(), 2); // Ready
        QCOMPARE(inSheet("onlyInBackup")->property("value").toString(), "30");
        QCOMPARE(inSheet("onlyHere")->property("value").toString(), "10");
        QCOMPARE(inSheet("inBoth")->property("value").toString(), "2");
        QCOMPARE(inSheet("settingsDiffer")->property("value").toString(), "Diabetes type");
        QCOMPARE(inSheet("restoreMade")->property("text").toString(),
            QStringLiteral("Made Mar 10, 2024, 2:41\u202FPM"));
        QVERIFY(settle());
        shoot(QStringLiteral("restore-sheet") + suffix);
        m_main->setProperty("restorePath", QString());
        QTRY_VERIFY(!sheetHost()->isVisible());
        QCOMPARE(m_profile->readings.count(), 12);
    }

    // Enter on "Back up…" writes the file the portal was told, and the line under the rows says
    // where; Enter on "Restore…" opens the sheet on the file chosen, Space takes its settings
    // too, Enter merges, and Enter on "Done" goes back to the row.
    void backUpAndRestoreFromTheKeyboard()
    {
        m_appearance.setPrefersDark(false);
        showSettings();
        QVERIFY(settle());
        // The portal now returns chosenPath, which sits in m_files beside the other profile's
        // backup.
        m_portal.answer = FakeFilePortal::Answer::Choose;
        m_portal.chosenPath = m_files->filePath(QStringLiteral("Tivanel-Backup-2024-03-12.tivanel"));
        // Focus is put into the view first, so Tab walks the settings rows.
        view()->forceActiveFocus();
        QVERIFY(tabTo(QStringLiteral("backupRow")));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_VERIFY(!item("backupStatus")->property("text").toString().isEmpty());
        QCOMPARE(item("backupStatus")->property("text").toString(),
            QStringLiteral("Backed up to ~%1.").arg(m_portal.chosenPath.mid(QDir::homePath().size())));
        // Still 12, since looks merged nothing.
        QCOMPARE(Backup::inspect(m_portal.chosenPath)->readings, 12);
        QCOMPARE(m_portal.suggestedName, "Tivanel-Backup-2024-03-12.tivanel");

        // The same portal now answers the Open dialog with the other profile's backup.
        m_portal.chosenPath = m_backup;
        QVERIFY(tabTo(QStringLiteral("restoreRow")));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_VERIFY(sheet());
        QObject *model = sheet()->property("model").value<QObject *>();
        QTRY_COMPARE(model->property("state").toInt(), 2); // Ready
        // Tab only once the sheet has slid fully in and its rows are laid out.
        QTRY_COMPARE(sheetHost()->property("presentation").toReal(), 1.0);
        QVERIFY(settle());
        // A Ready sheet gives focus to Merge on its own; the switch is reached from there by Tab.
        QTRY_COMPARE(focused(), QStringLiteral("mergeButton"));
        QVERIFY(tabTo(QStringLiteral("withSettingsSwitch")));
        QTest::keyClick(m_window.get(), Qt::Key_Space);
        QTRY_VERIFY(model->property("withSettings").toBool());
        QVERIFY(tabTo(QStringLiteral("mergeButton")));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_COMPARE(model->property("state").toInt(), 5); // Merged
        // 12 + 30 = 42; the two shared readings are not added again.
        QCOMPARE(m_profile->readings.count(), 42);
        QCOMPARE(m_profile->settings.diabetesType(), DiabetesType::type1);
        QCOMPARE(inSheet("restoreResult")->property("text").toString(),
            "Added 30 readings. 2 were already here. Took its settings and added 0 reminders.");
        // After the merge, focus moves to the close button, and closing hands focus back to the
        // row that opened the sheet.
        QTRY_COMPARE(focused(), QStringLiteral("closeButton"));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_VERIFY(!sheetHost()->isVisible());
        QTRY_COMPARE(focused(), QStringLiteral("restoreRow"));
    }

    // A file that is not a backup: its cause and "Close" only; Escape closes; nothing changes.
    void aRefusedFileOffersOnlyClose()
    {
        showSettings();
        QVERIFY(settle());
        // The backup extension is kept, so the file must be refused for its contents, not its
        // name.
        const QString notes = m_files->filePath(QStringLiteral("notes.tivanel"));
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("my notes\n").repeated(100));
        file.close();
        m_portal.chosenPath = notes;
        // Captured rather than fixed, because an earlier test may already have merged readings in.
        const int before = m_profile->readings.count();
        view()->forceActiveFocus();
        QVERIFY(tabTo(QStringLiteral("restoreRow")));
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_VERIFY(sheet());
        QObject *model = sheet()->property("model").value<QObject *>();
        QTRY_COMPARE(model->property("state").toInt(), 3); // Refused
        QVERIFY(settle());
        QVERIFY(inSheet("restoreProblem")->isVisible());
        QVERIFY(inSheet("restoreProblem")->property("text").toString().contains("not a Tivanel backup"));
        QVERIFY(inSheet("closeButton")->isVisible());
        // The name doubles as the failure message, so a visible control is named in the log.
        for (const char *name : { "mergeButton", "cancelButton", "withSettingsSwitch", "leadingAction" })
            QVERIFY2(!inSheet(name)->isVisible(), name);
        QTRY_COMPARE(focused(), QStringLiteral("closeButton"));
        QVERIFY(settle());
        shoot(QStringLiteral("restore-refused-light"));
        // Escape closes the sheet with no button, and the count check after it shows nothing was
        // merged.
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!sheetHost()->isVisible());
        QCOMPARE(m_profile->readings.count(), before);
    }
};

QTEST_MAIN(TestBackupScreen)
#include "tst_backupscreen.moc"
