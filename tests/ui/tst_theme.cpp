/*
 * Checks the theme layer against fixed expectations: each colour token in light and dark, how the
 * appearance setting and the desktop's preference decide the dark flag, the type styles and the
 * faces they resolve to, the symbol table, the curve geometry and the range bar layout. Tests
 * build a Theme directly, sometimes with null settings or desktop. They drive it through an
 * AppSettings on an in-memory store and a FixedAppearance whose preference can be flipped
 * mid-test, while a QSignalSpy counts paletteChanged. Each data-driven test pairs a _data function
 * that declares columns and rows with a body that QFETCHes the same names.
 */
#include "data/appsettings.h"
#include "fixedappearance.h"
#include "platform/fonts.h"
#include "platform/keyvaluesuite.h"
#include "platform/notificationcenter.h"
#include "ui/curvestroke.h"
#include "ui/glucoseenums.h"
#include "ui/rangebar.h"
#include "ui/symbols.h"
#include "ui/theme.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QMetaEnum>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using Token = Theme::Token;
// Registers Token as a metatype so QTest::addColumn<Token> and QFETCH can carry it in the palette
// table's rows.
Q_DECLARE_METATYPE(Token)

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    // QML's enums name the same cases: each C++ case maps to the key of the same name, capitalised,
    // and back; "no value" is None.
    void qmlEnumsNameTheSameCases()
    {
        // Looks up the QML enum's key for a value through its QMetaEnum and lowers the first
        // letter, so a key such as "InRange" compares equal to the C++ name "inRange"; a value
        // with no key gives an empty string, which is returned unchanged.
        const auto key = [](auto qmlValue) {
            // decltype of the argument picks the QML enum type, so one generic lambda serves the
            // status, meal, unit and appearance enums alike.
            const QMetaEnum e = QMetaEnum::fromType<decltype(qmlValue)>();
            QString name = QString::fromLatin1(e.valueToKey(int(qmlValue)));
            if (!name.isEmpty())
                name[0] = name[0].toLower();
            return name;
        };
        // The expected key is taken from a comma list by int(status), so this holds only while
        // low, inRange and high have the values 0, 1 and 2; for example inRange is index 1, giving
        // "inRange".
        for (RangeStatus status : { RangeStatus::low, RangeStatus::inRange, RangeStatus::high }) {
            QCOMPARE(Glucose::fromQml(Glucose::toQml(status)), status);
            QCOMPARE(
                key(Glucose::toQml(status)), QStringLiteral("low,inRange,high").split(u',').at(int(status)));
        }
        // An empty optional status must map to the QML None case rather than to any real status.
        QCOMPARE(Glucose::toQml(std::optional<RangeStatus>()), Glucose::Status::None);
        for (MealContext meal : allMealContexts) {
            QCOMPARE(Glucose::fromQml(Glucose::toQml(meal)), meal);
            // rawValue gives the C++ case's own string, which must equal the QML key once its
            // first letter is lowered.
            QCOMPARE(key(Glucose::toQml(meal)), rawValue(meal));
        }
        // The mapping back is partial: None yields an empty optional rather than a meal.
        QCOMPARE(Glucose::fromQml(Glucose::Meal::None), std::nullopt);
        for (GlucoseUnit unit : allGlucoseUnits) {
            QCOMPARE(Glucose::fromQml(Glucose::toQml(unit)), unit);
            QCOMPARE(key(Glucose::toQml(unit)), rawValue(unit));
        }
        for (AppearanceMode mode : allAppearanceModes) {
            QCOMPARE(Glucose::fromQml(Glucose::toQml(mode)), mode);
            QCOMPARE(key(Glucose::toQml(mode)), rawValue(mode));
        }
    }

    void palette_data();
    void palette();
    void appearanceSetting_data();
    void appearanceSetting();
    void followsTheDesktopAtOnce();
    void typeStyles();
    void roundedFiguresAreEven();
    void everySymbolHasAGlyph();
    void curves();
    void rangeBarSegments_data();
    void rangeBarSegments();
};

