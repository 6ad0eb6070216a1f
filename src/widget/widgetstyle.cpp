/*
 * Builds the widget's fonts from two family names that a process-wide registry fills in once, by
 * adding the Inter faces from a system folder and the rounded face from the plug-in's resources.
 * Each style function asks the registry for a name and makes an unhinted, antialiased font whose
 * pixel size is the point size. When a face cannot be added, a warning goes to lcWidget and the
 * built-in family name stays, so a font is still made from whatever the font system matches to
 * that name.
 */
#include "widget/widgetstyle.h"

#include "widget/widgetlogging.h"

#include <QFontDatabase>
#include <QStringList>
#include <mutex>

namespace WidgetExt {

namespace {

struct Families {
    QString text = QStringLiteral("Inter");
    QString rounded = QStringLiteral("Tivanel Rounded");
};

// Adds the faces once per process and remembers the family names the files declare.
const Families &families()
{
    static Families result;
    static std::once_flag once;
    // call_once runs the loading for the first caller only and makes any concurrent callers wait
    // until it is done; later calls just return the stored names.
    std::call_once(once, [] {
        const auto add = [](const QString &file) -> QString {
            const int id = QFontDatabase::addApplicationFont(file);
            const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
            if (names.isEmpty()) {
                qCWarning(lcWidget) << "cannot load font" << file;
                return {};
            }
            return names.first();
        };
        const QString inter = QStringLiteral("/usr/share/fonts/opentype/inter/");
        QString family;
        for (const char *face :
            { "Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf" })
            family = add(inter + QLatin1String(face));
        // Only a non-empty name replaces the default, so a failed load leaves "Inter" in place.
        if (!family.isEmpty())
            result.text = family;
        const QString rounded = add(QStringLiteral(":/tivanel-widget/fonts/TivanelRounded-Bold.ttf"));
        if (!rounded.isEmpty())
            result.rounded = rounded;
    });
    return result;
}

// Pixel size equal to points means that on a painter scaled to 2 device pixels per point, an
// 11-point caption is drawn 22 device pixels tall.
QFont font(const QString &family, int points, QFont::Weight weight)
{
    QFont f(family);
    // The painter works in points, so a point of type is one unit of the coordinate system.
    f.setPixelSize(points);
    f.setWeight(weight);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

QFont WidgetFonts::caption2(QFont::Weight weight)
{
    return font(families().text, 11, weight);
}

QFont WidgetFonts::callout(QFont::Weight weight)
{
    return font(families().text, 16, weight);
}

QFont WidgetFonts::roundedValue(int points)
{
    return font(families().rounded, points, QFont::Bold);
}

} // namespace WidgetExt
