// The reminders sheet as a person uses it from the keyboard alone, in the real main tabs: add a
// reminder, change its time, switch it off, open it again and delete it, and meet the alert when
// the permission is refused.

#include "recordingnotificationsettings.h"
#include "screenfixture.h"

#include <QTest>

namespace {

using Feedback = Haptics::Feedback;

} // namespace

class TestRemindersScreen : public QObject
{
    Q_OBJECT

private:
    RecordingNotificationSettings m_desktopSettings;
    ScreenFixture m_f;
    QQuickItem *m_main = nullptr;

    QObject *controller() const { return m_main->property("controller").value<QObject *>(); }
    QQuickItem *sheet() const
    {
        auto *host = m_main->findChild<QQuickItem *>(QStringLiteral("remindersSheet"));
        return host ? host->property("content").value<QQuickItem *>() : nullptr;
    }
    QQuickItem *editorSheet() const
    {
        QQuickItem *view = sheet();
        return view ? view->property("editorSheet").value<QQuickItem *>() : nullptr;
    }
    QString focusName() const
    {
        QQuickItem *item = m_f.window->activeFocusItem();
        return item ? item->objectName() : QString();
    }

    void key(Qt::Key k) { QTest::keyClick(m_f.window.get(), k); }

    // Tabs forward until the control named `name` has focus; false after a whole round without it.
    bool tabTo(const QString &name)
    {
        for (int i = 0; i < 40; ++i) {
            if (focusName() == name)
                return true;
            key(Qt::Key_Tab);
        }
        return focusName() == name;
    }

    void openSheet()
    {
        controller()->setProperty("showRemindersDemo", true);
        QVERIFY(QTest::qWaitFor(
            [&] { return sheet() && sheet()->mapToItem(m_main, QPointF(0, 0)).y() <= 12.5; }));
    }

