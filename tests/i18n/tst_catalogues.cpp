// The catalogues in translations/ against the sources: every message finished, none left over from
// texts the code no longer has, the same message set lupdate finds in the sources today (so a text
// added without updating the catalogues fails here), and every translation keeping its source's
// placeholders.

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message from a .ts catalogue. context comes from the enclosing name element. forms holds one
// entry for a plain message, or one entry per numerusform for a plural one.
struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // "", "unfinished", "vanished" or "obsolete"
    QStringList forms; // the translation, or its plural forms

    [[nodiscard]] QString key() const
    {
        // Joins context, source and, if present, the comment with a bar, and marks plural
        // messages, so a plain and a plural message with the same text stay apart. For example,
        // context Main with source Save and no comment gives Main|Save.
        return context + QLatin1Char('|') + source
            + (comment.isEmpty() ? QString() : QLatin1Char('|') + comment)
            + (numerus ? QStringLiteral(" (plural)") : QString());
    }
};

struct Catalogue {
    QString language;
    QList<Message> messages;
    QString error;
};

// Streams the catalogue's XML. A file that will not open yields no messages and the open error.
// Malformed XML keeps the messages read before the fault and records the parser's error.
Catalogue read(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    // message is rebuilt at each message start and appended only once its translation element has
    // been read, so a message without a translation is not listed.
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // The message is plural only when the numerus attribute is exactly yes.
            message = Message { context, {}, {},
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes") };
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                // readNextStartElement stops at the closing translation tag, so only numerusform
                // children of this translation are collected, and any other child is skipped.
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        message.forms.append(xml.readElementText());
                    else
                        xml.skipCurrentElement();
                }
            } else {
                message.forms = { xml.readElementText() };
            }
            catalogue.messages.append(message);
        }
    }
    if (xml.hasError())
        catalogue.error = xml.errorString();
    return catalogue;
}

QStringList catalogueFiles()
{
    // Only tivanel_*.ts files directly in the catalogue directory are listed, in name order.
    const QDir dir(QStringLiteral(TIVANEL_CATALOGUES));
    QStringList files;
    for (const QString &name : dir.entryList({ QStringLiteral("tivanel_*.ts") }, QDir::Files, QDir::Name))
        files.append(dir.filePath(name));
    return files;
}

// The messages lupdate finds in the sources now, as the update target writes them.
QSet<QString> messagesInSources(bool pluralOnly, QString *error)
{
    QTemporaryDir dir;
    // The English probe runs with -pluralonly, which gives the set the English catalogue is
    // compared to in upToDate. The other probe gets every message.
    const QString ts
        = dir.filePath(pluralOnly ? QStringLiteral("probe_en.ts") : QStringLiteral("probe_de.ts"));
    QStringList arguments { QStringLiteral(TIVANEL_SOURCES), QStringLiteral("-locations"),
        QStringLiteral("none"), QStringLiteral("-no-obsolete"), QStringLiteral("-silent") };
    if (pluralOnly)
        arguments.append(QStringLiteral("-pluralonly"));
    arguments << QStringLiteral("-ts") << ts;
    QProcess lupdate;
    lupdate.start(QStringLiteral(TIVANEL_LUPDATE), arguments);
    // lupdate gets two minutes. A timeout or a non-zero exit returns an empty set with its stderr
    // as the error, and callers detect the failure by the empty set.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        *error = QString::fromUtf8(lupdate.readAllStandardError());
        return {};
    }
    // A successful run that still printed to stderr returns its messages but reports that output
    // as the error, so upToDate can fail on warnings alone.
    const QString warnings = QString::fromUtf8(lupdate.readAllStandardError()).trimmed();
    if (!warnings.isEmpty())
        *error = warnings;
    QSet<QString> keys;
    for (const Message &m : read(ts).messages)
        keys.insert(m.key());
    return keys;
}

