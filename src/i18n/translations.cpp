/*
 * Keeps one process-wide list of the translators it installed, together with the chosen language.
 * install() removes the translators from its last call, loads English as the base, and then loads
 * the locale's own catalogue on top. When that catalogue exists and is not English, it adds Qt's
 * qtbase catalogue in the same language. language() reports what the last install() chose,
 * available() lists the bundled catalogues, and withCount() puts formatted numbers into plural
 * texts.
 */
#include "i18n/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <vector>

namespace {

constexpr auto catalogueFolder = ":/tivanel/i18n";

// The translators are owned here; QCoreApplication only holds pointers to them, so they must stay
// alive while they are installed.
struct Installed {
    std::vector<std::unique_ptr<QTranslator>> translators;
    QString language = QStringLiteral("en");
};

Installed &installed()
{
    // Function-local static: created on first use and lives until exit.
    static Installed state;
    return state;
}

void add(std::unique_ptr<QTranslator> translator)
{
    // Installed before it is stored, and the unique_ptr keeps the object alive for as long as the
    // application may query it.
    QCoreApplication::installTranslator(translator.get());
    installed().translators.push_back(std::move(translator));
}

} // namespace

namespace Translations {

QString install(const QLocale &locale)
{
    Installed &state = installed();
    // Removed from the application before being destroyed by clear(), so no dangling translator is
    // left installed.
    for (const auto &translator : state.translators)
        QCoreApplication::removeTranslator(translator.get());
    state.translators.clear();
    state.language = QStringLiteral("en");

    // Qt asks the translator installed last first: English goes in first, under everything.
    auto english = std::make_unique<QTranslator>();
    if (english->load(QStringLiteral("tivanel_en"), QLatin1String(catalogueFolder)))
        add(std::move(english));

    // QTranslator walks the locale's UI languages in order, each also without its country.
    auto own = std::make_unique<QTranslator>();
    // No catalogue for any of the locale's languages: the result is "en", with only the English
    // base installed.
    if (!own->load(locale, QStringLiteral("tivanel"), QStringLiteral("_"), QLatin1String(catalogueFolder)))
        return state.language;
    // The catalogue's own name says its language: tivanel_pt_BR.qm is "pt_BR".
    const QString file = QFileInfo(own->filePath()).completeBaseName();
    // Everything after the first underscore: "tivanel_pt_BR" gives "pt_BR".
    const QString language = file.mid(file.indexOf(QLatin1Char('_')) + 1);
    // A locale that resolves to English keeps the base catalogue alone instead of installing it
    // twice.
    if (language == QLatin1String("en"))
        return state.language;
    state.language = language;
    add(std::move(own));

    // Qt's own texts (standard buttons, file dialogs) in the same language, where installed.
    auto qt = std::make_unique<QTranslator>();
    // Keyed by the catalogue's language rather than the caller's locale, so Qt's texts match the
    // app's texts; if no qtbase file is found, the standard texts stay untranslated.
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        add(std::move(qt));
    return state.language;
}

QString language()
{
    return installed().language;
}

QString nativeName(const QString &language)
{
    const QByteArray id = language.toLatin1();
    const icu::Locale locale(id.constData());
    icu::UnicodeString name;
    locale.getDisplayName(locale, name);
    // ICU's buffer is UTF-16, which matches QChar's layout; the length is given explicitly because
    // the buffer is not assumed to end with a zero.
    QString text = QString(reinterpret_cast<const QChar *>(name.getBuffer()), name.length());
    if (text.isEmpty())
        return language;
    // Only the first character is uppercased, by the language's own case rules, so "português
    // (Brasil)" becomes "Português (Brasil)".
    return QLocale(language).toUpper(text.left(1)) + text.mid(1);
}

QStringList available()
{
    QStringList languages { QStringLiteral("en") };
    const QStringList files = QDir(QLatin1String(catalogueFolder))
                                  .entryList({ QStringLiteral("tivanel_*.qm") }, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // Strips the 8-character "tivanel_" and the 3-character ".qm": "tivanel_de.qm" gives "de".
        // The English catalogue is skipped because it was listed first.
        const QString language = file.mid(8, file.size() - 8 - 3);
        if (language != QLatin1String("en"))
            languages.append(language);
    }
    return languages;
}

QString withCount(const QString &translated, qint64 n, const QString &numberText)
{
    const QString digits = QString::number(n);
    // If the formatted number is the same as the bare digits, nothing needs replacing.
    if (digits == numberText)
        return translated;
    const auto isDigit
        = [&](qsizetype at) { return at >= 0 && at < translated.size() && translated.at(at).isDigit(); };
    for (qsizetype at = translated.indexOf(digits); at >= 0; at = translated.indexOf(digits, at + 1)) {
        // Only a run of digits that stands alone is replaced. With n = 5 and "15 days, 5 left",
        // the 5 inside 15 is passed over and the second 5 is rewritten.
        if (!isDigit(at - 1) && !isDigit(at + digits.size())) {
            QString text = translated;
            return text.replace(at, digits.size(), numberText);
        }
    }
    return translated;
}

} // namespace Translations
