/*
 * Gives every design token a light and a dark colour and decides which of the two palettes is in
 * force. DesktopAppearance works out the desktop's wish from the portal's colour-scheme value,
 * then GTK_THEME, then the application palette. It keeps its last answer and emits changed only
 * when that answer flips; the portal is consulted only after watchPortal is called. Theme combines
 * that wish with the AppSettings appearance mode, recomputes on either object's signal and emits
 * paletteChanged only when light or dark actually switches. Fonts and glyphs are handed on to
 * Fonts and Symbols.
 */
#include "ui/theme.h"

#include "data/appsettings.h"
#include "platform/fonts.h"
#include "ui/symbols.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace {

// One row of the palette table; rows are looked up by int(Theme::Token), so a new token needs its
// row at the same position as its enum value.
struct TokenValue {
    QRgb light;
    QRgb dark;
};

// Indexed by Theme::Token.
constexpr TokenValue palette[] = {
    { 0xF5F7FB, 0x0A0E17 }, // appBackground
    { 0xFFFFFF, 0x131A28 }, // cardFill
    { 0xFFFFFF, 0x1B2334 }, // cardRaisedFill
    { 0xE4E9F2, 0x232C40 }, // separatorLine
    { 0x0B1220, 0xF4F7FB }, // textPrimary
    { 0x5A6478, 0x9AA4B8 }, // textSecondary
    { 0x97A0B2, 0x616B80 }, // textTertiary
    { 0x34E0C4, 0x34E0C4 }, // brandTeal
    { 0x6C8CF5, 0x6C8CF5 }, // brandBlue
    { 0x45D9C0, 0x45D9C0 }, // brandMint
    { 0xF5A524, 0xF5A524 }, // statusLow
    { 0x34D399, 0x34D399 }, // statusInRange
    { 0xFB7185, 0xFB7185 }, // statusHigh
    { 0xEF4444, 0xEF4444 }, // danger
};

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString schemeKey = QStringLiteral("color-scheme");

// Read() answers a variant wrapping a variant on older portals; unwrap until a number appears.
std::optional<uint> schemeFromVariant(QVariant value)
{
    // The userType test stops at a value that merely converts; a variant holding a variant holding
    // uint 1 unwraps twice to 1.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // Anything that is not a number becomes nullopt, and prefersDark then falls back to GTK_THEME
    // and the palette.
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    return ok ? std::optional<uint>(scheme) : std::nullopt;
}

} // namespace

DesktopAppearance::DesktopAppearance(QObject *parent)
    : SystemAppearance(parent)
{
    // Without an application object no palette-change events arrive, and prefersDark reports light
    // unless the portal or GTK_THEME decides.
    if (qApp)
        qApp->installEventFilter(this);
    // Seeds the answer that later changes are compared with, so the first real flip emits changed.
    m_lastAnswer = prefersDark();
}

bool DesktopAppearance::prefersDark() const
{
    // An unset value or 0 (no preference) falls through to the fallbacks; 1 gives dark and any
    // other number gives light.
    if (m_portalScheme && *m_portalScheme != 0)
        return *m_portalScheme == 1;
    const QByteArray gtkTheme = qgetenv("GTK_THEME");
    // "Adwaita:dark" gives dark; any other non-empty value gives light without looking at the
    // palette.
    if (!gtkTheme.isEmpty())
        return gtkTheme.endsWith(":dark");
    if (!qApp)
        return false;
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    const QColor text = QGuiApplication::palette().color(QPalette::WindowText);
    // A dark palette has a window darker than its text, e.g. window lightness 30 against text 220.
    return window.lightness() < text.lightness();
}

void DesktopAppearance::watchPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the portal value stays unset and the fallbacks decide.
    if (!bus.isConnected())
        return;
    // Subscribing before the Read call means a change made while the read is pending is still
    // delivered.
    bus.connect(portalService, portalPath, portalSettings, QStringLiteral("SettingChanged"), this,
        SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read
        = QDBusMessage::createMethodCall(portalService, portalPath, portalSettings, QStringLiteral("Read"));
    read << appearanceGroup << schemeKey;
    // The read times out after 2000 ms; an error reply is ignored, so the fallbacks keep deciding.
    // The watcher deletes itself once finished.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<QVariant> reply = *w;
        if (!reply.isError())
            setPortalScheme(schemeFromVariant(reply.value()));
        w->deleteLater();
    });
}

void DesktopAppearance::portalSettingChanged(
    const QString &group, const QString &key, const QDBusVariant &value)
{
    // The portal sends SettingChanged for every setting; only the appearance colour-scheme key is
    // used.
    if (group == appearanceGroup && key == schemeKey)
        setPortalScheme(schemeFromVariant(value.variant()));
}