    void closeSheet()
    {
        controller()->setProperty("showRemindersDemo", false);
        QVERIFY(QTest::qWaitFor([&] { return !sheet(); }));
    }

private slots:
    void initTestCase()
    {
        ScreenFixture::setUpQuick();
        m_f.services.settings.setHasCompletedOnboarding(true);
        AppContext::Services s = m_f.services.contextServices(&m_f.health);
        s.notificationSettings = &m_desktopSettings;
        m_f.start(s);
        m_main = m_f.show(ScreenFixture::mainTabs);
        QVERIFY2(m_main, qPrintable(m_f.error));
        m_f.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_f.window.get()));
    }

    void cleanupTestCase() { m_f.tearDown(m_main); }

    void cleanup()
    {
        if (sheet())
            closeSheet();
        m_f.services.notifications.grant = true;
        m_f.services.settings.setReminders({});
        m_f.services.haptics.played.clear();
    }

    void addChangeSwitchOffAndDeleteByKeyboard()
    {
        openSheet();
        QVERIFY(findItem(sheet(), QStringLiteral("remindersEmpty"))->isVisible());

        // Add: the empty state's button, then the editor at 8:00 every day.
        QVERIFY(tabTo(QStringLiteral("emptyStateButton")));
        key(Qt::Key_Space);
        QVERIFY(QTest::qWaitFor([&] { return editorSheet() != nullptr; }));
        QTRY_COMPARE(focusName(), QStringLiteral("hourWheel"));
        // One hour later on the wheel, then save.
        key(Qt::Key_Down);
        QVERIFY(tabTo(QStringLiteral("saveButton")));
        key(Qt::Key_Return);
        QTRY_VERIFY(!editorSheet());
        QCOMPARE(m_f.services.settings.reminders().size(), 1);
        const Reminder saved = m_f.services.settings.reminders().at(0);
        QCOMPARE(saved.hour, 9);
        QCOMPARE(saved.minute, 0);
        QCOMPARE(saved.label, QStringLiteral("Glucose check"));
        QCOMPARE(m_f.services.notifications.pendingRequests().size(), 7);

        // The row as drawn.
        QQuickItem *row = findItem(sheet(), QStringLiteral("reminderRow"));
        QVERIFY(row);
        auto *time = findItem(row, QStringLiteral("timeText"));
        QCOMPARE(time->property("text").toString(), QStringLiteral("9:00\u202FAM"));
        QCOMPARE(findItem(row, QStringLiteral("daysText"))->property("text").toString(),
            QStringLiteral("· Every day"));
        QCOMPARE(time->property("color").value<QColor>(), m_f.theme->textPrimary());

        // Switch it off: greyed, and nothing pending.
        QVERIFY(tabTo(QStringLiteral("reminderSwitch")));
        key(Qt::Key_Space);
        QTRY_VERIFY(!m_f.services.settings.reminders().at(0).isEnabled);
        QVERIFY(m_f.services.notifications.pendingRequests().isEmpty());
        QTRY_COMPARE(time->property("color").value<QColor>(), m_f.theme->textTertiary());
        QCOMPARE(focusName(), QStringLiteral("reminderSwitch")); // the row kept its switch

        // Open it again: Escape leaves the editor and only the editor.
        QVERIFY(tabTo(QStringLiteral("reminderButton")));
        key(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return editorSheet() != nullptr; }));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!editorSheet());
        QVERIFY(sheet());
        QTRY_COMPARE(focusName(), QStringLiteral("reminderButton"));

        // And delete it.
        key(Qt::Key_Return);
        QVERIFY(QTest::qWaitFor([&] { return editorSheet() != nullptr; }));
        QVERIFY(tabTo(QStringLiteral("deleteButton")));
        key(Qt::Key_Return);
        QTRY_VERIFY(!editorSheet());
        QVERIFY(m_f.services.settings.reminders().isEmpty());
        QTRY_VERIFY(findItem(sheet(), QStringLiteral("remindersEmpty"))->isVisible());

        // Success on save, selection on the switch, rigid on delete (the save button's light
        // impact is the shared button's own).
        QList<Feedback> played = m_f.services.haptics.played;
        played.removeAll(Feedback::LightImpact);
        QCOMPARE(played, (QList<Feedback> { Feedback::Success, Feedback::Selection, Feedback::RigidImpact }));

        // Done closes the sheet.
        QVERIFY(tabTo(QStringLiteral("leadingAction")));
        key(Qt::Key_Return);
        QTRY_VERIFY(!controller()->property("showRemindersDemo").toBool());
    }

    void weekdayChipsAndLabelByKeyboard()
    {
        openSheet();
        QVERIFY(tabTo(QStringLiteral("emptyStateButton")));
        key(Qt::Key_Space);
        QVERIFY(QTest::qWaitFor([&] { return editorSheet() != nullptr; }));
        QQuickItem *editor = editorSheet();
        // Monday to Friday off leaves the weekend.
        for (int day = 2; day <= 6; ++day) {
            QVERIFY(tabTo(QStringLiteral("dayChip%1").arg(day)));
            key(Qt::Key_Space);
        }
        QCOMPARE(findItem(editor, QStringLiteral("summaryText"))->property("text").toString(),
            QStringLiteral("Sun Sat"));
        QVERIFY(findItem(editor, QStringLiteral("dayChip1"))->property("selected").toBool());
        QVERIFY(!findItem(editor, QStringLiteral("dayChip2"))->property("selected").toBool());
        // A new label, saved with Enter in the field.
        QVERIFY(tabTo(QStringLiteral("labelField")));
        QTest::keyClick(m_f.window.get(), Qt::Key_A, Qt::ControlModifier);
        for (char c : QByteArrayLiteral("Weekend"))
            QTest::keyClick(m_f.window.get(), c);
        key(Qt::Key_Return);
        QTRY_VERIFY(!editorSheet());
        QCOMPARE(m_f.services.settings.reminders().size(), 1);
        QCOMPARE(m_f.services.settings.reminders().at(0).weekdays, (QSet<int> { 1, 7 }));
        QCOMPARE(m_f.services.settings.reminders().at(0).label, QStringLiteral("Weekend"));
        QCOMPARE(m_f.services.notifications.pendingRequests().size(), 2);
    }

    void refusedPermissionShowsTheAlert()
    {
        m_f.services.notifications.grant = false;
        openSheet();
        auto *alert = sheet()->property("deniedAlertDialog").value<QObject *>();
        QVERIFY(alert);
        for (int time = 0; time < 2; ++time) {
            QVERIFY(tabTo(QStringLiteral("emptyStateButton")));
            key(Qt::Key_Space);
            QTRY_VERIFY(alert->property("opened").toBool());
            QVERIFY(!editorSheet());
            // Escape is Cancel: the alert goes, the sheet stays, nothing opens.
            key(Qt::Key_Escape);
            QTRY_VERIFY(!alert->property("visible").toBool());
            QVERIFY(sheet());
            QCOMPARE(m_desktopSettings.opened, 0);
        }
        // "Open Settings" opens the desktop's notification settings.
        QVERIFY(tabTo(QStringLiteral("emptyStateButton")));
        key(Qt::Key_Space);
        QTRY_VERIFY(alert->property("opened").toBool());
        QTRY_COMPARE(focusName(), QStringLiteral("alertAction1"));
        key(Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("alertAction0"));
        key(Qt::Key_Return);
        QTRY_VERIFY(!alert->property("visible").toBool());
        QCOMPARE(m_desktopSettings.opened, 1);
        QVERIFY(m_f.services.settings.reminders().isEmpty());
    }
};

QTEST_MAIN(TestRemindersScreen)
#include "tst_remindersscreen.moc"
