#include "platform/fonts.h"

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QStringList>

Q_LOGGING_CATEGORY(lcFonts, "tivanel.platform.fonts", QtWarningMsg)

namespace {

struct Families {
    QString defaultFamily = QStringLiteral("Inter");
    QString rounded = QStringLiteral("Quicksand");
    QString symbols = QStringLiteral("Material Design Icons");
    bool loaded = false;
    bool complete = false;
    bool wordmarkLoaded = false;
};

Families &families()
{
    static Families f;
    return f;
}

// Only the weights the type styles use: regular, medium, semibold and bold.
const char *const interFiles[]
    = { "Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf" };
// Quicksand's medium cut names a family of its own, so it cannot serve as a weight of "Quicksand".
const char *const quicksandFiles[] = { "Quicksand-Regular.ttf" };
const char quicksandBold[] = "Quicksand-Bold.ttf";
const QString quicksandDir = QStringLiteral("/usr/share/fonts/truetype/quicksand/");

bool addFont(const QString &path, QString *family)
{
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        qCWarning(lcFonts) << "could not load font" << path;
        return false;
    }
    const QStringList names = QFontDatabase::applicationFontFamilies(id);
    if (family && !names.isEmpty())
        *family = names.first();
    return true;
}

} // namespace

namespace Fonts {

bool loadWordmark()
{
    Families &f = families();
    if (!f.wordmarkLoaded)
        f.wordmarkLoaded = addFont(quicksandDir + QLatin1String(quicksandBold), &f.rounded);
    return f.wordmarkLoaded;
}

bool load()
{
    Families &f = families();
    if (f.loaded)
        return f.complete;
    f.loaded = true;
    bool ok = loadWordmark();
    // The regular cuts name the families.
    for (const char *file : interFiles) {
        const bool regular = qstrcmp(file, "Inter-Regular.otf") == 0;
        ok &= addFont(QStringLiteral("/usr/share/fonts/opentype/inter/") + QLatin1String(file),
            regular ? &f.defaultFamily : nullptr);
    }
    for (const char *file : quicksandFiles)
        ok &= addFont(quicksandDir + QLatin1String(file), nullptr);
    ok &= addFont(
        QStringLiteral(
            "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf"),
        &f.symbols);
    f.complete = ok;
    return ok;
}

QString defaultFamily()
{
    return families().defaultFamily;
}

QString roundedFamily()
{
    return families().rounded;
}

QString symbolFamily()
{
    return families().symbols;
}

} // namespace Fonts