void DesktopAppearance::setPortalScheme(std::optional<uint> scheme)
{
    m_portalScheme = scheme;
    // Answers are compared, not raw schemes: going from 0 to 2 while the fallbacks already say
    // light emits nothing.
    if (prefersDark() != m_lastAnswer) {
        m_lastAnswer = prefersDark();
        emit changed();
    }
}

bool DesktopAppearance::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange
        && prefersDark() != m_lastAnswer) {
        m_lastAnswer = prefersDark();
        emit changed();
    }
    // The event is passed on, not consumed.
    return SystemAppearance::eventFilter(watched, event);
}

Theme::Theme(AppSettings *settings, SystemAppearance *system, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_system(system)
{
    // m_settings is a QPointer, so once the settings object is gone the mode counts as system and
    // the desktop alone decides.
    if (m_settings)
        connect(m_settings, &AppSettings::appearanceChanged, this, &Theme::update);
    if (m_system)
        connect(m_system, &SystemAppearance::changed, this, &Theme::update);
    m_dark = resolveDark(
        m_settings ? m_settings->appearance() : AppearanceMode::system, m_system && m_system->prefersDark());
}

QColor Theme::color(Token token, bool dark)
{
    // No range check: the token must be a real enum value.
    const TokenValue &value = palette[int(token)];
    return QColor::fromRgb(dark ? value.dark : value.light);
}

// The light values are used; each status token has the same colour in both palettes.
QColor Theme::statusColor(RangeStatus status)
{
    switch (status) {
    case RangeStatus::low:
        return color(Token::statusLow, false);
    case RangeStatus::inRange:
        return color(Token::statusInRange, false);
    case RangeStatus::high:
        return color(Token::statusHigh, false);
    }
    // Reached only for a value outside the enum; gives an invalid QColor.
    return {};
}

bool Theme::resolveDark(AppearanceMode mode, bool systemPrefersDark)
{
    switch (mode) {
    case AppearanceMode::dark:
        return true;
    case AppearanceMode::light:
        return false;
    case AppearanceMode::system:
        break;
    }
    return systemPrefersDark;
}

void Theme::update()
{
    const bool dark = resolveDark(
        m_settings ? m_settings->appearance() : AppearanceMode::system, m_system && m_system->prefersDark());
    // E.g. switching the setting from system to dark while the desktop is already dark emits
    // nothing.
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit paletteChanged();
}

QString Theme::colorScheme() const
{
    return m_dark ? QStringLiteral("dark") : QStringLiteral("light");
}

QString Theme::defaultFamily() const
{
    return Fonts::defaultFamily();
}

QString Theme::roundedFamily() const
{
    return Fonts::roundedFamily();
}

QString Theme::symbolFamily() const
{
    return Fonts::symbolFamily();
}

QFont Theme::rounded(qreal size, int weight) const
{
    QFont font(Fonts::roundedFamily());
    // The size is rounded to whole pixels, so 13.5 gives 14.
    font.setPixelSize(qRound(size));
    font.setWeight(QFont::Weight(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont Theme::plain(qreal size, int weight) const
{
    QFont font(Fonts::defaultFamily());
    font.setPixelSize(qRound(size));
    font.setWeight(QFont::Weight(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString Theme::glyph(const QString &symbol) const
{
    return Symbols::glyph(symbol);
}

QColor Theme::statusColor(Glucose::Status qmlStatus) const
{
    const std::optional<RangeStatus> status = Glucose::fromQml(qmlStatus);
    // A status with no RangeStatus, such as None, takes the tertiary text colour.
    return status ? statusColor(*status) : textTertiary();
}

QString Theme::statusLabel(Glucose::Status qmlStatus) const
{
    const std::optional<RangeStatus> status = Glucose::fromQml(qmlStatus);
    return status ? label(*status) : QString();
}

QColor Theme::controlFill() const
{
    return QColor::fromRgbF(0.46f, 0.46f, 0.5f, m_dark ? 0.24f : 0.12f);
}

QColor Theme::controlThumb() const
{
    return m_dark ? QColor(0x63, 0x63, 0x66) : QColor(Qt::white);
}

QColor Theme::focusRing() const
{
    // A deeper blue than the brand's on light backgrounds and a lighter one on dark, so that the
    // ring stands out at least 3:1 against the background and the cards in both.
    return m_dark ? QColor(0x8F, 0xA8, 0xFF) : QColor(0x2F, 0x5B, 0xE0);
}

QColor Theme::withAlpha(const QColor &color, qreal alpha) const
{
    QColor c = color;
    // Out-of-range opacities are clamped: 1.4 becomes 1 and -0.2 becomes 0.
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

void Theme::loadFonts() const
{
    Fonts::load();
}

void Theme::loadWordmarkFont() const
{
    Fonts::loadWordmark();
}