// Each row gives a token with its expected light and dark colour as #rrggbb; where both values
// match, the token does not change with the scheme.
void TestTheme::palette_data()
{
    QTest::addColumn<Token>("token");
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("dark");
    QTest::newRow("appBackground") << Token::appBackground << "#f5f7fb"
                                   << "#0a0e17";
    QTest::newRow("cardFill") << Token::cardFill << "#ffffff"
                              << "#131a28";
    QTest::newRow("cardRaisedFill") << Token::cardRaisedFill << "#ffffff"
                                    << "#1b2334";
    QTest::newRow("separatorLine") << Token::separatorLine << "#e4e9f2"
                                   << "#232c40";
    QTest::newRow("textPrimary") << Token::textPrimary << "#0b1220"
                                 << "#f4f7fb";
    QTest::newRow("textSecondary") << Token::textSecondary << "#5a6478"
                                   << "#9aa4b8";
    QTest::newRow("textTertiary") << Token::textTertiary << "#97a0b2"
                                  << "#616b80";
    QTest::newRow("brandTeal") << Token::brandTeal << "#34e0c4"
                               << "#34e0c4";
    QTest::newRow("brandBlue") << Token::brandBlue << "#6c8cf5"
                               << "#6c8cf5";
    QTest::newRow("brandMint") << Token::brandMint << "#45d9c0"
                               << "#45d9c0";
    QTest::newRow("statusLow") << Token::statusLow << "#f5a524"
                               << "#f5a524";
    QTest::newRow("statusInRange") << Token::statusInRange << "#34d399"
                                   << "#34d399";
    QTest::newRow("statusHigh") << Token::statusHigh << "#fb7185"
                                << "#fb7185";
    QTest::newRow("danger") << Token::danger << "#ef4444"
                            << "#ef4444";
}

void TestTheme::palette()
{
    QFETCH(Token, token);
    QFETCH(QString, light);
    QFETCH(QString, dark);
    // name(HexArgb) returns "#aarrggbb", so the expectation prefixes "ff" to the row's digits,
    // e.g. "#f5f7fb" becomes "#fff5f7fb"; this also requires every token to be fully opaque.
    QCOMPARE(Theme::color(token, false).name(QColor::HexArgb), "#ff" + light.mid(1));
    QCOMPARE(Theme::color(token, true).name(QColor::HexArgb), "#ff" + dark.mid(1));
}

// appearance is the raw setting string, desktopDark the desktop's preference, and dark the flag
// the theme must end up with.
void TestTheme::appearanceSetting_data()
{
    QTest::addColumn<QString>("appearance");
    QTest::addColumn<bool>("desktopDark");
    QTest::addColumn<bool>("dark");
    QTest::newRow("system, light desktop") << "system" << false << false;
    QTest::newRow("system, dark desktop") << "system" << true << true;
    QTest::newRow("dark forced on a light desktop") << "dark" << false << true;
    QTest::newRow("light forced on a dark desktop") << "light" << true << false;
}

void TestTheme::appearanceSetting()
{
    QFETCH(QString, appearance);
    QFETCH(bool, desktopDark);
    QFETCH(bool, dark);

    // The settings sit on an in-memory store, so the test reads and writes no file.
    InMemoryKeyValueSuite defaults;
    AppSettings settings(defaults);
    FixedAppearance desktop(desktopDark);
    Theme theme(&settings, &desktop);
    // The spy is attached before the setting is written so it counts only what that write causes.
    QSignalSpy changed(&theme, &Theme::paletteChanged);

    settings.setAppearanceRaw(appearance);
    QCOMPARE(theme.dark(), dark);
    QCOMPARE(theme.appBackground(), Theme::color(Token::appBackground, dark));
    QCOMPARE(theme.textPrimary(), Theme::color(Token::textPrimary, dark));
    // Before the write the theme follows the desktop, so paletteChanged fires once only when the
    // written value moves dark away from desktopDark: "dark" on a light desktop gives one,
    // "system" on either gives none.
    QCOMPARE(changed.count(), desktopDark == dark ? 0 : 1);

    // A forced scheme ignores the desktop; `system` follows it.
    desktop.setPrefersDark(!desktopDark);
    // After the desktop flips, the "system" rows must follow it, while the forced rows keep the
    // value they had.
    QCOMPARE(theme.dark(), appearance == QLatin1String("system") ? !desktopDark : dark);

    // Back to `system`: the desktop decides again.
    settings.setAppearanceRaw(QStringLiteral("system"));
    QCOMPARE(theme.dark(), !desktopDark);
}

