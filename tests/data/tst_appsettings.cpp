/*
 * Checks AppSettings, a settings object that reads its values from a key-value suite when it is
 * constructed and writes each assignment straight back to it. Most cases use
 * InMemoryKeyValueSuite; the cross-process and restart cases open SqliteKeyValueSuite files in a
 * temporary directory under HOME. A stored value is used only when its kind and spelling match
 * exactly; otherwise the default is read and the key is left as it was. Change signals fire only
 * when the object's own value differs, while remindersAssigned fires on every reminder assignment.
 * Single-reminder edits reread the stored list before writing, so two objects on one file keep
 * each other's edits.
 */
#include "data/appsettings.h"
#include "platform/keyvaluesuite.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <limits>

namespace {

// Builds a reminder from Reminder::makeNew with the given time, weekdays and switch; every other
// field stays as makeNew set it, and the weekday set is empty unless one is passed.
Reminder reminderAt(int hour, int minute, QSet<int> weekdays = {}, bool enabled = true)
{
    Reminder reminder = Reminder::makeNew();
    reminder.hour = hour;
    reminder.minute = minute;
    reminder.weekdays = std::move(weekdays);
    reminder.isEnabled = enabled;
    return reminder;
}

// Counts each change signal of the object.
struct Spies {
    // Each spy starts counting when it is constructed, so only signals emitted after a Spies is
    // made are seen.
    explicit Spies(AppSettings &s)
        : unit(&s, &AppSettings::unitChanged)
        , targetLow(&s, &AppSettings::targetLowChanged)
        , targetHigh(&s, &AppSettings::targetHighChanged)
        , diabetesType(&s, &AppSettings::diabetesTypeChanged)
        , appearance(&s, &AppSettings::appearanceChanged)
        , onboarded(&s, &AppSettings::hasCompletedOnboardingChanged)
        , healthSync(&s, &AppSettings::healthSyncEnabledChanged)
        , reminders(&s, &AppSettings::remindersChanged)
        , saved(&s, &AppSettings::savedThisSessionChanged)
    { }
    // The nine counts in member order, so one list comparison checks every signal at once.
    [[nodiscard]] QList<qsizetype> counts() const
    {
        return { unit.size(), targetLow.size(), targetHigh.size(), diabetesType.size(), appearance.size(),
            onboarded.size(), healthSync.size(), reminders.size(), saved.size() };
    }
    QSignalSpy unit, targetLow, targetHigh, diabetesType, appearance, onboarded, healthSync, reminders, saved;
};

} // namespace

class TestAppSettings : public QObject
{
    Q_OBJECT

private:
    // Made once for the whole class; each sqlite case below uses its own subdirectory inside it.
    QTemporaryDir m_dir { qEnvironmentVariable("HOME") + QStringLiteral("/settings-XXXXXX") };

private slots:
    // Without the directory the sqlite cases cannot open their files, so the run stops here.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // An empty suite gives every default; the raw getters expose the stored spellings, with an
    // empty string meaning no diabetes type.
    void freshInstallReadsDefaults()
    {
        InMemoryKeyValueSuite suite;
        AppSettings settings(suite);
        QCOMPARE(settings.unit(), GlucoseUnit::mgdL);
        QCOMPARE(settings.targetLow(), 70.0);
        QCOMPARE(settings.targetHigh(), 180.0);
        QCOMPARE(settings.diabetesType(), std::nullopt);
        QCOMPARE(settings.appearance(), AppearanceMode::system);
        QVERIFY(!settings.hasCompletedOnboarding());
        QVERIFY(!settings.healthSyncEnabled());
        QVERIFY(settings.reminders().isEmpty());
        QCOMPARE(settings.savedThisSession(), 0);
        QCOMPARE(settings.unitRaw(), "mgdL");
        QCOMPARE(settings.diabetesTypeRaw(), "");
        QCOMPARE(settings.appearanceRaw(), "system");
    }

