/*
 * Keeps the user's preferences in memory over a KeyValueSuite. load reads each key, falling back
 * to the defaults for missing, ill-typed or unsound values; reload reruns it and signals each
 * preference whose value moved. Single-value setters go through assign, which writes through and
 * signals only a real change. Reminder edits and the target range instead run inside suite
 * transactions and report a Write. The reminder edits rebuild the list from what is stored under
 * the lock, and members change only after the suite answers.
 */
#include "data/appsettings.h"

#include "platform/keyvaluesuite.h"
#include "reminders/reminderscheduler.h"

#include <cmath>

namespace {
// These key texts are what is stored on disk; renaming one leaves the values already stored
// unread.
const QString unitKey = QStringLiteral("unit");
const QString targetLowKey = QStringLiteral("targetLow");
const QString targetHighKey = QStringLiteral("targetHigh");
const QString diabetesTypeKey = QStringLiteral("diabetesType");
const QString appearanceKey = QStringLiteral("appearance");
const QString onboardedKey = QStringLiteral("onboarded");
const QString healthSyncKey = QStringLiteral("healthSync");
const QString remindersKeyText = QString::fromLatin1(remindersKey);
} // namespace

AppSettings::AppSettings(KeyValueSuite &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    load();
    // savedThisSession is never read from the suite, so each construction starts the count at 0.
    m_savedThisSession = 0;
}

void AppSettings::load()
{
    // A value of another kind than expected (a number under "unit", text under "targetLow")
    // loads as the default; nothing is rewritten until the property is next assigned.
    m_unit = m_defaults.text(unitKey) == QLatin1String("mmolL") ? GlucoseUnit::mmolL : GlucoseUnit::mgdL;
    m_targetLow = m_defaults.number(targetLowKey).value_or(defaultTargetLow);
    m_targetHigh = m_defaults.number(targetHighKey).value_or(defaultTargetHigh);
    // Only a sound range is used as stored: both finite and 0 < low < high. Anything else (200
    // over 50, an infinity) would put every reading out of range and keep the widget's snapshot
    // from being written, so the range reads as the defaults until it is next assigned.
    if (!(std::isfinite(m_targetLow) && std::isfinite(m_targetHigh) && 0 < m_targetLow
            && m_targetLow < m_targetHigh)) {
        m_targetLow = defaultTargetLow;
        m_targetHigh = defaultTargetHigh;
    }
    // Reset first so that a reload drops a diabetes type another process removed, instead of
    // keeping the old one.
    m_diabetesType.reset();
    if (const std::optional<QString> raw = m_defaults.text(diabetesTypeKey))
        m_diabetesType = diabetesTypeFromRaw(*raw);
    const std::optional<QString> appearance = m_defaults.text(appearanceKey);
    // A missing key and an unknown appearance text both load as system.
    m_appearance = appearance ? appearanceModeFromRaw(*appearance).value_or(AppearanceMode::system)
                              : AppearanceMode::system;
    m_onboarded = m_defaults.boolean(onboardedKey).value_or(false);
    m_healthSync = m_defaults.boolean(healthSyncKey).value_or(false);
    // Undecodable data stays on disk untouched; only the next assignment replaces it.
    m_reminders = storedReminders(m_defaults);
}

