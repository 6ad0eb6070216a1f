// The reminders sheet and its editor as models: the list the rows show, the add action behind the
// permission, the editor's copy, and what each action leaves in the settings, the pending
// notifications and the haptics.

#include "data/appsettings.h"
#include "privatebus.h"
#include "recordingnotificationsettings.h"
#include "reminders/remindereditormodel.h"
#include "reminders/reminderscheduler.h"
#include "reminders/remindersmodel.h"
#include "testservices.h"

#include <QAbstractItemModelTester>
#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>

namespace {

using Feedback = Haptics::Feedback;

// Every fixture and calendar uses this zone, so clock times and weekdays are judged the same way
// throughout.
const QTimeZone newYork("America/New_York");

// Builds a reminder from scratch with a fresh random uuid, so reminders made here never share an
// id; an empty weekday set means every day.
Reminder reminder(const char *label, int hour, int minute, QSet<int> weekdays = {}, bool enabled = true)
{
    Reminder r;
    r.id = QUuid::createUuid();
    r.hour = hour;
    r.minute = minute;
    r.weekdays = std::move(weekdays);
    r.isEnabled = enabled;
    r.label = QString::fromUtf8(label);
    return r;
}

// ICU's US clock times put a narrow no-break space before AM and PM.
QString us(const char *text)
{
    QString t = QString::fromUtf8(text);
    t.replace(QStringLiteral(" AM"), QStringLiteral("\u202FAM"))
        .replace(QStringLiteral(" PM"), QStringLiteral("\u202FPM"));
    return t;
}

// Sorted so that comparisons ignore the order in which the center keeps requests.
QStringList pendingIdentifiers(const NotificationCenter &center)
{
    QStringList ids;
    for (const NotificationRequest &r : center.pendingRequests())
        ids.append(r.identifier);
    ids.sort();
    return ids;
}

// Expected identifiers in the scheduler's format of id text, dash and day number, sorted to match
// pendingIdentifiers.
QStringList identifiersFor(const Reminder &r, const QList<int> &days)
{
    QStringList ids;
    for (int d : days)
        ids.append(reminderIdText(r.id) + QLatin1Char('-') + QString::number(d));
    ids.sort();
    return ids;
}

// The services, a context over them and the sheet's model, as the sheet builds it.
struct Fixture : TestServices {
    // Pins the clock to a fixed afternoon moment in the zone above, with en_US as the default
    // locale, so time and day texts are predictable.
    explicit Fixture(const QString &locale = QStringLiteral("en_US"))
        : TestServices(QDateTime(QDate(2024, 3, 12), QTime(14, 41), newYork), locale)
    {
        AppContext::Services s = contextServices();
        // The recording double stands in for the desktop notification settings page, so tests can
        // count how often it is opened.
        s.notificationSettings = &desktopSettings;
        context = std::make_unique<AppContext>(s);
        model = std::make_unique<RemindersModel>();
        // The tester checks every row, signal and index the model emits against
        // QAbstractItemModel's rules, and fails the running test on any breach.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The context is set between classBegin and componentComplete, the order a QML engine uses
        // when it applies declared properties.
        model->classBegin();
        model->setContext(context.get());
        model->componentComplete();
    }

    // Shorthand for reading one role of one row through the model's public data API.
    [[nodiscard]] QVariant row(int r, RemindersModel::Role role) const
    {
        return model->data(model->index(r), role);
    }