void TestTheme::followsTheDesktopAtOnce()
{
    FixedAppearance desktop(false);
    // With no settings object the theme takes its scheme from the desktop alone.
    Theme theme(nullptr, &desktop);
    QSignalSpy changed(&theme, &Theme::paletteChanged);
    // Captured before the flip, to show that tokens with a single value stay the same across it.
    const QColor mint = theme.brandMint();
    const QColor low = theme.statusLow();

    desktop.setPrefersDark(true);
    QCOMPARE(changed.count(), 1); // every two-valued token at once
    // colorScheme reports the active scheme as text as well as through the dark flag.
    QCOMPARE(theme.colorScheme(), QStringLiteral("dark"));
    QCOMPARE(theme.cardFill().name(), QStringLiteral("#131a28"));
    QCOMPARE(theme.separatorLine().name(), QStringLiteral("#232c40"));
    // brandMint, statusLow and danger have equal light and dark values in the palette table, so
    // they must survive the flip unchanged.
    QCOMPARE(theme.brandMint(), mint);
    QCOMPARE(theme.statusLow(), low);
    QCOMPARE(theme.danger().name(), QStringLiteral("#ef4444"));
}

void TestTheme::typeStyles()
{
    // The bundled faces must be registered before any family check or QFontInfo lookup below, or
    // the database would match some other face.
    QVERIFY(Fonts::load());
    QCOMPARE(Fonts::defaultFamily(), QStringLiteral("Inter"));
    QCOMPARE(Fonts::roundedFamily(), QStringLiteral("Tivanel Rounded"));
    QVERIFY(QFontDatabase::families().contains(Fonts::symbolFamily()));

    // The font getters need neither settings nor desktop, so both are null here.
    Theme theme(nullptr, nullptr);
    struct Style {
        QFont font;
        int size;
        QString family;
    };
    // The three largest styles use the rounded family, and the five from 16 px down use Inter.
    const Style styles[] = {
        { theme.fontDisplay(), 28, "Tivanel Rounded" },
        { theme.fontTitle(), 22, "Tivanel Rounded" },
        { theme.fontHeadline(), 18, "Tivanel Rounded" },
        { theme.fontBody(), 16, "Inter" },
        { theme.fontLabel(), 15, "Inter" },
        { theme.fontSubhead(), 14, "Inter" },
        { theme.fontFootnote(), 13, "Inter" },
        { theme.fontMicro(), 11, "Inter" },
    };
    for (const Style &s : styles) {
        QCOMPARE(s.font.pixelSize(), s.size);
        QCOMPARE(s.font.family(), s.family);
    }
    // Weights are checked only for these five styles; title and headline follow below with their
    // faces.
    QCOMPARE(theme.fontDisplay().weight(), QFont::Bold);
    QCOMPARE(theme.fontBody().weight(), QFont::Normal);
    QCOMPARE(theme.fontLabel().weight(), QFont::Medium);
    QCOMPARE(theme.fontMicro().weight(), QFont::Medium);
    QCOMPARE(theme.fontSubhead().weight(), QFont::Normal);

    // The loaded files answer these styles, not a look-alike.
    QCOMPARE(QFontInfo(theme.fontLabel()).family(), QStringLiteral("Inter"));
    // styleName is the matched face's own style, so "Medium" shows the Medium file answered, not a
    // Regular face.
    QCOMPARE(QFontInfo(theme.fontLabel()).styleName(), QStringLiteral("Medium"));
    QCOMPARE(QFontInfo(theme.fontDisplay()).family(), QStringLiteral("Tivanel Rounded"));
    QCOMPARE(QFontInfo(theme.fontDisplay()).styleName(), QStringLiteral("Bold"));
    // Semibold is its own cut, not the bold.
    QCOMPARE(theme.fontTitle().weight(), QFont::DemiBold);
    QCOMPARE(QFontInfo(theme.fontTitle()).family(), QStringLiteral("Tivanel Rounded"));
    QCOMPARE(QFontInfo(theme.fontTitle()).styleName(), QStringLiteral("SemiBold"));
    QCOMPARE(QFontInfo(theme.fontHeadline()).styleName(), QStringLiteral("SemiBold"));
}