    // The stored range is used only when it is one: both finite and 0 < low < high; else both
    // read as 70/180 (and nothing is rewritten).
    void storedTargetRange_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("expectedLow");
        QTest::addColumn<double>("expectedHigh");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("sound") << 80.0 << 160.0 << 80.0 << 160.0;
        // There is no minimum gap: 99.5 below 100 is a valid range.
        QTest::newRow("narrow but sound") << 99.5 << 100.0 << 99.5 << 100.0;
        // A bad pair falls back as a whole, so neither 200 nor 50 is kept on its own.
        QTest::newRow("swapped") << 200.0 << 50.0 << 70.0 << 180.0;
        QTest::newRow("equal") << 100.0 << 100.0 << 70.0 << 180.0;
        QTest::newRow("zero low") << 0.0 << 180.0 << 70.0 << 180.0;
        QTest::newRow("negative low") << -10.0 << 180.0 << 70.0 << 180.0;
        // The valid low of 70 still reads as the default only because the pair is rejected
        // together.
        QTest::newRow("infinite high") << 70.0 << inf << 70.0 << 180.0;
        QTest::newRow("both infinite") << -inf << inf << 70.0 << 180.0;
    }
    void storedTargetRange()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, expectedLow);
        QFETCH(double, expectedHigh);
        InMemoryKeyValueSuite suite;
        suite.setNumber(QStringLiteral("targetLow"), low);
        suite.setNumber(QStringLiteral("targetHigh"), high);
        AppSettings settings(suite);
        QCOMPARE(settings.targetLow(), expectedLow);
        QCOMPARE(settings.targetHigh(), expectedHigh);
        // For each finite low, the raw stored number is checked to still be the one written,
        // whether it was used or not.
        if (std::isfinite(low))
            QCOMPARE(suite.number(QStringLiteral("targetLow")), std::optional<double>(low)); // kept as stored
    }

    // A stored value counts only when its kind and spelling are exact: label text, a number under
    // a text key, text under a number or bool key, and a capitalised name all read as the default.
    void storedValuesLoad_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("unit mmolL") << "unit" << QVariant("mmolL") << "unitRaw" << QVariant("mmolL");
        QTest::newRow("unit label text") << "unit" << QVariant("mmol/L") << "unitRaw" << QVariant("mgdL");
        QTest::newRow("unit as number") << "unit" << QVariant(1.0) << "unitRaw" << QVariant("mgdL");
        QTest::newRow("targetLow number") << "targetLow" << QVariant(80.0) << "targetLow" << QVariant(80.0);
        // Text holding digits is not a number, so the default 70 is read.
        QTest::newRow("targetLow digits in text")
            << "targetLow" << QVariant("80") << "targetLow" << QVariant(70.0);
        QTest::newRow("targetHigh boolean")
            << "targetHigh" << QVariant(true) << "targetHigh" << QVariant(180.0);
        // Loading does not round: 203.7 comes back as 203.7.
        QTest::newRow("targetHigh kept exactly")
            << "targetHigh" << QVariant(203.7) << "targetHigh" << QVariant(203.7);
        QTest::newRow("diabetes type")
            << "diabetesType" << QVariant("gestational") << "diabetesTypeRaw" << QVariant("gestational");
        QTest::newRow("diabetes label text")
            << "diabetesType" << QVariant("Type 1") << "diabetesTypeRaw" << QVariant("");
        QTest::newRow("appearance dark")
            << "appearance" << QVariant("dark") << "appearanceRaw" << QVariant("dark");
        QTest::newRow("appearance capitalised")
            << "appearance" << QVariant("Light") << "appearanceRaw" << QVariant("system");
        QTest::newRow("onboarded") << "onboarded" << QVariant(true) << "hasCompletedOnboarding"
                                   << QVariant(true);
        QTest::newRow("onboarded as text")
            << "onboarded" << QVariant("true") << "hasCompletedOnboarding" << QVariant(false);
        QTest::newRow("health sync") << "healthSync" << QVariant(true) << "healthSyncEnabled"
                                     << QVariant(true);
        QTest::newRow("health sync as number")
            << "healthSync" << QVariant(1.0) << "healthSyncEnabled" << QVariant(false);
    }
    void storedValuesLoad()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        InMemoryKeyValueSuite suite;
        // Stores the value through the setter for its variant's kind, so the suite holds exactly
        // the kind the row names.
        switch (stored.typeId()) {
        case QMetaType::QString:
            suite.setText(key, stored.toString());
            break;
        case QMetaType::Double:
            suite.setNumber(key, stored.toDouble());
            break;
        case QMetaType::Bool:
            suite.setBool(key, stored.toBool());
            break;
        default:
            QFAIL("unexpected kind");
        }
        AppSettings settings(suite);
        // Reads through the Qt property system by name, so the property column must match property
        // names; the raw properties return strings.
        QCOMPARE(settings.property(property.toLatin1().constData()), expected);
        QCOMPARE(suite.value(key), stored); // loading rewrites nothing
    }

    // First pass: each setter changes its value once, so each signal fires once and the suite
    // holds the expected kinds, with reminders as encoded bytes.
    void everyAssignmentWritesThroughAndSignalsOnlyChanges()
    {
        InMemoryKeyValueSuite suite;
        AppSettings settings(suite);
        Spies spies(settings);

        settings.setUnit(GlucoseUnit::mmolL);
        settings.setTargetLow(65);
        settings.setTargetHigh(190.5);
        settings.setDiabetesType(DiabetesType::type2);
        settings.setAppearance(AppearanceMode::dark);
        settings.setHasCompletedOnboarding(true);
        settings.setHealthSyncEnabled(true);
        settings.setReminders({ reminderAt(8, 0) });
        settings.setSavedThisSession(1);
        QCOMPARE(spies.counts(), (QList<qsizetype> { 1, 1, 1, 1, 1, 1, 1, 1, 1 }));
        QCOMPARE(suite.value("unit"), QVariant("mmolL"));
        QCOMPARE(suite.value("targetLow"), QVariant(65.0));
        QCOMPARE(suite.value("targetHigh"), QVariant(190.5));
        QCOMPARE(suite.value("diabetesType"), QVariant("type2"));
        QCOMPARE(suite.value("appearance"), QVariant("dark"));
        QCOMPARE(suite.value("onboarded"), QVariant(true));
        QCOMPARE(suite.value("healthSync"), QVariant(true));
        QCOMPARE(suite.value("reminders").typeId(), QMetaType::QByteArray);
        QCOMPARE(decodeReminders(suite.value("reminders").toByteArray()), settings.reminders());

        // Someone else changed every key; assigning the same values again rewrites them all
        // but notifies nobody.
        for (const char *key : { "unit", "targetLow", "targetHigh", "diabetesType", "appearance", "onboarded",
                 "healthSync", "reminders" })
            suite.setText(key, "stale");
        settings.setUnit(GlucoseUnit::mmolL);
        settings.setTargetLow(65);
        settings.setTargetHigh(190.5);
        settings.setDiabetesType(DiabetesType::type2);
        settings.setAppearance(AppearanceMode::dark);
        settings.setHasCompletedOnboarding(true);
        settings.setHealthSyncEnabled(true);
        settings.setReminders(settings.reminders());
        settings.setSavedThisSession(1);
        // Counts stay at one because signals compare against the object's own values, which did
        // not change, yet every key is rewritten with its proper kind.
        QCOMPARE(spies.counts(), (QList<qsizetype> { 1, 1, 1, 1, 1, 1, 1, 1, 1 }));
        QCOMPARE(suite.value("unit"), QVariant("mmolL"));
        QCOMPARE(suite.value("targetLow"), QVariant(65.0));
        QCOMPARE(suite.value("targetHigh"), QVariant(190.5));
        QCOMPARE(suite.value("diabetesType"), QVariant("type2"));
        QCOMPARE(suite.value("appearance"), QVariant("dark"));
        QCOMPARE(suite.value("onboarded"), QVariant(true));
        QCOMPARE(suite.value("healthSync"), QVariant(true));
        QCOMPARE(decodeReminders(suite.value("reminders").toByteArray()), settings.reminders());
        // savedThisSession is never written to the suite, which is why a restart reads it as 0.
        QVERIFY(!suite.value("savedThisSession").isValid());
    }

    void clearingTheDiabetesTypeRemovesTheKey()
    {
        InMemoryKeyValueSuite suite;
        AppSettings settings(suite);
        QSignalSpy changed(&settings, &AppSettings::diabetesTypeChanged);
        settings.setDiabetesTypeRaw("type1");
        QCOMPARE(suite.value("diabetesType"), QVariant("type1"));
        // An unknown spelling writes nothing and emits nothing, so the type stays type1.
        settings.setDiabetesTypeRaw("Type 1"); // not a raw value: ignored
        QCOMPARE(settings.diabetesType(), DiabetesType::type1);
        settings.setDiabetesTypeRaw("");
        // An empty raw value removes the key instead of storing empty text.
        QVERIFY(!suite.value("diabetesType").isValid());
        // Two signals: one for setting type1 and one for clearing it.
        QCOMPARE(changed.size(), 2);
        AppSettings next(suite);
        QCOMPARE(next.diabetesType(), std::nullopt);
    }

    void rawSettersIgnoreUnknownTexts()
    {
        InMemoryKeyValueSuite suite;
        AppSettings settings(suite);
        // Unknown spellings leave the suite without the key at all.
        settings.setUnitRaw("mmol/L");
        settings.setAppearanceRaw("Dark");
        QVERIFY(!suite.value("unit").isValid());
        QVERIFY(!suite.value("appearance").isValid());
        settings.setUnitRaw("mmolL");
        settings.setAppearanceRaw("light");
        QCOMPARE(settings.unit(), GlucoseUnit::mmolL);
        QCOMPARE(settings.appearance(), AppearanceMode::light);
    }

    // remindersAssigned fires on every setReminders, remindersChanged only when the list differs.
    // The counts go: first list (changed 1, assigned 1), same list (1, 2), reordered weekdays (1,
    // 3), new label (2, 4), empty list (3, 5).
    void assigningRemindersSignalsEveryAssignment()
    {
        InMemoryKeyValueSuite suite;
        AppSettings settings(suite);
        QSignalSpy changed(&settings, &AppSettings::remindersChanged);
        QSignalSpy assigned(&settings, &AppSettings::remindersAssigned);
        Reminder weekdays = reminderAt(13, 0, { 2, 3, 4, 5, 6 });
        settings.setReminders({ weekdays, reminderAt(21, 0, {}, false) });
        QCOMPARE(assigned.size(), 1);

        // The same list again: nothing to redraw, but the scheduler hears of it all the same.
        const QList<Reminder> same = settings.reminders();
        settings.setReminders(same);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(assigned.size(), 2);

        // Sets compare as sets; a different label is a change.
        Reminder reordered = weekdays;
        // Weekdays are a QSet, so listing them in another order gives an equal reminder.
        reordered.weekdays = { 6, 5, 4, 3, 2 };
        settings.setReminders({ reordered, settings.reminders().at(1) });
        QCOMPARE(changed.size(), 1);
        reordered.label = QStringLiteral("Glucose check ");
        settings.setReminders({ reordered, settings.reminders().at(1) });
        QCOMPARE(changed.size(), 2);

        settings.setReminders({});
        QCOMPARE(changed.size(), 3);
        QCOMPARE(assigned.size(), 5);
        // An empty list is stored as the JSON array text, not as a removed key.
        QCOMPARE(suite.value("reminders").toByteArray(), QByteArray("[]"));
    }

    // Three stored values that cannot be read as a reminder list: bytes that are not JSON, an
    // entry missing its label, and the list stored as text instead of data.
    void undecodableRemindersLoadEmptyAndStayStored_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("not JSON") << QVariant(QByteArray("{not json"));
        QTest::newRow("object without label")
            << QVariant(QByteArray(R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","hour":8,"minute":0,)"
                                   R"("weekdays":[],"isEnabled":true}])"));
        QTest::newRow("text instead of data") << QVariant(QStringLiteral("[]"));
    }
    void undecodableRemindersLoadEmptyAndStayStored()
    {
        QFETCH(QVariant, stored);
        InMemoryKeyValueSuite suite;
        if (stored.typeId() == QMetaType::QByteArray)
            suite.setData("reminders", stored.toByteArray());
        else
            suite.setText("reminders", stored.toString());
        {
            // Scoped, so this object is destroyed before the stored value is checked.
            AppSettings settings(suite);
            QVERIFY(settings.reminders().isEmpty());
            // Writing other keys must not touch the undecodable reminders value.
            settings.setUnit(GlucoseUnit::mmolL);
            settings.setHasCompletedOnboarding(true);
        }
        // The value is still exactly what was stored: neither loading nor unrelated writes changed
        // it.
        QCOMPARE(suite.value("reminders"), stored);
        AppSettings settings(suite);
        // A new assignment replaces the undecodable value with a decodable list of one.
        settings.setReminders({ reminderAt(7, 30) });
        QCOMPARE(decodeReminders(suite.value("reminders").toByteArray())->size(), 1);
    }

    // Two processes' settings objects on one file, each holding the list it read at start: every
    // change applies to the list as stored at that moment, so neither overwrites the other's.
    void reminderChangesApplyToTheStoredList()
    {
        // The stale subdirectory does not exist in the fresh directory, so open must create it for
        // both suites to open.
        const QString path = m_dir.filePath("stale/defaults.sqlite");
        auto first = SqliteKeyValueSuite::open(path);
        auto second = SqliteKeyValueSuite::open(path);
        QVERIFY(first && second);
        AppSettings app(*first);
        AppSettings terminal(*second); // read the empty list, never reloaded
        QSignalSpy assigned(&app, &AppSettings::remindersAssigned);
        QSignalSpy changed(&app, &AppSettings::remindersChanged);

        const Reminder a = reminderAt(7, 0);
        const Reminder b = reminderAt(8, 0);
        const Reminder c = reminderAt(9, 0);
        QVERIFY(app.addReminder(a).stored());
        // terminal still holds the empty list it read, yet its add keeps a: the stored list is
        // reread before b is appended, and terminal's copy catches up.
        QVERIFY(terminal.addReminder(b).stored());
        QCOMPARE(terminal.reminders(), (QList<Reminder> { a, b }));
        QVERIFY(app.addReminder(c).stored());
        QCOMPARE(app.reminders(), (QList<Reminder> { a, b, c }));
        // Two each, from app's own two adds; b arrived through the stored list during the second
        // add, inside that one change.
        QCOMPARE(assigned.count(), 2);
        QCOMPARE(changed.count(), 2);

        // Switching from a stale copy switches the stored reminder and keeps the others' changes.
        QVERIFY(terminal.setReminderEnabled(c.id, false).stored());
        Reminder edited = a;
        edited.hour = 6;
        QVERIFY(app.saveReminder(edited).stored()); // replaced in place
        Reminder cOff = c;
        cOff.isEnabled = false;
        QCOMPARE(app.reminders(), (QList<Reminder> { edited, b, cOff }));

        QVERIFY(terminal.removeReminder(b.id).stored());
        // Gone already: nothing to do, nothing stored, but the list here catches up.
        const AppSettings::Write again = app.removeReminder(b.id);
        QCOMPARE(again.outcome, KeyValueSuite::Outcome::Declined);
        // Switching a reminder that is no longer stored is declined in the same way.
        QCOMPARE(app.setReminderEnabled(b.id, true).outcome, KeyValueSuite::Outcome::Declined);
        QCOMPARE(app.reminders(), (QList<Reminder> { edited, cOff }));
        // The first suite reads the same two reminders back directly from the file.
        QCOMPARE(decodeReminders(first->data("reminders").value_or(QByteArray())),
            std::optional<QList<Reminder>>(QList<Reminder> { edited, cOff }));

        // Saving a new reminder appends it to the stored list.
        const Reminder d = reminderAt(10, 0);
        // A saved reminder whose id is not stored is appended at the end.
        QVERIFY(terminal.saveReminder(d).stored());
        QCOMPARE(terminal.reminders(), (QList<Reminder> { edited, cOff, d }));
    }

    // A change that could not be stored says why and leaves the list here as it was.
    void failedReminderChangeIsReported()
    {
        InMemoryKeyValueSuite suite;
        AppSettings settings(suite);
        QVERIFY(settings.addReminder(reminderAt(7, 0)).stored());
        const QList<Reminder> before = settings.reminders();
        QSignalSpy assigned(&settings, &AppSettings::remindersAssigned);
        // From here every write to the suite fails.
        suite.setFailWrites(true);
        // The failed add returns Failed with an error text, leaves the list as it was and emits no
        // remindersAssigned.
        const AppSettings::Write write = settings.addReminder(reminderAt(8, 0));
        QCOMPARE(write.outcome, KeyValueSuite::Outcome::Failed);
        QVERIFY(!write.error.isEmpty());
        QCOMPARE(settings.reminders(), before);
        QCOMPARE(assigned.count(), 0);
    }

    // setTargets stores the pair only when both values are finite and 0 < low < high; otherwise it
    // writes neither key, keeps the defaults, emits nothing and returns an error.
    void targetsAreWrittenTogether_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("stored");
        QTest::newRow("a range") << 80.0 << 160.0 << true;
        QTest::newRow("low above high") << 180.0 << 70.0 << false;
        QTest::newRow("equal") << 100.0 << 100.0 << false;
        QTest::newRow("zero") << 0.0 << 100.0 << false;
        QTest::newRow("not a number") << qQNaN() << 100.0 << false;
        QTest::newRow("infinite") << 70.0 << qInf() << false;
    }

    void targetsAreWrittenTogether()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, stored);
        InMemoryKeyValueSuite suite;
        AppSettings settings(suite);
        Spies spies(settings);
        const AppSettings::Write write = settings.setTargets(low, high);
        QCOMPARE(write.stored(), stored);
        // The error text is empty exactly when the pair was stored.
        QCOMPARE(write.error.isEmpty(), stored);
        QCOMPARE(settings.targetLow(), stored ? low : 70.0);
        QCOMPARE(settings.targetHigh(), stored ? high : 180.0);
        // A rejected pair leaves both keys absent; they are not written with the defaults.
        QCOMPARE(suite.number("targetLow"), stored ? std::optional<double>(low) : std::nullopt);
        QCOMPARE(suite.number("targetHigh"), stored ? std::optional<double>(high) : std::nullopt);
        QCOMPARE(spies.targetLow.count(), stored ? 1 : 0);
        QCOMPARE(spies.targetHigh.count(), stored ? 1 : 0);
    }

    // Values written by one object are read back by a new object on the reopened file; the first
    // suite is destroyed when its block ends, before the reopen.
    void survivesARestart()
    {
        const QString path = m_dir.filePath("tivanel/defaults.sqlite");
        const QList<Reminder> reminders = { reminderAt(8, 0), reminderAt(22, 30, { 1, 7 }, false) };
        {
            auto suite = SqliteKeyValueSuite::open(path);
            QVERIFY(suite);
            AppSettings settings(*suite);
            settings.setUnit(GlucoseUnit::mmolL);
            settings.setTargetLow(72.5);
            settings.setTargetHigh(160);
            settings.setDiabetesType(DiabetesType::prediabetes);
            settings.setAppearance(AppearanceMode::light);
            settings.setHasCompletedOnboarding(true);
            settings.setHealthSyncEnabled(true);
            settings.setReminders(reminders);
            settings.setSavedThisSession(3);
        }
        auto suite = SqliteKeyValueSuite::open(path);
        QVERIFY(suite);
        // The stored kinds other readers rely on.
        QCOMPARE(suite->value("unit").typeId(), QMetaType::QString);
        QCOMPARE(suite->value("targetLow").typeId(), QMetaType::Double);
        QCOMPARE(suite->value("onboarded").typeId(), QMetaType::Bool);
        QCOMPARE(suite->value("reminders").typeId(), QMetaType::QByteArray);
        AppSettings settings(*suite);
        QCOMPARE(settings.unit(), GlucoseUnit::mmolL);
        QCOMPARE(settings.targetLow(), 72.5);
        QCOMPARE(settings.targetHigh(), 160.0);
        QCOMPARE(settings.diabetesType(), DiabetesType::prediabetes);
        QCOMPARE(settings.appearance(), AppearanceMode::light);
        QVERIFY(settings.hasCompletedOnboarding());
        QVERIFY(settings.healthSyncEnabled());
        QCOMPARE(settings.reminders(), reminders);
        // The session count is not persisted, so the restart reads 0 even though 3 was set.
        QCOMPARE(settings.savedThisSession(), 0);
    }
};

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