// %1 ... %99 as a sorted list (each once), and whether %n or %Ln is there.
QStringList placeholders(const QString &text)
{
    // Matches %1 to %99 and %n or %Ln. A longer number such as %100 matches as %10.
    static const QRegularExpression pattern(QStringLiteral("%(\\d{1,2}|L?n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &m : pattern.globalMatch(text))
        found.insert(m.captured(1) == QLatin1String("Ln") ? QStringLiteral("n") : m.captured(1));
    QStringList list(found.begin(), found.end());
    // Sorting makes the list independent of order in the text, so a translation may reorder its
    // arguments.
    list.sort();
    return list;
}

QString listed(const QStringList &items)
{
    // At most 25 items are shown, so 30 items print 25 lines followed by "… and 5 more". Every
    // item, the first included, starts on a new indented line, so the result can follow a heading.
    const qsizetype shown = std::min<qsizetype>(items.size(), 25);
    QString text = items.mid(0, shown).join(QStringLiteral("\n  "));
    if (items.size() > shown)
        text += QStringLiteral("\n  … and %1 more").arg(items.size() - shown);
    return QStringLiteral("\n  ") + text;
}

} // namespace

class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void catalogues_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList files = catalogueFiles();
        // Requiring at least eight catalogues also fails the run when TIVANEL_CATALOGUES names a
        // directory without them.
        QVERIFY(files.size() >= 8);
        for (const QString &file : files)
            QTest::newRow(qPrintable(QFileInfo(file).completeBaseName())) << file;
    }

    // Nothing unfinished, vanished or obsolete.
    void catalogues()
    {
        QFETCH(QString, path);
        const Catalogue catalogue = read(path);
        // A read error fails the row before any message is judged, and an empty catalogue fails as
        // well.
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        QVERIFY(!catalogue.messages.isEmpty());
        QStringList unfinished;
        QStringList left;
        for (const Message &m : catalogue.messages) {
            if (m.type == QLatin1String("unfinished"))
                unfinished.append(m.key());
            else if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
                left.append(m.key());
        }
        QVERIFY2(
            left.isEmpty(), qPrintable(QStringLiteral("texts the sources no longer have:") + listed(left)));
        QVERIFY2(unfinished.isEmpty(),
            qPrintable(QStringLiteral("%1 unfinished:").arg(unfinished.size()) + listed(unfinished)));
    }

    // Every translation keeps its source's placeholders, and every plural form has its count.
    void placeholders_data() { catalogues_data(); }
    void placeholders()
    {
        QFETCH(QString, path);
        const Catalogue catalogue = read(path);
        QStringList wrong;
        for (const Message &m : catalogue.messages) {
            if (m.type == QLatin1String("unfinished") || m.type == QLatin1String("vanished")
                || m.type == QLatin1String("obsolete"))
                continue;
            const QStringList wanted = ::placeholders(m.source);
            for (const QString &form : m.forms) {
                // An empty form is wrong even when the source has no placeholders. Each plural
                // form must carry the same set as the source, n included.
                if (form.isEmpty() || ::placeholders(form) != wanted)
                    wrong.append(m.key() + QStringLiteral(" → ") + form);
            }
            // A checked message with no forms at all, such as a plural one without numerusform
            // entries, is reported as translating to nothing.
            if (m.forms.isEmpty())
                wrong.append(m.key() + QStringLiteral(" → nothing"));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("placeholders differ:") + listed(wrong)));
    }

    // The catalogues hold exactly the messages the sources have today: run the update target
    // (see CONTRIBUTING.md) after adding, changing or removing a text.
    void upToDate()
    {
        QString error;
        const QSet<QString> all = messagesInSources(false, &error);
        QVERIFY2(!all.isEmpty(), qPrintable(error));
        // lupdate warnings fail the test even though messages were found.
        QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("lupdate warns:\n") + error));
        // error is reused here. It was empty after the check above, so anything in it now comes
        // from this second run.
        const QSet<QString> plural = messagesInSources(true, &error);
        QVERIFY2(!plural.isEmpty(), qPrintable(error));
        for (const QString &path : catalogueFiles()) {
            const bool english = path.endsWith(QLatin1String("_en.ts"));
            QSet<QString> keys;
            for (const Message &m : read(path).messages) {
                // Vanished and obsolete entries are left out of the keys here, since catalogues
                // reports them separately.
                if (m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete"))
                    keys.insert(m.key());
            }
            // The English catalogue is held to the plural-only set, and every other catalogue to
            // the full set.
            const QSet<QString> &wanted = english ? plural : all;
            // Copies are subtracted so that wanted stays unchanged for the next file, and both
            // lists are sorted so the failure text is stable.
            QStringList missing(QSet<QString>(wanted).subtract(keys).values());
            QStringList extra(QSet<QString>(keys).subtract(wanted).values());
            missing.sort();
            extra.sort();
            QVERIFY2(missing.isEmpty() && extra.isEmpty(),
                qPrintable(QFileInfo(path).fileName() + QStringLiteral(" is stale; not in it:")
                    + listed(missing) + QStringLiteral("\nno longer in the sources:") + listed(extra)));
        }
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
