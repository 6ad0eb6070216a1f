#pragma once

#include <QString>

// Folds text for matching without regard to case in one locale: NFC first, so that a letter typed
// with a combining accent meets the same letter stored precomposed, then ICU's full case folding
// ("ß" meets "SS"), with the Turkic rules for I in Turkish and Azerbaijani (there "I" folds to the
// dotless "ı" and "İ" to "i"). Build one per locale and reuse it.
class TextFolder
{
public:
    explicit TextFolder(const QString &localeName);

    [[nodiscard]] QString fold(const QString &text) const;
    [[nodiscard]] bool turkic() const { return m_turkic; }

private:
    bool m_turkic = false;
};
