#pragma once

#include "data/glucose.h"
#include "ui/glucoseenums.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <optional>

class AppSettings;

// Whether the desktop asks for a dark appearance, and when that changes.
class SystemAppearance : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    [[nodiscard]] virtual bool prefersDark() const = 0;

signals:
    void changed();
};

// The desktop's wish: the XDG desktop portal's colour-scheme setting when a portal answers, else a
// GTK_THEME ending in ":dark", else the darkness of the application palette. Light when unknown.
class DesktopAppearance final : public SystemAppearance
{
    Q_OBJECT

public:
    explicit DesktopAppearance(QObject *parent = nullptr);
    [[nodiscard]] bool prefersDark() const override;
    // Asks the portal (asynchronously) and listens for its changes; started after the first frame.
    void watchPortal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void portalSettingChanged(const QString &group, const QString &key, const class QDBusVariant &value);

private:
    void setPortalScheme(std::optional<uint> scheme);
    std::optional<uint> m_portalScheme; // 0 no preference, 1 dark, 2 light
    bool m_lastAnswer = false;
};

// The design tokens: the palette (light and dark values, switched all at once), the brand gradient's
// two colours, the type styles and the symbol glyphs. Published to QML as the singleton `Theme`.
// The colour scheme follows the desktop unless the `appearance` setting forces light or dark.
class Theme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY paletteChanged)
    Q_PROPERTY(QString colorScheme READ colorScheme NOTIFY paletteChanged)

    Q_PROPERTY(QColor appBackground READ appBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor cardFill READ cardFill NOTIFY paletteChanged)
    Q_PROPERTY(QColor cardRaisedFill READ cardRaisedFill NOTIFY paletteChanged)
    Q_PROPERTY(QColor separatorLine READ separatorLine NOTIFY paletteChanged)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY paletteChanged)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY paletteChanged)
    Q_PROPERTY(QColor textTertiary READ textTertiary NOTIFY paletteChanged)
    Q_PROPERTY(QColor brandTeal READ brandTeal CONSTANT)
    Q_PROPERTY(QColor brandBlue READ brandBlue CONSTANT)
    Q_PROPERTY(QColor brandMint READ brandMint CONSTANT)
    Q_PROPERTY(QColor statusLow READ statusLow CONSTANT)
    Q_PROPERTY(QColor statusInRange READ statusInRange CONSTANT)
    Q_PROPERTY(QColor statusHigh READ statusHigh CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)
    // Interface colours outside the brand palette: the grey of tracks and small pickers, the raised
    // thumb of a segmented control, the white knob of a slider, text and symbols on the brand
    // gradient, the scrim under a sheet or an alert, the shadow of a raised knob, and the keyboard
    // focus ring.
    Q_PROPERTY(QColor controlFill READ controlFill NOTIFY paletteChanged)
    Q_PROPERTY(QColor controlThumb READ controlThumb NOTIFY paletteChanged)
    Q_PROPERTY(QColor knobFill READ knobFill CONSTANT)
    Q_PROPERTY(QColor onAccent READ onAccent CONSTANT)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY paletteChanged)

    Q_PROPERTY(QFont fontDisplay READ fontDisplay CONSTANT)
    Q_PROPERTY(QFont fontTitle READ fontTitle CONSTANT)
    Q_PROPERTY(QFont fontHeadline READ fontHeadline CONSTANT)
    Q_PROPERTY(QFont fontBody READ fontBody CONSTANT)
    Q_PROPERTY(QFont fontLabel READ fontLabel CONSTANT)
    Q_PROPERTY(QFont fontSubhead READ fontSubhead CONSTANT)
    Q_PROPERTY(QFont fontFootnote READ fontFootnote CONSTANT)
    Q_PROPERTY(QFont fontMicro READ fontMicro CONSTANT)
    // The platform's small text styles that some screens name.
    Q_PROPERTY(QFont fontCaption READ fontCaption CONSTANT)
    Q_PROPERTY(QFont fontCaption2 READ fontCaption2 CONSTANT)
    // A sheet's navigation bar: its title and its text buttons ("Cancel", "Done").
    Q_PROPERTY(QFont fontNavTitle READ fontNavTitle CONSTANT)
    Q_PROPERTY(QFont fontNavAction READ fontNavAction CONSTANT)
    // A segmented control's segments, plain and chosen.
    Q_PROPERTY(QFont fontSegment READ fontSegment CONSTANT)
    Q_PROPERTY(QFont fontSegmentChosen READ fontSegmentChosen CONSTANT)
    // The large reading value of the quick-log sheet and the splash wordmark.
    Q_PROPERTY(QFont fontValue READ fontValue CONSTANT)
    Q_PROPERTY(QFont fontWordmark READ fontWordmark CONSTANT)

    Q_PROPERTY(QString defaultFamily READ defaultFamily CONSTANT)
    Q_PROPERTY(QString roundedFamily READ roundedFamily CONSTANT)
    Q_PROPERTY(QString symbolFamily READ symbolFamily CONSTANT)

