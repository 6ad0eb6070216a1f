#pragma once

#include <QLocale>
#include <QString>

// The program's language: Tivanel's catalogue for the first of the desktop's languages that has
// one (LANGUAGE, LC_ALL / LC_MESSAGES, LANG, as QLocale::system().uiLanguages() lists them), and
// Qt's own catalogue in the same language where Debian ships it. English is the source; its
// catalogue holds only the plural forms ("1 day", "5 days") and is always installed under the
// chosen one, so a text a catalogue lacks reads in English.
namespace Translations {

// Installs the catalogues for `locale`'s languages into the application, replacing any this
// function installed before. Returns the language in use ("en", "de", "pt_BR"...).
QString install(const QLocale &locale = QLocale::system());

// The language install() chose last, "en" before any call.
QString language();

// The language's name in its own words, capitalised as a heading: "Deutsch", "English",
// "Português (Brasil)".
QString nativeName(const QString &language);

// Every language with a catalogue, English first.
QStringList available();

// `translated` is the result of tr(text, nullptr, n) or qsTr(text, "", n), which writes %n in bare
// digits; this writes `numberText` (the number as the screen formats it, with grouping) there
// instead. A text without the digits of n comes back unchanged.
QString withCount(const QString &translated, qint64 n, const QString &numberText);

} // namespace Translations