// The rounded figures stand evenly: no digit has much more blank beside its ink than the others,
// so "44" never reads as "4 4" (the face's Debian build sets its bold "4" in a box with twice the
// usual blank).
void TestTheme::roundedFiguresAreEven()
{
    // Loading comes first so that QRawFont::fromFont resolves each style to the bundled face file.
    QVERIFY(Fonts::load());
    Theme theme(nullptr, nullptr);
    for (const QFont &font : { theme.fontHeadline(), theme.fontTitle(), theme.fontDisplay() }) {
        // QRawFont gives per-glyph metrics of the face that was actually matched, which QFont
        // alone cannot.
        QRawFont raw = QRawFont::fromFont(font);
        QVERIFY(raw.isValid());
        // Measured at the em of the font's design, where pixel rounding does not blur the blanks.
        raw.setPixelSize(1000);
        QList<double> blanks;
        // Each digit is measured from '0' to '9', so blanks[i] holds the digit i.
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            const QList<quint32> glyphs = raw.glyphIndexesForString(QString(QChar(digit)));
            // Each digit must map to a single glyph, otherwise the advance and bounds below would
            // describe the wrong shape.
            QCOMPARE(glyphs.size(), 1);
            const double advance = raw.advancesForGlyphIndexes(glyphs).first().x();
            // The blank is the advance minus the ink's width, i.e. the space on both sides of the
            // digit together.
            blanks.append(advance - raw.boundingRect(glyphs.first()).width());
        }
        QList<double> sorted = blanks;
        std::sort(sorted.begin(), sorted.end());
        // Of ten sorted values, index 5 is the upper of the two middle ones, used as the median.
        const double median = sorted[5];
        // A digit fails when its blank exceeds 1.55 times the median: with a median of 120 the
        // limit is 186, so a "4" with twice the usual blank (240) is reported.
        for (int digit = 0; digit < 10; ++digit)
            QVERIFY2(blanks[digit] <= 1.55 * median,
                qPrintable(QStringLiteral("%1 at %2 px: %3 of 1000 beside the ink, median %4")
                               .arg(digit)
                               .arg(font.pixelSize())
                               .arg(blanks[digit])
                               .arg(median)));
    }
}

void TestTheme::everySymbolHasAGlyph()
{
    QVERIFY(Fonts::load());
    // The icon font is opened from its system path at 20 px, separately from the faces Fonts::load
    // registers.
    const QRawFont font(
        QStringLiteral(
            "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf"),
        20);
    QVERIFY(font.isValid());
    const QStringList names = Symbols::names();
    // Every name in the table must have its code point present in that font, or the symbol would
    // draw as a missing glyph.
    for (const QString &name : names)
        QVERIFY2(font.supportsCharacter(Symbols::codePoint(name)), qPrintable(name));

    // Every symbol another part names is in the table.
    QStringList needed { "house.fill", "list.bullet", "chart.line.uptrend.xyaxis", "gearshape.fill", "plus",
        "minus", "chevron.right", "chevron.up", "chevron.down", "flame.fill", "magnifyingglass",
        "plus.circle.fill", "trash", "doc.text", "bell.badge" };
    // Meal contexts name their icons through icon(meal), so every one of them must be in the table
    // too.
    for (MealContext meal : allMealContexts)
        needed.append(icon(meal));
    for (const QString &name : std::as_const(needed))
        QVERIFY2(!Symbols::glyph(name).isEmpty(), qPrintable(name));
    // An unknown name gives an empty glyph, which is what lets the check above detect a name
    // missing from the table.
    QVERIFY(Symbols::glyph(QStringLiteral("no.such.symbol")).isEmpty());
}