void AppSettings::reload()
{
    // Every member is copied before load overwrites it, so each can be compared afterwards and
    // only the ones that moved are signalled.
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
template <typename T, typename WriteThrough>
void AppSettings::assign(T &member, const T &value, WriteThrough write, void (AppSettings::*changed)())
{
    // Compared before the assignment. The write below runs whether or not the value differs, so
    // assigning an equal value still rewrites the key, for example replacing an ill-typed value
    // that load had read as the default.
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
    // Writes the low end on its own, with no range check; setTargets stores both ends together
    // under its rules.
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
    // Goes through setTargets, so its finiteness and order rules apply; only whether the range was
    // stored is kept, not the error text.
    return setTargets(low, high).stored();
}

void AppSettings::setDiabetesType(std::optional<DiabetesType> type)
{
    assign(
        m_diabetesType, type,
        [&] {
            // No type removes the key, so the next load reads none.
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
        m_reminders, reminders, [&] { m_defaults.setData(remindersKeyText, encodeReminders(reminders)); },
        &AppSettings::remindersChanged);
    // Even an unchanged list is handed over again, so the pending requests always mirror it.
    emit remindersAssigned();
}

AppSettings::Write AppSettings::changeReminders(const std::function<bool(QList<Reminder> &)> &edit)
{
    // Declared outside the transaction so that the list the lambda read survives it.
    QList<Reminder> list;
    Write result;
    // The lambda reads the stored list, lets edit change it and writes it back; edit returning
    // false skips the write.
    result.outcome = m_defaults.transact([&] {
        list = storedReminders(m_defaults);
        if (!edit(list))
            return false;
        return m_defaults.setData(remindersKeyText, encodeReminders(list));
    });
    // On failure the in-memory list is left alone and nothing is signalled; only the suite's last
    // error is reported.
    if (result.outcome == KeyValueSuite::Outcome::Failed) {
        result.error = m_defaults.lastError();
        return result;
    }
    // Stored or not, `list` was read under the lock: the newest there is, also for the screens.
    const bool differs = list != m_reminders;
    m_reminders = list;
    if (differs)
        emit remindersChanged();
    if (result.stored())
        emit remindersAssigned();
    return result;
}

namespace {
qsizetype indexOf(const QList<Reminder> &list, const QUuid &id)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).id == id)
            return i;
    }
    return -1;
}
} // namespace

AppSettings::Write AppSettings::addReminder(const Reminder &reminder)
{
    return changeReminders([&](QList<Reminder> &list) {
        // Appends without looking at ids; saveReminder is the form that replaces by id.
        list.append(reminder);
        return true;
    });
}

AppSettings::Write AppSettings::saveReminder(const Reminder &reminder)
{
    return changeReminders([&](QList<Reminder> &list) {
        const qsizetype at = indexOf(list, reminder.id);
        if (at >= 0)
            list[at] = reminder;
        else
            list.append(reminder);
        return true;
    });
}

AppSettings::Write AppSettings::removeReminder(const QUuid &id)
{
    return changeReminders([&](QList<Reminder> &list) {
        // removeIf drops every reminder with the id; a count of 0 returns false, so the edit is
        // Declined without a write.
        return list.removeIf([&](const Reminder &r) { return r.id == id; }) > 0;
    });
}

AppSettings::Write AppSettings::setReminderEnabled(const QUuid &id, bool enabled)
{
    return changeReminders([&](QList<Reminder> &list) {
        const qsizetype at = indexOf(list, id);
        // An unknown id returns false, so nothing is written.
        if (at < 0)
            return false;
        list[at].isEnabled = enabled;
        return true;
    });
}

AppSettings::Write AppSettings::setTargets(double low, double high)
{
    Write result;
    // NaN and infinities fail isfinite, and low 180 with high 70 fails !(low < high). The outcome
    // then stays Failed from Write's default, with only the error set.
    if (!std::isfinite(low) || !std::isfinite(high) || low <= 0 || high <= 0 || !(low < high)) {
        result.error
            = QStringLiteral("the target range needs two values above 0, the low one below the high one");
        return result;
    }
    result.outcome = m_defaults.transact(
        [&] { return m_defaults.setNumber(targetLowKey, low) && m_defaults.setNumber(targetHighKey, high); });
    if (!result.stored()) {
        result.error = m_defaults.lastError();
        return result;
    }
    // Members move only after a committed store, and each end signals only if it changed: going
    // from 70 to 80 with 180 unchanged fires targetLowChanged alone.
    const bool lowDiffers = !(low == m_targetLow);
    const bool highDiffers = !(high == m_targetHigh);
    m_targetLow = low;
    m_targetHigh = high;
    if (lowDiffers)
        emit targetLowChanged();
    if (highDiffers)
        emit targetHighChanged();
    return result;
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
    // Unknown raw text is ignored, and the stored unit stays as it was.
    if (const std::optional<GlucoseUnit> unit = glucoseUnitFromRaw(raw))
        setUnit(*unit);
}

void AppSettings::setDiabetesTypeRaw(const QString &raw)
{
    // An empty text clears the type; a non-empty unknown one is ignored.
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