    // Members are destroyed in reverse order, so the tester goes before the model, the model
    // before the context it uses, and the context before the settings double it points at.
    RecordingNotificationSettings desktopSettings;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<RemindersModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

// Just enough of a notification server to answer the permission question on the private bus.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public slots:
    // Exported through ExportAllSlots below; this fixed one-item reply is all this server answers.
    QStringList GetCapabilities() { return { QStringLiteral("body") }; }
};

class TestRemindersModel : public QObject
{
    Q_OBJECT

private slots:
    void emptyThenFirstReminder()
    {
        Fixture f;
        QVERIFY(f.model->isEmpty());
        QCOMPARE(f.model->rowCount(), 0);
        QVERIFY(!f.model->editor());

        // add asks for the notification permission first; here it is granted, so the editor opens
        // at once and no denied alert is raised.
        f.model->add();
        ReminderEditorModel *editor = f.model->editor();
        QVERIFY(editor);
        QVERIFY(!f.model->deniedAlert());
        // The add action's reminder: 8:00, every day, on, "Glucose check", not yet in the list.
        QCOMPARE(editor->reminder().hour, 8);
        QCOMPARE(editor->reminder().minute, 0);
        QVERIFY(editor->reminder().weekdays.isEmpty());
        QVERIFY(editor->reminder().isEnabled);
        QCOMPARE(editor->label(), QStringLiteral("Glucose check"));
        QVERIFY(!editor->reminder().id.isNull());
        QCOMPARE(editor->timeText(), us("8:00 AM"));
        QCOMPARE(editor->summaryText(), QStringLiteral("Every day"));
        // An empty weekday set shows all seven chips as selected.
        QCOMPARE(editor->selectedDays(), QVariantList(7, true));
        QVERIFY(f.settings.reminders().isEmpty());
        QVERIFY(f.notifications.pendingRequests().isEmpty());

        const Reminder made = editor->reminder();
        QSignalSpy isEmpty(f.model.get(), &RemindersModel::isEmptyChanged);
        // Saving stores the reminder, closes the editor, schedules seven requests and plays
        // Success; isEmptyChanged fires exactly once.
        editor->save();
        QVERIFY(!f.model->editor());
        QCOMPARE(isEmpty.size(), 1);
        QCOMPARE(f.settings.reminders(), QList<Reminder> { made });
        QCOMPARE(f.model->rowCount(), 1);
        QCOMPARE(f.row(0, RemindersModel::TimeTextRole).toString(), us("8:00 AM"));
        QCOMPARE(f.row(0, RemindersModel::LabelRole).toString(), QStringLiteral("Glucose check"));
        // The days text begins with a middle dot that separates it from the label in the row.
        QCOMPARE(f.row(0, RemindersModel::DaysTextRole).toString(), QStringLiteral("· Every day"));
        QCOMPARE(f.row(0, RemindersModel::IsEnabledRole).toBool(), true);
        QCOMPARE(f.row(0, RemindersModel::IdRole).toString(), reminderIdText(made.id));
        QCOMPARE(
            f.row(0, RemindersModel::AccessibleNameRole).toString(), us("8:00 AM, Glucose check, Every day"));
        QCOMPARE(pendingIdentifiers(f.notifications), identifiersFor(made, { 1, 2, 3, 4, 5, 6, 7 }));
        QCOMPARE(f.haptics.played, QList<Feedback> { Feedback::Success });
    }

    void deniedShowsTheAlertEveryTime()
    {
        Fixture f;
        f.notifications.grant = false;
        QSignalSpy editorSpy(f.model.get(), &RemindersModel::editorChanged);
        // Three taps check that the alert is raised afresh on every denial, not only on the first
        // one.
        for (int tap = 0; tap < 3; ++tap) {
            QSignalSpy alert(f.model.get(), &RemindersModel::deniedAlertChanged);
            f.model->add();
            QVERIFY(f.model->deniedAlert());
            QCOMPARE(alert.size(), 1);
            // "Cancel" on even taps, "Open Settings" on odd ones: both close the alert.
            f.model->answerAlert(tap % 2 == 1);
            QVERIFY(!f.model->deniedAlert());
        }
        // Only tap 1 answered Open Settings, so the settings page was opened exactly once.
        QCOMPARE(f.desktopSettings.opened, 1);
        QVERIFY(!f.model->editor());
        QCOMPARE(editorSpy.size(), 0);
        QVERIFY(f.settings.reminders().isEmpty());
        QVERIFY(f.haptics.played.isEmpty());
    }

    // The context here has no notification settings page, yet answering Open Settings must still
    // close the alert.
    void openSettingsWithoutADesktopPageDoesNothing()
    {
        Fixture f;
        AppContext::Services s = f.contextServices(); // no notification settings
        AppContext bare(s);
        f.model->setContext(&bare);
        f.notifications.grant = false;
        f.model->add();
        QVERIFY(f.model->deniedAlert());
        f.model->answerAlert(true);
        QVERIFY(!f.model->deniedAlert());
    }

