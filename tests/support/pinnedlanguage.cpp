// Linked into every test: the program's texts read in English whatever the desktop's language, with
// the English catalogue's plural forms ("1 day", "5 days") as an English desktop gets them. A test
// of another language installs that one itself (Translations::install).
#include "i18n/translations.h"

#include <QCoreApplication>

namespace {
void pinEnglish()
{
    Translations::install(QLocale(QLocale::English, QLocale::UnitedStates));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(pinEnglish)