void TestTheme::curves()
{
    // In a 200 by 60 box the curve starts at the left edge and ends at the right edge, 200.
    const CubicSegment signature = CurveStroke::signatureCurve(QSizeF(200, 60));
    QCOMPARE(signature.start, QPointF(0, 39));
    QCOMPARE(signature.control1, QPointF(60, 60));
    QCOMPARE(signature.control2, QPointF(110, 0));
    QCOMPARE(signature.end, QPointF(200, 18));

    // The wave's control x values are fractions of the width from x = 0, whatever the origin.
    const CubicSegment dotted = CurveStroke::dottedCurve(QRectF(10, 0, 220, 60));
    QCOMPARE(dotted.start, QPointF(10, 30));
    // 0.33 times 220 is 72.6, which lies left of the start at x 10, because the rectangle's left
    // is not added to the control points.
    QCOMPARE(dotted.control1, QPointF(0.33 * 220, 0));
    QCOMPARE(dotted.control2, QPointF(0.66 * 220, 60));
    // The end lies at left plus width (10 + 220 = 230) and mid height (30), like the start.
    QCOMPARE(dotted.end, QPointF(230, 30));

    // Trimming keeps the start and stops part way along the length.
    const QPainterPath half = signature.trimmed(0.5);
    QCOMPARE(half.elementAt(0), signature.start);
    const QPointF halfway = signature.path().pointAtPercent(0.5);
    // pointAtPercent measures by length, so the trimmed path must end within 0.01 of the point
    // halfway along the full curve.
    QVERIFY(QLineF(half.currentPosition(), halfway).length() < 0.01);
    // Trimming to 0 leaves only the move to the start, a single element.
    QCOMPARE(signature.trimmed(0).elementCount(), 1);
    QCOMPARE(signature.trimmed(1).currentPosition(), signature.end);
}

// low, inRange and high are the shares of readings, and expected holds the three segment
// rectangles for a 200 px bar.
void TestTheme::rangeBarSegments_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("inRange");
    QTest::addColumn<double>("high");
    QTest::addColumn<QList<QRectF>>("expected");
    // Widths are share times 200, each later segment starts 2 px after the previous one's end, and
    // every segment is 14 high: 0 wide at 0, 200 wide at 2, 0 wide at 204.
    QTest::newRow("all in range") << 0.0 << 1.0 << 0.0
                                  << QList<QRectF> { { 0, 0, 0, 14 }, { 2, 0, 200, 14 }, { 204, 0, 0, 14 } };
    QTest::newRow("no readings") << 0.0 << 0.0 << 0.0
                                 << QList<QRectF> { { 0, 0, 0, 14 }, { 2, 0, 0, 14 }, { 4, 0, 0, 14 } };
    // Quarter shares give widths 50, 100 and 50, which start at 0, 52 (50 + 2) and 154 (52 + 100 +
    // 2).
    QTest::newRow("a quarter each side")
        << 0.25 << 0.5 << 0.25 << QList<QRectF> { { 0, 0, 50, 14 }, { 52, 0, 100, 14 }, { 154, 0, 50, 14 } };
    // A negative share gets zero width, so this row matches "all in range".
    QTest::newRow("negative is empty")
        << -0.5 << 1.0 << 0.0 << QList<QRectF> { { 0, 0, 0, 14 }, { 2, 0, 200, 14 }, { 204, 0, 0, 14 } };
}

void TestTheme::rangeBarSegments()
{
    QFETCH(double, low);
    QFETCH(double, inRange);
    QFETCH(double, high);
    QFETCH(QList<QRectF>, expected);
    QCOMPARE(RangeBar::segments(200, low, inRange, high), expected);
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