    void editKeepsPositionAndIdAndMovesTheNotifications()
    {
        Fixture f;
        const Reminder first = reminder("Fasting check", 7, 30);
        const Reminder second = reminder("After lunch", 13, 0, { 2, 3, 4, 5, 6 });
        const Reminder third = reminder("Bedtime", 22, 30, {}, false);
        f.settings.setReminders({ first, second, third });
        QCOMPARE(f.model->rowCount(), 3);
        QSignalSpy reset(f.model.get(), &QAbstractItemModel::modelReset);

        // The row is found by its id text; the editor works on a copy, which the check below
        // confirms by looking at the stored list before Save.
        f.model->edit(reminderIdText(second.id));
        ReminderEditorModel *editor = f.model->editor();
        QVERIFY(editor);
        QCOMPARE(editor->reminder(), second);
        QCOMPARE(editor->timeText(), us("1:00 PM"));
        // 2:45 PM on the 12-hour wheels: hour "2", minute "45", PM.
        editor->setTimeFromWheels(2, 45, 1);
        QCOMPARE(editor->timeText(), us("2:45 PM"));
        // Nothing is stored before Save.
        QCOMPARE(f.settings.reminders().at(1), second);
        editor->save();

        const QList<Reminder> list = f.settings.reminders();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0), first);
        QCOMPARE(list.at(1).id, second.id);
        QCOMPARE(list.at(1).hour, 14);
        QCOMPARE(list.at(1).minute, 45);
        QCOMPARE(list.at(1).weekdays, second.weekdays);
        QCOMPARE(list.at(2), third);
        QCOMPARE(f.row(1, RemindersModel::TimeTextRole).toString(), us("2:45 PM"));
        QCOMPARE(f.row(1, RemindersModel::DaysTextRole).toString(), QStringLiteral("· Mon Tue Wed Thu Fri"));
        // Save updates the existing row in place instead of resetting the model, so the list's
        // delegates survive.
        QCOMPARE(reset.size(), 0); // the rows keep their delegates

