#include "platform/fonts.h"

#include "platform/fontfile.h"

#include <QFile>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QPainterPath>
#include <QRawFont>
#include <QStringList>
#include <set>

Q_LOGGING_CATEGORY(lcFonts, "tivanel.platform.fonts", QtWarningMsg)

namespace {

struct Families {
    QString defaultFamily = QStringLiteral("Inter");
    QString rounded = QStringLiteral("Tivanel Rounded");
    QString symbols = QStringLiteral("Material Design Icons");
    QString document;
    bool loaded = false;
    bool complete = false;
    bool wordmarkLoaded = false;
    bool documentTried = false;
};

Families &families()
{
    static Families f;
    return f;
}

// Only the weights the type styles use: regular, medium, semibold and bold.
const char *const interFiles[]
    = { "Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf" };
// The rounded face ships inside the program (src/platform/fonts, made by scripts/make-rounded-face):
// a Quicksand build with a semibold cut and evenly spaced figures, under a name of its own.
const char *const roundedFiles[] = { "TivanelRounded-Regular.ttf", "TivanelRounded-SemiBold.ttf" };
const char roundedBold[] = "TivanelRounded-Bold.ttf";
const QString roundedDir = QStringLiteral(":/tivanel/fonts/");
const QString interDir = QStringLiteral("/usr/share/fonts/opentype/inter/");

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

bool isControl(char32_t code)
{
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// The face as documents embed it (see loadDocumentFaces): the tab gets an empty glyph that no
// character reaches, so that no text draws it, and no other control character keeps the space's
// glyph. A family of its own keeps it from being confused with the face as shipped, which
// fontconfig also offers under the same name. Empty when the font cannot be edited so.
QByteArray documentFace(const QByteArray &font)
{
    const FontFile::CharMap map = FontFile::characterMap(font);
    const auto space = map.find(U' ');
    if (space == map.end())
        return {};
    const quint32 spaceGlyph = space->second;
    std::set<quint32> reached;
    for (const auto &entry : map)
        reached.insert(entry.second);
    const QRawFont raw(font, 16, QFont::PreferNoHinting);
    const quint32 count = FontFile::glyphCount(font);
    quint32 blank = 0;
    for (quint32 glyph = 1; glyph < count && !blank && raw.isValid(); ++glyph) {
        if (!reached.contains(glyph) && raw.pathForGlyph(glyph).isEmpty())
            blank = glyph;
    }
    if (!blank)
        return {};
    const QByteArray mapped
        = FontFile::withCharacterMap(font, [spaceGlyph, blank](FontFile::CharMap &edited) {
              std::erase_if(edited, [spaceGlyph](const auto &entry) {
                  return isControl(entry.first) && entry.second == spaceGlyph;
              });
              edited.try_emplace(U'\t', blank);
          });
    return mapped.isEmpty() ? QByteArray() : FontFile::withFamilyPrefix(mapped, QStringLiteral("Tivanel "));
}

bool addDocumentFace(const QString &path, QString *family)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcFonts) << "could not read font" << path << file.errorString();
        return false;
    }
    const QByteArray face = documentFace(file.readAll());
    const int id = face.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(face);
    if (id < 0) {
        qCWarning(lcFonts) << "could not make the document face of" << path;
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
        f.wordmarkLoaded = addFont(roundedDir + QLatin1String(roundedBold), &f.rounded);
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
        ok &= addFont(interDir + QLatin1String(file), regular ? &f.defaultFamily : nullptr);
    }
    for (const char *file : roundedFiles)
        ok &= addFont(roundedDir + QLatin1String(file), nullptr);
    ok &= addFont(
        QStringLiteral(
            "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf"),
        &f.symbols);
    f.complete = ok;
    return ok;
}

bool loadDocumentFaces()
{
    Families &f = families();
    if (!f.documentTried) {
        f.documentTried = true;
        QString family;
        bool ok = true;
        for (const char *file : interFiles) {
            const bool regular = qstrcmp(file, "Inter-Regular.otf") == 0;
            ok &= addDocumentFace(interDir + QLatin1String(file), regular ? &family : nullptr);
        }
        if (ok)
            f.document = family;
    }
    return !f.document.isEmpty();
}

QString defaultFamily()
{
    return families().defaultFamily;
}

QString documentFamily()
{
    const Families &f = families();
    return f.document.isEmpty() ? f.defaultFamily : f.document;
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