public:
    enum class Token {
        appBackground,
        cardFill,
        cardRaisedFill,
        separatorLine,
        textPrimary,
        textSecondary,
        textTertiary,
        brandTeal,
        brandBlue,
        brandMint,
        statusLow,
        statusInRange,
        statusHigh,
        danger,
    };

    // settings may be null (light or dark then follows the desktop alone).
    Theme(AppSettings *settings, SystemAppearance *system, QObject *parent = nullptr);

    // The value of a token in the light or the dark palette.
    [[nodiscard]] static QColor color(Token token, bool dark);
    [[nodiscard]] static QColor statusColor(RangeStatus status);
    // `system` follows the desktop; `dark` and `light` force the scheme.
    [[nodiscard]] static bool resolveDark(AppearanceMode mode, bool systemPrefersDark);

    [[nodiscard]] bool dark() const { return m_dark; }
    [[nodiscard]] QString colorScheme() const;

    [[nodiscard]] QColor appBackground() const { return color(Token::appBackground, m_dark); }
    [[nodiscard]] QColor cardFill() const { return color(Token::cardFill, m_dark); }
    [[nodiscard]] QColor cardRaisedFill() const { return color(Token::cardRaisedFill, m_dark); }
    [[nodiscard]] QColor separatorLine() const { return color(Token::separatorLine, m_dark); }
    [[nodiscard]] QColor textPrimary() const { return color(Token::textPrimary, m_dark); }
    [[nodiscard]] QColor textSecondary() const { return color(Token::textSecondary, m_dark); }
    [[nodiscard]] QColor textTertiary() const { return color(Token::textTertiary, m_dark); }
    [[nodiscard]] QColor brandTeal() const { return color(Token::brandTeal, m_dark); }
    [[nodiscard]] QColor brandBlue() const { return color(Token::brandBlue, m_dark); }
    [[nodiscard]] QColor brandMint() const { return color(Token::brandMint, m_dark); }
    [[nodiscard]] QColor statusLow() const { return color(Token::statusLow, m_dark); }
    [[nodiscard]] QColor statusInRange() const { return color(Token::statusInRange, m_dark); }
    [[nodiscard]] QColor statusHigh() const { return color(Token::statusHigh, m_dark); }
    [[nodiscard]] QColor danger() const { return color(Token::danger, m_dark); }

    [[nodiscard]] QColor controlFill() const;
    [[nodiscard]] QColor controlThumb() const;
    [[nodiscard]] QColor knobFill() const { return QColor(Qt::white); }
    [[nodiscard]] QColor onAccent() const { return QColor(Qt::white); }
    [[nodiscard]] QColor scrim() const { return QColor::fromRgbF(0, 0, 0, 0.3f); }
    [[nodiscard]] QColor shadow() const { return QColor::fromRgbF(0, 0, 0, 0.15f); }
    [[nodiscard]] QColor focusRing() const;

    [[nodiscard]] QFont fontDisplay() const { return rounded(28, QFont::Bold); }
    [[nodiscard]] QFont fontTitle() const { return rounded(22, QFont::DemiBold); }
    [[nodiscard]] QFont fontHeadline() const { return rounded(18, QFont::DemiBold); }
    [[nodiscard]] QFont fontBody() const { return plain(16, QFont::Normal); }
    [[nodiscard]] QFont fontLabel() const { return plain(15, QFont::Medium); }
    [[nodiscard]] QFont fontSubhead() const { return plain(14, QFont::Normal); }
    [[nodiscard]] QFont fontFootnote() const { return plain(13, QFont::Normal); }
    [[nodiscard]] QFont fontMicro() const { return plain(11, QFont::Medium); }
    [[nodiscard]] QFont fontCaption() const { return plain(12, QFont::Normal); }
    [[nodiscard]] QFont fontCaption2() const { return plain(11, QFont::Normal); }
    [[nodiscard]] QFont fontNavTitle() const { return plain(17, QFont::DemiBold); }
    [[nodiscard]] QFont fontNavAction() const { return plain(17, QFont::Normal); }
    [[nodiscard]] QFont fontSegment() const { return plain(13, QFont::Medium); }
    [[nodiscard]] QFont fontSegmentChosen() const { return plain(13, QFont::DemiBold); }
    [[nodiscard]] QFont fontValue() const { return rounded(56, QFont::Bold); }
    [[nodiscard]] QFont fontWordmark() const { return rounded(44, QFont::Bold); }

    [[nodiscard]] QString defaultFamily() const;
    [[nodiscard]] QString roundedFamily() const;
    [[nodiscard]] QString symbolFamily() const;

    // Type styles outside the table (the splash wordmark, the large reading value): size in points.
    Q_INVOKABLE QFont rounded(qreal size, int weight) const;
    Q_INVOKABLE QFont plain(qreal size, int weight) const;
    // The glyph of a symbol identifier ("house.fill"); empty when unknown.
    Q_INVOKABLE QString glyph(const QString &symbol) const;
    // Status colour and label; Glucose.None has the tertiary colour and no label.
    Q_INVOKABLE QColor statusColor(Glucose::Status qmlStatus) const;
    Q_INVOKABLE QString statusLabel(Glucose::Status qmlStatus) const;
    // Registers every font file; the splash's wordmark needs its own face alone.
    Q_INVOKABLE void loadFonts() const;
    Q_INVOKABLE void loadWordmarkFont() const;
    // A colour at the given opacity (0 to 1).
    Q_INVOKABLE QColor withAlpha(const QColor &color, qreal alpha) const;

signals:
    void paletteChanged();

private:
    void update();

    QPointer<AppSettings> m_settings;
    SystemAppearance *m_system;
    bool m_dark = false;
};
