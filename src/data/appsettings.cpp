#include "data/appsettings.h"

#include "platform/keyvaluesuite.h"

namespace {
const QString unitKey = QStringLiteral("unit");
const QString targetLowKey = QStringLiteral("targetLow");
const QString targetHighKey = QStringLiteral("targetHigh");
const QString diabetesTypeKey = QStringLiteral("diabetesType");
const QString appearanceKey = QStringLiteral("appearance");
const QString onboardedKey = QStringLiteral("onboarded");
const QString healthSyncKey = QStringLiteral("healthSync");
const QString remindersKey = QStringLiteral("reminders");
} // namespace

AppSettings::AppSettings(KeyValueSuite &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    load();
    m_savedThisSession = 0;
}

void AppSettings::load()
{
    // A value of another kind than expected (a number under "unit", text under "targetLow")
    // loads as the default; nothing is rewritten until the property is next assigned.
    m_unit = m_defaults.text(unitKey) == QLatin1String("mmolL") ? GlucoseUnit::mmolL : GlucoseUnit::mgdL;
    m_targetLow = m_defaults.number(targetLowKey).value_or(defaultTargetLow);
    m_targetHigh = m_defaults.number(targetHighKey).value_or(defaultTargetHigh);
    m_diabetesType.reset();
    if (const std::optional<QString> raw = m_defaults.text(diabetesTypeKey))
        m_diabetesType = diabetesTypeFromRaw(*raw);
    const std::optional<QString> appearance = m_defaults.text(appearanceKey);
    m_appearance = appearance ? appearanceModeFromRaw(*appearance).value_or(AppearanceMode::system)
                              : AppearanceMode::system;
    m_onboarded = m_defaults.boolean(onboardedKey).value_or(false);
    m_healthSync = m_defaults.boolean(healthSyncKey).value_or(false);
    // Undecodable data stays on disk untouched; only the next assignment replaces it.
    m_reminders.clear();
    if (const std::optional<QByteArray> data = m_defaults.data(remindersKey))
        m_reminders = decodeReminders(*data).value_or(QList<Reminder>());
}

void AppSettings::reload()
{
    const GlucoseUnit unit = m_unit;
    const double targetLow = m_targetLow;
    const double targetHigh = m_targetHigh;
    const std::optional<DiabetesType> diabetesType = m_diabetesType;
    const AppearanceMode appearance = m_appearance;
    const bool onboarded = m_onboarded;
    const bool healthSync = m_healthSync;
    const QList<Reminder> reminders = m_reminders;
    load();
    if (unit != m_unit)
        emit unitChanged();
    if (!(targetLow == m_targetLow))
        emit targetLowChanged();
    if (!(targetHigh == m_targetHigh))
        emit targetHighChanged();
    if (diabetesType != m_diabetesType)
        emit diabetesTypeChanged();
    if (appearance != m_appearance)
        emit appearanceChanged();
    if (onboarded != m_onboarded)
        emit hasCompletedOnboardingChanged();
    if (healthSync != m_healthSync)
        emit healthSyncEnabledChanged();
    if (reminders != m_reminders)
        emit remindersChanged();
}

// Every assignment stores the value and writes it through; only a real change is signalled.
template <typename T, typename Write>
void AppSettings::assign(T &member, const T &value, Write write, void (AppSettings::*changed)())
{
    const bool differs = !(value == member);
    member = value;
    write();
    if (differs)
        emit(this->*changed)();
}

void AppSettings::setUnit(GlucoseUnit unit)
{
    assign(
        m_unit, unit, [&] { m_defaults.setText(unitKey, rawValue(unit)); }, &AppSettings::unitChanged);
}

void AppSettings::setTargetLow(double value)
{
    assign(
        m_targetLow, value, [&] { m_defaults.setNumber(targetLowKey, value); },
        &AppSettings::targetLowChanged);
}

void AppSettings::setTargetHigh(double value)
{
    assign(
        m_targetHigh, value, [&] { m_defaults.setNumber(targetHighKey, value); },
        &AppSettings::targetHighChanged);
}

bool AppSettings::setTargetRange(double low, double high)
{
    if (!m_defaults.setNumbers({ { targetLowKey, low }, { targetHighKey, high } }))
        return false;
    const bool lowDiffers = !(low == m_targetLow);
    const bool highDiffers = !(high == m_targetHigh);
    m_targetLow = low;
    m_targetHigh = high;
    if (lowDiffers)
        emit targetLowChanged();
    if (highDiffers)
        emit targetHighChanged();
    return true;
}

void AppSettings::setDiabetesType(std::optional<DiabetesType> type)
{
    assign(
        m_diabetesType, type,
        [&] {
            if (type)
                m_defaults.setText(diabetesTypeKey, rawValue(*type));
            else
                m_defaults.remove(diabetesTypeKey);
        },
        &AppSettings::diabetesTypeChanged);
}

void AppSettings::setAppearance(AppearanceMode mode)
{
    assign(
        m_appearance, mode, [&] { m_defaults.setText(appearanceKey, rawValue(mode)); },
        &AppSettings::appearanceChanged);
}

void AppSettings::setHasCompletedOnboarding(bool done)
{
    assign(
        m_onboarded, done, [&] { m_defaults.setBool(onboardedKey, done); },
        &AppSettings::hasCompletedOnboardingChanged);
}

void AppSettings::setHealthSyncEnabled(bool on)
{
    assign(
        m_healthSync, on, [&] { m_defaults.setBool(healthSyncKey, on); },
        &AppSettings::healthSyncEnabledChanged);
}

void AppSettings::setReminders(const QList<Reminder> &reminders)
{
    assign(
        m_reminders, reminders, [&] { m_defaults.setData(remindersKey, encodeReminders(reminders)); },
        &AppSettings::remindersChanged);
    // Even an unchanged list is handed over again, so the pending requests always mirror it.
    emit remindersAssigned();
}

void AppSettings::setSavedThisSession(int count)
{
    if (count == m_savedThisSession)
        return;
    m_savedThisSession = count;
    emit savedThisSessionChanged();
}

void AppSettings::setUnitRaw(const QString &raw)
{
    if (const std::optional<GlucoseUnit> unit = glucoseUnitFromRaw(raw))
        setUnit(*unit);
}

void AppSettings::setDiabetesTypeRaw(const QString &raw)
{
    if (raw.isEmpty())
        setDiabetesType(std::nullopt);
    else if (const std::optional<DiabetesType> type = diabetesTypeFromRaw(raw))
        setDiabetesType(*type);
}

void AppSettings::setAppearanceRaw(const QString &raw)
{
    if (const std::optional<AppearanceMode> mode = appearanceModeFromRaw(raw))
        setAppearance(*mode);
}
