#include "platform/textfold.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

TextFolder::TextFolder(const QString &localeName)
{
    const icu::Locale locale = icu::Locale::createCanonical(localeName.toUtf8().constData());
    const char *language = locale.getLanguage();
    m_turkic = qstrcmp(language, "tr") == 0 || qstrcmp(language, "az") == 0;
}

QString TextFolder::fold(const QString &text) const
{
    if (text.isEmpty())
        return text;
    icu::UnicodeString unicode(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    // If the NFC instance or the normalisation fails, the text is still folded, just without
    // normalising it first.
    if (const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status); U_SUCCESS(status)) {
        icu::UnicodeString normal = nfc->normalize(unicode, status);
        if (U_SUCCESS(status))
            unicode = std::move(normal);
    }
    unicode.foldCase(m_turkic ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT);
    return QString(reinterpret_cast<const QChar *>(unicode.getBuffer()), unicode.length());
}