        // The weekday requests now stand at the new time; the disabled reminder has none.
        QStringList expected
            = identifiersFor(first, { 1, 2, 3, 4, 5, 6, 7 }) + identifiersFor(second, { 2, 3, 4, 5, 6 });
        expected.sort();
        QCOMPARE(pendingIdentifiers(f.notifications), expected);
        for (const NotificationRequest &r : f.notifications.pendingRequests()) {
            if (r.identifier.startsWith(reminderIdText(second.id))) {
                QCOMPARE(r.hour, 14);
                QCOMPARE(r.minute, 45);
            }
        }
    }

    void cancelChangesNothing()
    {
        Fixture f;
        const Reminder stored = reminder("After lunch", 13, 0, { 2, 4 });
        f.settings.setReminders({ stored });
        const QList<NotificationRequest> pending = f.notifications.pendingRequests();
        // remindersAssigned fires on each write of the list, so a count of zero proves that cancel
        // stored nothing.
        QSignalSpy assigned(&f.settings, &AppSettings::remindersAssigned);

        f.model->edit(reminderIdText(stored.id));
        ReminderEditorModel *editor = f.model->editor();
        QVERIFY(editor);
        editor->setTimeFromWheels(9, 15, 0);
        // Day 7 was not in {2, 4}, so this tap would add it; together with the new time and label,
        // none of it may survive the cancel.
        editor->toggleDay(7);
        editor->setLabel(QStringLiteral("Changed"));
        editor->cancel();

        QVERIFY(!f.model->editor());
        QCOMPARE(assigned.size(), 0);
        QCOMPARE(f.settings.reminders(), QList<Reminder> { stored });
        // The requests must match field for field, not only by identifier, so the time change was
        // not scheduled either.
        QCOMPARE(f.notifications.pendingRequests(), pending);
        QVERIFY(f.haptics.played.isEmpty());
    }

    void toggleOffAndOn()
    {
        Fixture f;
        const Reminder a = reminder("Fasting check", 7, 30);
        const Reminder b = reminder("Bedtime", 22, 30);
        f.settings.setReminders({ a, b });
        QSignalSpy changed(f.model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(f.model.get(), &QAbstractItemModel::modelReset);

        // Toggling flips isEnabled in the stored list, drops b's seven requests, plays Selection
        // and updates the row through dataChanged rather than a reset.
        f.model->toggle(reminderIdText(b.id));
        QCOMPARE(f.settings.reminders().at(0), a);
        QCOMPARE(f.settings.reminders().at(1).isEnabled, false);
        QCOMPARE(f.row(1, RemindersModel::IsEnabledRole).toBool(), false);
        QCOMPARE(pendingIdentifiers(f.notifications), identifiersFor(a, { 1, 2, 3, 4, 5, 6, 7 }));
        QCOMPARE(f.haptics.played, QList<Feedback> { Feedback::Selection });
        QVERIFY(!changed.isEmpty());
        QCOMPARE(reset.size(), 0);

        f.model->toggle(reminderIdText(b.id));
        // A second toggle restores b exactly, and its seven requests return alongside a's seven.
        QCOMPARE(f.settings.reminders(), (QList<Reminder> { a, b }));
        QStringList both
            = identifiersFor(a, { 1, 2, 3, 4, 5, 6, 7 }) + identifiersFor(b, { 1, 2, 3, 4, 5, 6, 7 });
        both.sort();
        QCOMPARE(pendingIdentifiers(f.notifications), both);
        QCOMPARE(f.haptics.played.size(), 2);
    }

    // Another process (here a second settings object on the same store, which never reloads)
    // changes the list while the editor is open: the editor keeps its edits, and saving replaces
    // only its own reminder in the list as stored then, keeping the other process's changes.
    void openEditorSurvivesChangesElsewhere()
    {
        Fixture f;
        const Reminder a = reminder("Fasting check", 7, 30);
        f.settings.setReminders({ a });
        f.model->edit(reminderIdText(a.id));
        ReminderEditorModel *editor = f.model->editor();
        QVERIFY(editor);
        editor->setLabel(QStringLiteral("Mine"));

        // A second settings object on the same defaults store plays the other process.
        AppSettings elsewhere(f.defaults);
        const Reminder b = reminder("Bedtime", 22, 30);
        QVERIFY(elsewhere.addReminder(b).stored());
        QVERIFY(elsewhere.setReminderEnabled(a.id, false).stored());
        // Without this reload the fixture's settings would still hold the one-reminder list.
        f.settings.reload(); // as the app does when the file changes
        QCOMPARE(f.model->rowCount(), 2);
        // The rows were rebuilt around the open editor, but the very same editor object and its
        // typed label remain.
        QCOMPARE(f.model->editor(), editor);
        QCOMPARE(editor->label(), QStringLiteral("Mine"));

        // The editor's copy of a, with isEnabled still true, replaces the disabled a stored
        // elsewhere, while b added elsewhere stays: the result is {mine, b}.
        editor->save();
        Reminder mine = a;
        mine.label = QStringLiteral("Mine");
        QCOMPARE(f.settings.reminders(), (QList<Reminder> { mine, b }));
        // storedReminders reads the defaults store directly, proving that the merged list was
        // written through and not only held in memory.
        QCOMPARE(storedReminders(f.defaults), (QList<Reminder> { mine, b }));
    }

    void toggleReadsTheListAfresh()
    {
        Fixture f;
        const Reminder a = reminder("Fasting check", 7, 30);
        f.settings.setReminders({ a });
        // Another screen changes the reminder after the row was drawn: the toggle keeps that change.
        Reminder changedElsewhere = a;
        changedElsewhere.label = QStringLiteral("Morning");
        changedElsewhere.hour = 6;
        f.settings.setReminders({ changedElsewhere });
        // Toggle looks the reminder up by id in the current list, so the label and hour set by the
        // second setReminders survive and only isEnabled flips.
        f.model->toggle(reminderIdText(a.id));
        QCOMPARE(f.settings.reminders().at(0).label, QStringLiteral("Morning"));
        QCOMPARE(f.settings.reminders().at(0).hour, 6);
        QCOMPARE(f.settings.reminders().at(0).isEnabled, false);

        // An id no longer in the list: nothing changes, nothing plays.
        f.haptics.played.clear();
        QSignalSpy assigned(&f.settings, &AppSettings::remindersAssigned);
        // A random uuid and text that is not an id both match nothing, so neither stores anything
        // nor plays feedback.
        f.model->toggle(reminderIdText(QUuid::createUuid()));
        f.model->toggle(QStringLiteral("not an id"));
        QCOMPARE(assigned.size(), 0);
        QVERIFY(f.haptics.played.isEmpty());
    }

    void emptyLabel()
    {
        Fixture f;
        // editNew gives an editor on a fresh default reminder, which the rows below show as every
        // day at 8:00.
        f.model->editNew();
        ReminderEditorModel *editor = f.model->editor();
        QVERIFY(editor);
        editor->setLabel(QString());
        editor->save();
        QCOMPARE(f.settings.reminders().size(), 1);
        QCOMPARE(f.settings.reminders().at(0).label, QString());
        // An empty label stays empty in storage and in the row; the accessible name then drops the
        // label part, leaving just the time and the days.
        QCOMPARE(f.row(0, RemindersModel::LabelRole).toString(), QString());
        QCOMPARE(f.row(0, RemindersModel::DaysTextRole).toString(), QStringLiteral("· Every day"));
        QCOMPARE(f.row(0, RemindersModel::AccessibleNameRole).toString(), us("8:00 AM, Every day"));
        const QList<NotificationRequest> pending = f.notifications.pendingRequests();
        // An empty day set gives seven requests, and each one uses the fallback body that applies
        // when the label is empty.
        QCOMPARE(pending.size(), 7);
        for (const NotificationRequest &r : pending)
            QCOMPARE(r.body, QStringLiteral("Log your blood sugar in Tivanel."));
    }

    void deleteSavedAndUnsaved_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved reminder") << true;
        QTest::newRow("new, never saved") << false;
    }

    void deleteSavedAndUnsaved()
    {
        QFETCH(bool, saved);
        Fixture f;
        const Reminder a = reminder("Fasting check", 7, 30);
        const Reminder b = reminder("After lunch", 13, 0, { 2 });
        const Reminder c = reminder("Bedtime", 22, 30);
        f.settings.setReminders({ a, b, c });
        // Clears anything played while the list was set up, so the check below sees only the
        // delete's feedback.
        f.haptics.played.clear();
        QSignalSpy removed(f.model.get(), &QAbstractItemModel::rowsRemoved);

        if (saved)
            f.model->edit(reminderIdText(b.id));
        else
            f.model->editNew();
        QVERIFY(f.model->editor());
        // remove plays RigidImpact in both cases; only a saved reminder is taken out of the list,
        // with one rowsRemoved signal, while an unsaved one leaves all three rows.
        f.model->editor()->remove();

        QVERIFY(!f.model->editor());
        QCOMPARE(f.haptics.played, QList<Feedback> { Feedback::RigidImpact });
        const QList<Reminder> expected = saved ? QList<Reminder> { a, c } : QList<Reminder> { a, b, c };
        QCOMPARE(f.settings.reminders(), expected);
        QCOMPARE(f.model->rowCount(), expected.size());
        QCOMPARE(removed.size(), saved ? 1 : 0);
        if (saved) {
            // Once b at row 1 is removed, c moves up into its place.
            QCOMPARE(f.row(1, RemindersModel::LabelRole).toString(), QStringLiteral("Bedtime"));
            for (const NotificationRequest &r : f.notifications.pendingRequests())
                QVERIFY(!r.identifier.startsWith(reminderIdText(b.id)));
        }
    }

    void deletingTheLastReminderShowsTheEmptyState()
    {
        Fixture f;
        const Reminder a = reminder("Fasting check", 7, 30);
        f.settings.setReminders({ a });
        QVERIFY(!f.model->isEmpty());
        f.model->edit(reminderIdText(a.id));
        f.model->editor()->remove();
        // Removing the only reminder switches the model back to empty and clears every pending
        // request.
        QVERIFY(f.model->isEmpty());
        QVERIFY(f.notifications.pendingRequests().isEmpty());
    }

    void aLateAnswerKeepsTheOpenEditor()
    {
        Fixture f;
        f.model->editNew();
        ReminderEditorModel *editor = f.model->editor();
        editor->setLabel(QStringLiteral("Typed already"));
        // A permission answer that arrives while an editor is open does not replace it or lose the
        // typed label.
        f.model->add(); // a second tap's answer
        QCOMPARE(f.model->editor(), editor);
        QCOMPARE(f.model->editor()->label(), QStringLiteral("Typed already"));
    }

    void rowsFollowTheSettings()
    {
        Fixture f;
        const Reminder a = reminder("A", 7, 0);
        const Reminder b = reminder("B", 8, 0);
        const Reminder c = reminder("C", 9, 0);
        // Each change below, whether an append, a removal, a reorder or a clear, passes through
        // the model tester, which checks the row signals that the change emits.
        f.settings.setReminders({ a, b });
        f.settings.setReminders({ a, b, c }); // appended
        f.settings.setReminders({ a, c }); // one removed
        f.settings.setReminders({ c, a }); // reordered
        f.settings.setReminders({});
        QVERIFY(f.model->isEmpty());
        f.settings.setReminders({ b });
        QCOMPARE(f.model->rowCount(), 1);
        QCOMPARE(f.row(0, RemindersModel::LabelRole).toString(), QStringLiteral("B"));
    }

    // The permission as the app asks for it: a notification service on the session bus, or not.
    void permissionOverTheSessionBus_data()
    {
        QTest::addColumn<bool>("serviceRunning");
        QTest::newRow("notification service present") << true;
        QTest::newRow("no notification service") << false;
    }

    void permissionOverTheSessionBus()
    {
        QFETCH(bool, serviceRunning);
        // Every connection in this test goes to this bus's address under a named connection that
        // the scope guard below closes.
        PrivateBus bus;
        QString error;
        QVERIFY2(bus.start(&error), qPrintable(error));
        const QString client = QStringLiteral("reminders-client");
        const QString service = QStringLiteral("reminders-service");
        QVERIFY(QDBusConnection::connectToBus(bus.address(), client).isConnected());
        // Both names are disconnected when the test leaves this scope, including an early return
        // from a failed QVERIFY.
        const auto disconnect = qScopeGuard([&] {
            QDBusConnection::disconnectFromBus(client);
            QDBusConnection::disconnectFromBus(service);
        });
        NotificationServer server;
        if (serviceRunning) {
            QDBusConnection connection = QDBusConnection::connectToBus(bus.address(), service);
            // Registered at the standard notifications path and service name, so the center's
            // client connection can find it on this bus.
            QVERIFY(connection.registerObject(
                QStringLiteral("/org/freedesktop/Notifications"), &server, QDBusConnection::ExportAllSlots));
            QVERIFY(connection.registerService(QStringLiteral("org.freedesktop.Notifications")));
        }

        Fixture f;
        // The center asks its permission question over the named client connection, and so over
        // this private bus.
        LocalNotificationCenter center(f.dir.filePath(QStringLiteral("notifications.sqlite")), client);
        AppContext::Services s = f.contextServices();
        s.notifications = &center;
        AppContext context(s);
        RemindersModel model;
        model.setContext(&context);
        model.componentComplete();

        QSignalSpy editor(&model, &RemindersModel::editorChanged);
        QSignalSpy alert(&model, &RemindersModel::deniedAlertChanged);
        model.add();
        // Asked in the background: nothing has changed when add() returns.
        QVERIFY(!model.editor());
        QVERIFY(!model.deniedAlert());
        // Waits for whichever outcome arrives first: the editor when the service answers, or the
        // denied alert when no service is running.
        QTRY_VERIFY_WITH_TIMEOUT(editor.size() + alert.size() > 0, 20000);
        QCOMPARE(model.editor() != nullptr, serviceRunning);
        QCOMPARE(model.deniedAlert(), !serviceRunning);
        if (serviceRunning)
            QCOMPARE(model.editor()->label(), QStringLiteral("Glucose check"));
    }

    void answerAfterTheSheetClosedIsDropped()
    {
        PrivateBus bus;
        QString error;
        QVERIFY2(bus.start(&error), qPrintable(error));
        const QString client = QStringLiteral("reminders-late-client");
        QVERIFY(QDBusConnection::connectToBus(bus.address(), client).isConnected());
        const auto disconnect = qScopeGuard([&] { QDBusConnection::disconnectFromBus(client); });

        Fixture f;
        LocalNotificationCenter center(f.dir.filePath(QStringLiteral("notifications.sqlite")), client);
        AppContext::Services s = f.contextServices();
        s.notifications = &center;
        AppContext context(s);
        bool answered = false;
        {
            // The model is destroyed at the end of this block while its permission question may
            // still be pending on the bus.
            RemindersModel model;
            model.setContext(&context);
            model.componentComplete();
            model.add();
        }
        // A later question on the same connection is answered after the first one.
        center.requestAuthorization([&](bool) { answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
    }
};

// The editor alone: the chips, the summary and the wheels in two locales.
class TestReminderEditorModel : public QObject
{
    Q_OBJECT

private slots:
    void chipTapsFromEveryDay()
    {
        FixedCalendar calendar(QDateTime(QDate(2024, 3, 12), QTime(14, 41), newYork), newYork);
        // The editor is built directly on a calendar, with no context or list model around it.
        ReminderEditorModel editor(Reminder::makeNew(), calendar);
        QSignalSpy changed(&editor, &ReminderEditorModel::weekdaysChanged);
        // Each chip once, Sunday to Saturday: one day fewer each time, then every day again.
        const QStringList summaries { QStringLiteral("Mon Tue Wed Thu Fri Sat"),
            QStringLiteral("Tue Wed Thu Fri Sat"), QStringLiteral("Wed Thu Fri Sat"),
            QStringLiteral("Thu Fri Sat"), QStringLiteral("Fri Sat"), QStringLiteral("Sat"),
            QStringLiteral("Every day") };
        QSet<int> expected { 1, 2, 3, 4, 5, 6, 7 };
        for (int day = 1; day <= 7; ++day) {
            // Tapping a chip while every day is selected expands the empty set to all seven days
            // and then removes that day; tapping day 1 leaves {2..7}, shown as Mon to Sat.
            editor.toggleDay(day);
            expected.remove(day);
            // Removing the last remaining day collapses the set to empty, which again means every
            // day.
            QCOMPARE(editor.reminder().weekdays, day < 7 ? expected : QSet<int>());
            QCOMPARE(editor.summaryText(), summaries.at(day - 1));
            QVariantList selected;
            for (int d = 1; d <= 7; ++d)
                selected.append(day == 7 || d > day);
            QCOMPARE(editor.selectedDays(), selected);
        }
        // Exactly one weekdaysChanged signal per tap.
        QCOMPARE(changed.size(), 7);
    }

    void chipToggles_data()
    {
        QTest::addColumn<QList<int>>("start");
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<QString>("summary");

        QTest::newRow("every day, tap Monday")
            << QList<int> {} << QList<int> { 2 } << QList<int> { 1, 3, 4, 5, 6, 7 }
            << QStringLiteral("Sun Tue Wed Thu Fri Sat");
        QTest::newRow("Saturday and Sunday") << QList<int> {} << QList<int> { 2, 3, 4, 5, 6 }
                                             << QList<int> { 1, 7 } << QStringLiteral("Sun Sat");
        // Removing the only day leaves an empty set, meaning every day; adding the seventh day to
        // six is stored as the empty set too, not as the full set.
        QTest::newRow("the only day taken away")
            << QList<int> { 4 } << QList<int> { 4 } << QList<int> {} << QStringLiteral("Every day");
        QTest::newRow("the seventh day added") << QList<int> { 1, 2, 3, 4, 5, 6 } << QList<int> { 7 }
                                               << QList<int> {} << QStringLiteral("Every day");
        QTest::newRow("a day added") << QList<int> { 2 } << QList<int> { 6 } << QList<int> { 2, 6 }
                                     << QStringLiteral("Mon Fri");
        // Days 0 and 8 are not chips, so those taps leave {2} unchanged.
        QTest::newRow("no such day") << QList<int> { 2 } << QList<int> { 0, 8 } << QList<int> { 2 }
                                     << QStringLiteral("Mon");
    }

    void chipToggles()
    {
        QFETCH(QList<int>, start);
        QFETCH(QList<int>, taps);
        QFETCH(QList<int>, expected);
        QFETCH(QString, summary);
        FixedCalendar calendar(QDateTime(QDate(2024, 3, 12), QTime(14, 41), newYork), newYork);
        Reminder r = Reminder::makeNew();
        r.weekdays = QSet<int>(start.cbegin(), start.cend());
        ReminderEditorModel editor(r, calendar);
        for (int day : taps)
            editor.toggleDay(day);
        QCOMPARE(editor.reminder().weekdays, QSet<int>(expected.cbegin(), expected.cend()));
        QCOMPARE(editor.summaryText(), summary);
    }

    void wheels_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("twelveHour");
        QTest::addColumn<int>("hourIndex");
        QTest::addColumn<QString>("hourText");
        QTest::addColumn<int>("periodIndex");
        QTest::addColumn<QString>("timeText");

        // On the 12-hour wheels the hour index is hour mod 12, so midnight and noon both sit at
        // index 0 labelled "12", and hours 12 to 23 take period 1; on the 24-hour wheels the index
        // is the hour itself, with zero-padded labels such as "08".
        QTest::newRow("US morning") << "en_US" << 8 << 0 << true << 8 << "8" << 0 << us("8:00 AM");
        QTest::newRow("US midnight") << "en_US" << 0 << 5 << true << 0 << "12" << 0 << us("12:05 AM");
        QTest::newRow("US noon") << "en_US" << 12 << 0 << true << 0 << "12" << 1 << us("12:00 PM");
        QTest::newRow("US evening") << "en_US" << 22 << 30 << true << 10 << "10" << 1 << us("10:30 PM");
        QTest::newRow("German evening") << "de_DE" << 22 << 30 << false << 22 << "22" << 1 << "22:30";
        QTest::newRow("German morning") << "de_DE" << 8 << 5 << false << 8 << "08" << 0 << "08:05";
    }

    void wheels()
    {
        QFETCH(QString, locale);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(bool, twelveHour);
        QFETCH(int, hourIndex);
        QFETCH(QString, hourText);
        QFETCH(int, periodIndex);
        QFETCH(QString, timeText);

        FixedCalendar calendar(QDateTime(QDate(2024, 3, 12), QTime(14, 41), newYork), newYork, locale);
        Reminder r = Reminder::makeNew();
        r.hour = hour;
        r.minute = minute;
        ReminderEditorModel editor(r, calendar);
        QCOMPARE(editor.twelveHour(), twelveHour);
        QCOMPARE(editor.hourTexts().size(), twelveHour ? 12 : 24);
        QCOMPARE(editor.minuteTexts().size(), 60);
        QCOMPARE(editor.periodTexts().size(), twelveHour ? 2 : 0);
        QCOMPARE(editor.hourIndex(), hourIndex);
        QCOMPARE(editor.hourTexts().at(editor.hourIndex()), hourText);
        QCOMPARE(editor.minuteIndex(), minute);
        if (twelveHour)
            QCOMPARE(editor.periodIndex(), periodIndex);
        QCOMPARE(editor.timeText(), timeText);

        // Back through the wheels, as they stand: the same time, and no change reported.
        QSignalSpy changed(&editor, &ReminderEditorModel::timeChanged);
        // Feeding the wheels' own indexes back gives the same time, so timeChanged stays silent.
        editor.setTimeFromWheels(editor.hourIndex(), editor.minuteIndex(), editor.periodIndex());
        QCOMPARE(changed.size(), 0);
        QCOMPARE(editor.reminder().hour, hour);
        QCOMPARE(editor.reminder().minute, minute);

        // Out of the wheels' range: ignored.
        editor.setTimeFromWheels(twelveHour ? 12 : 24, 0, 0);
        editor.setTimeFromWheels(0, 60, 0);
        editor.setTimeFromWheels(-1, 0, 0);
        QCOMPARE(changed.size(), 0);
    }

    void outOfRangeTimeFromStorage()
    {
        FixedCalendar calendar(QDateTime(QDate(2024, 3, 12), QTime(14, 41), newYork), newYork);
        Reminder r = Reminder::makeNew();
        r.hour = 31;
        r.minute = -4;
        // A stored 31:-4 is not clamped field by field; the whole time falls back to the new
        // reminder's 8:00.
        ReminderEditorModel editor(r, calendar);
        QCOMPARE(editor.reminder().hour, 8);
        QCOMPARE(editor.reminder().minute, 0);
        QCOMPARE(editor.timeText(), us("8:00 AM"));
    }

    void weekdaySymbolsFollowTheLocale()
    {
        FixedCalendar us(QDateTime(QDate(2024, 3, 12), QTime(14, 41), newYork), newYork);
        // In the US locale the symbols are short English names, starting on Sunday.
        QCOMPARE(ReminderEditorModel(Reminder::makeNew(), us).weekdaySymbols(),
            QStringList({ "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" }));
        FixedCalendar german(
            QDateTime(QDate(2024, 3, 12), QTime(14, 41), newYork), newYork, QStringLiteral("de_DE"));
        const QStringList symbols = ReminderEditorModel(Reminder::makeNew(), german).weekdaySymbols();
        QCOMPARE(symbols.size(), 7);
        // The German symbols are checked only by their count and the prefix of the first one.
        QVERIFY(symbols.at(0).startsWith(QStringLiteral("So")));
    }
};

// Runs both test classes in one binary and ORs their results, so a failure in either gives a
// non-zero exit status.
int main(int argc, char **argv)
{
    // The one application object supplies the event loop that QTRY waits and the bus replies rely
    // on.
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TestRemindersModel t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestReminderEditorModel t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_remindersmodel.moc"
