// The program in the desktop's language: which catalogue the loader takes, the plural forms, the
// number inside a counted text, and what must change with the language (the report's headings, the
// reminders' notifications) or must not (the CSV file format).

#include "fixedcalendar.h"
#include "i18n/translations.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "readings.h"
#include "reminders/reminder.h"
#include "reminders/reminderscheduler.h"
#include "reports/csvexport.h"
#include "reports/reportdocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Switches the program's language with Translations::install and checks what follows from that
// switch: the code each desktop locale resolves to, plural forms chosen by count, the count
// reformatted inside a translated text, the German report as pdftotext extracts it, reminder
// notifications rewritten when the language changes, and CSV bytes that stay identical in every
// language. Each test installs the language it needs, and cleanup puts English back afterwards, so
// no test depends on the order the tests run in. The locales and the New York zone below are
// shared by the fixed calendars and the readings.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);
const QTimeZone newYork("America/New_York");

// A count of -1 asks for no plural form. Any other n picks that count's form from the installed
// catalogue, and Qt writes n in place of %n.
QString translate(const char *context, const char *text, int n = -1)
{
    return QCoreApplication::translate(context, text, nullptr, n);
}

// Every text pdftotext finds in the PDF, words joined by single spaces.
QString pdfText(const QByteArray &pdf)
{
    // The directory, and the file written into it, are removed when dir goes out of scope, after
    // pdftotext has read the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QFile file(path);
    // A failed open or a short write gives an empty result, and so does a failing pdftotext below,
    // so the caller's isEmpty check catches every failure, a missing tool included.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess process;
    // -enc UTF-8 fixes the output encoding, and the path - sends the text to standard output
    // instead of to a file.
    process.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-") });
    // Waits at most a minute. A process that never starts, a timeout or a nonzero exit all give an
    // empty string.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    // simplified() collapses line breaks and runs of spaces into single spaces, which is why the
    // headings are compared simplified too.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

QList<GlucoseReading> someReadings()
{
    // Five readings seven hours apart, going back from 15:07 New York time on 5 August 2024:
    // 15:07, 08:07 and 01:07, then 18:07 and 11:07 on the 4th.
    const QDateTime now(QDate(2024, 8, 5), QTime(15, 7), newYork);
    QList<GlucoseReading> readings;
    // Values and meal contexts pair by index, so 142 is after a meal and 63 is fasting; each
    // reading also gets its own note, note 0 to note 4.
    const double values[] = { 142, 63, 201, 118, 97 };
    const MealContext meals[] = { MealContext::afterMeal, MealContext::fasting, MealContext::bedtime,
        MealContext::beforeMeal, MealContext::exercise };
    for (int i = 0; i < 5; ++i) {
        GlucoseReading r = makeReading(values[i], now.addSecs(-3600 * 7 * i));
        r.setMealContext(meals[i]);
        r.notes = QStringLiteral("note %1").arg(i);
        readings.append(r);
    }
    return readings;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so a language installed by one test never leaks into the
    // next.
    void cleanup() { Translations::install(english); }

    // The first of the desktop's languages with a catalogue, country or not; English otherwise.
    void picksTheDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("German in Germany") << "de_DE"
                                           << "de";
        QTest::newRow("German in Austria") << "de_AT"
                                           << "de";
        QTest::newRow("Polish") << "pl_PL"
                                << "pl";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "pt_BR";
        QTest::newRow("French in Canada") << "fr_CA"
                                          << "fr";
        QTest::newRow("Dutch in Belgium") << "nl_BE"
                                          << "nl";
        QTest::newRow("Spanish in Mexico") << "es_MX"
                                           << "es";
        QTest::newRow("Italian") << "it_IT"
                                 << "it";
        QTest::newRow("English") << "en_US"
                                 << "en";
        QTest::newRow("British English") << "en_GB"
                                         << "en";
        QTest::newRow("no catalogue") << "ja_JP"
                                      << "en";
    }
    void picksTheDesktopsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        // install returns the language code it settled on. A country variant without its own
        // catalogue falls back to the bare language, so de_AT gives de and fr_CA gives fr, while
        // pt_BR keeps its country because it has a catalogue of its own.
        QCOMPARE(Translations::install(QLocale(locale)), language);
        // language() must report the same code afterwards.
        QCOMPARE(Translations::language(), language);
        // A language without a catalogue reads English, plural forms included.
        if (language == QLatin1String("en"))
            QCOMPARE(translate("HomeModel", "%n day(s)", 1), QStringLiteral("1 day"));
    }

    void everyLanguageHasItsCatalogue()
    {
        // The list is compared in order, with English first.
        QCOMPARE(
            Translations::available(), QStringList({ "en", "de", "es", "fr", "it", "nl", "pl", "pt_BR" }));
        for (const QString &language : Translations::available()) {
            // Installing each bare code must give back that same code.
            QCOMPARE(Translations::install(QLocale(language)), language);
            // English is the source language, so only the other catalogues must change the
            // Language label.
            if (language != QLatin1String("en"))
                QVERIFY2(
                    translate("SettingsView", "Language") != QLatin1String("Language"), qPrintable(language));
        }
    }

    // Qt's own texts follow: its standard buttons in German.
    void qtsOwnCatalogue()
    {
        Translations::install(german);
        // Passes only if installing German also loads Qt's German translations for Qt's own
        // contexts.
        QCOMPARE(translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    void nativeNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << "en"
                            << "English";
        QTest::newRow("de") << "de"
                            << "Deutsch";
        QTest::newRow("fr") << "fr"
                            << "Français";
        QTest::newRow("pl") << "pl"
                            << "Polski";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Português (Brasil)";
    }
    void nativeNames()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        // Each language is named in that language, and the Brazilian variant carries its country
        // in parentheses.
        QCOMPARE(Translations::nativeName(language), name);
    }

    // English reads as it always did; Polish takes its three forms.
    void plurals_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("en 1") << english << 1 << "1 day";
        QTest::newRow("en 0") << english << 0 << "0 days";
        QTest::newRow("en 5") << english << 5 << "5 days";
        QTest::newRow("de 1") << german << 1 << "1 Tag";
        QTest::newRow("de 6") << german << 6 << "6 Tage";
        const QLocale polish(QLocale::Polish, QLocale::Poland);
        QTest::newRow("pl 1") << polish << 1 << "1 dzień";
        QTest::newRow("pl 2") << polish << 2 << "2 dni";
        // Here 2 and 5 share the same Polish form. The three forms show apart in polishReadings.
        QTest::newRow("pl 5") << polish << 5 << "5 dni";
    }
    void plurals()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, n);
        QFETCH(QString, text);
        Translations::install(locale);
        // Every row uses the same context and source text, so only the installed catalogue and n
        // change the result.
        QCOMPARE(translate("HomeModel", "%n day(s)", n), text);
    }

    void polishReadings_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Dodano 1 pomiar.";
        QTest::newRow("3") << 3 << "Dodano 3 pomiary.";
        QTest::newRow("5") << 5 << "Dodano 5 pomiarów.";
        QTest::newRow("12") << 12 << "Dodano 12 pomiarów.";
        // 22 ends in 2 but not in 12, so it takes the same form as 3, while 12 takes the same form
        // as 5.
        QTest::newRow("22") << 22 << "Dodano 22 pomiary.";
    }
    void polishReadings()
    {
        QFETCH(int, n);
        QFETCH(QString, text);
        Translations::install(QLocale(QLocale::Polish, QLocale::Poland));
        // The catalogue chooses among pomiar, pomiary and pomiarów according to n.
        QCOMPARE(translate("RestoreModel", "Added %n reading(s).", n), text);
    }

    // The count inside a plural text is written as the screen writes numbers.
    void withCount_data()
    {
        QTest::addColumn<QString>("translated");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("grouped") << "Import 12345 readings" << qint64(12345) << "12,345"
                                 << "Import 12,345 readings";
        QTest::newRow("German grouping") << "12345 Messwerte importieren" << qint64(12345) << "12.345"
                                         << "12.345 Messwerte importieren";
        QTest::newRow("small") << "Import 5 readings" << qint64(5) << "5"
                               << "Import 5 readings";
        // The count 1000 is replaced where it stands alone but not inside 10001, and the %1
        // placeholder is left as it is.
        QTest::newRow("not inside a longer number") << "%1 of 1000 (10001 in all)" << qint64(1000) << "1,000"
                                                    << "%1 of 1,000 (10001 in all)";
        // 21000 ends in 1000 yet stays as written; only the separate 1000 takes the grouping.
        QTest::newRow("only whole numbers") << "21000 · 1000" << qint64(1000) << "1,000"
                                            << "21000 · 1,000";
        // With no whole-number match, the text comes back unchanged.
        QTest::newRow("absent") << "Some readings" << qint64(1000) << "1,000"
                                << "Some readings";
    }
    void withCount()
    {
        QFETCH(QString, translated);
        QFETCH(qint64, n);
        QFETCH(QString, number);
        QFETCH(QString, text);
        // withCount looks for n written as plain digits in the translated text and puts the given
        // formatted number in its place, so 12345 becomes 12,345 or 12.345, whichever the caller
        // passed.
        QCOMPARE(Translations::withCount(translated, n, number), text);
    }

    // Every text the report draws is the German one, as pdftotext reads it.
    void reportInGerman()
    {
        Translations::install(german);
        // A fixed now of 16:00 New York time on 5 August 2024, 53 minutes after the newest
        // reading, with the de_DE string handed to the calendar.
        const FixedCalendar calendar(
            QDateTime(QDate(2024, 8, 5), QTime(16, 0), newYork), newYork, QStringLiteral("de_DE"));
        const QList<GlucoseReading> readings = someReadings();
        // The figures are computed once and fed to both the German and the English summary and
        // range lines, so language is the only difference between the two sets.
        const ReportDocument::Figures figures
            = ReportDocument::figures(readings, GlucoseUnit::mgdL, 70, 180, calendar);
        // Renders 30 days in mg/dL with a 70 to 180 target, the same arguments the subtitle and
        // the figures use.
        const QString text
            = pdfText(ReportDocument::render(readings, 30, GlucoseUnit::mgdL, 70, 180, calendar));
        // An empty text means pdftotext failed or is missing.
        QVERIFY(!text.isEmpty());
        const QStringList headings { ReportDocument::title(), ReportDocument::subtitle(30, GlucoseUnit::mgdL),
            ReportDocument::summaryLine(figures), ReportDocument::rangeLine(figures),
            ReportDocument::heading(), ReportDocument::footer() };
        // The English headings come from the same calls after switching back to English.
        Translations::install(english);
        const QStringList englishHeadings { ReportDocument::title(),
            ReportDocument::subtitle(30, GlucoseUnit::mgdL), ReportDocument::summaryLine(figures),
            ReportDocument::rangeLine(figures), ReportDocument::heading(), ReportDocument::footer() };
        for (qsizetype i = 0; i < headings.size(); ++i) {
            // Each heading must differ between the two languages, or the two checks after it would
            // prove nothing.
            QVERIFY2(headings[i] != englishHeadings[i], qPrintable(englishHeadings[i]));
            // The PDF text must hold each German heading and none of the English ones, each
            // compared with its whitespace simplified like the extracted text.
            QVERIFY2(text.contains(headings[i].simplified()), qPrintable(headings[i]));
            QVERIFY2(!text.contains(englishHeadings[i].simplified()), qPrintable(englishHeadings[i]));
        }
        // The readings' meal labels too.
        Translations::install(german);
        // label() answers in the installed language, which is why German is installed again before
        // the meal label is compared.
        QVERIFY2(text.contains(label(MealContext::afterMeal)), qPrintable(label(MealContext::afterMeal)));
        QVERIFY(label(MealContext::afterMeal) != QLatin1String("After meal"));
    }

    // The notifications speak German once the program does, and the pending ones follow a change
    // of language at the next start (of the app, the agent or a command) without anything else
    // changing.
    void notificationsFollowTheLanguage()
    {
        // The pending notification requests are kept in a SQLite file inside this temporary
        // directory.
        QTemporaryDir dir;
        const QString requests = dir.filePath(QStringLiteral("requests.sqlite"));
        InMemoryKeyValueSuite settings;
        Reminder plain = Reminder::makeNew();
        // With its label cleared, this reminder's notifications use the generic body.
        plain.label.clear();
        Reminder labelled = Reminder::makeNew();
        labelled.label = QStringLiteral("Nach dem Lauf");
        // Only weekday 2 is set, which marks the one request whose body carries the label.
        labelled.weekdays = { 2 };
        // The reminders are stored encoded under remindersKey in an in-memory settings suite,
        // where followStoredReminders reads them.
        QVERIFY(settings.setData(QLatin1String(remindersKey), encodeReminders({ plain, labelled })));

        // The first call writes the requests and reports Replaced.
        QCOMPARE(followStoredReminders(settings, requests), NotificationCenter::Replace::Replaced);
        QList<NotificationRequest> pending
            = readPendingRequests(requests).value_or(QList<NotificationRequest>());
        // Eight requests for the two reminders. The count must stay the same after the language
        // changes.
        QCOMPARE(pending.size(), 8);
        QCOMPARE(pending.first().title, QStringLiteral("Time to check"));
        QCOMPARE(pending.first().body, QStringLiteral("Log your blood sugar in Tivanel."));
        // A second call with nothing changed must report Unchanged, so the requests are not
        // rewritten.
        QCOMPARE(followStoredReminders(settings, requests), NotificationCenter::Replace::Unchanged);

        Translations::install(german);
        // The German texts are read from the catalogue rather than written out, so the test only
        // insists that they differ from the English ones.
        const QString title = translate("Reminder", "Time to check");
        const QString body = translate("Reminder", "Log your blood sugar in Tivanel.");
        const QString suffix = translate("Reminder", " — log it in Tivanel.");
        QVERIFY(title != QLatin1String("Time to check"));
        QVERIFY(body != QLatin1String("Log your blood sugar in Tivanel."));
        // With only the language changed, the next call must replace the requests.
        QCOMPARE(followStoredReminders(settings, requests), NotificationCenter::Replace::Replaced);
        pending = readPendingRequests(requests).value_or(QList<NotificationRequest>());
        QCOMPARE(pending.size(), 8);
        for (const NotificationRequest &request : pending) {
            QCOMPARE(request.title, title);
            // The labelled reminder's weekday-2 request is found by an identifier that begins with
            // that reminder's id text. It shows the label followed by the German suffix, and every
            // other request shows the generic German body.
            QCOMPARE(request.body,
                request.weekday == 2 && request.identifier.startsWith(reminderIdText(labelled.id))
                    ? labelled.label + suffix
                    : body);
        }
        // Running again in German changes nothing.
        QCOMPARE(followStoredReminders(settings, requests), NotificationCenter::Replace::Unchanged);

        // The default label of a new reminder is the German one too.
        QCOMPARE(Reminder::makeNew().label, translate("Reminder", "Glucose check"));
        // makeNew takes its default label from the installed language.
        QVERIFY(Reminder::makeNew().label != QLatin1String("Glucose check"));
    }

    // The CSV is a file format: the same bytes in every language, so it reads back anywhere.
    void csvIsTheSameInEveryLanguage()
    {
        const FixedCalendar calendar(QDateTime(QDate(2024, 8, 5), QTime(16, 0), newYork), newYork);
        const QList<GlucoseReading> readings = someReadings();
        // Both units are checked, since each writes its own value column.
        for (const GlucoseUnit unit : { GlucoseUnit::mgdL, GlucoseUnit::mmolL }) {
            Translations::install(english);
            // The English bytes are the reference. The meal context appears as its English text
            // between commas.
            const QByteArray inEnglish = CsvWriter(unit, calendar).text(readings);
            QVERIFY(inEnglish.contains(",After meal,"));
            for (const QString &language : Translations::available()) {
                // Every available language, English included, must give exactly the same bytes.
                Translations::install(QLocale(language));
                QCOMPARE(CsvWriter(unit, calendar).text(readings), inEnglish);
            }
        }
    }
};

int main(int argc, char **argv)
{
    // The report draws text: Qt Gui, without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform is set before the application object exists, because Qt chooses the
    // platform when the application is constructed.
    QGuiApplication app(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
