#pragma once

#include "data/glucose.h"
#include "platform/keyvaluesuite.h"
#include "reminders/reminder.h"

#include <QObject>
#include <functional>
#include <optional>

// The user's preferences, loaded once from the standard suite at construction. Every setter
// writes through at once; a change signal fires only when the value actually changed. Every
// assignment of reminders also signals remindersAssigned, so whoever schedules the notifications
// (the app's services) keeps the pending requests a mirror of the list.
//
// QML sees the enums as their raw-value texts ("mgdL", "dark", "" for no diabetes type).
class AppSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString unitRaw READ unitRaw WRITE setUnitRaw NOTIFY unitChanged)
    Q_PROPERTY(double targetLow READ targetLow WRITE setTargetLow NOTIFY targetLowChanged)
    Q_PROPERTY(double targetHigh READ targetHigh WRITE setTargetHigh NOTIFY targetHighChanged)
    Q_PROPERTY(
        QString diabetesTypeRaw READ diabetesTypeRaw WRITE setDiabetesTypeRaw NOTIFY diabetesTypeChanged)
    Q_PROPERTY(QString appearanceRaw READ appearanceRaw WRITE setAppearanceRaw NOTIFY appearanceChanged)
    Q_PROPERTY(bool hasCompletedOnboarding READ hasCompletedOnboarding WRITE setHasCompletedOnboarding NOTIFY
            hasCompletedOnboardingChanged)
    Q_PROPERTY(bool healthSyncEnabled READ healthSyncEnabled WRITE setHealthSyncEnabled NOTIFY
            healthSyncEnabledChanged)
    Q_PROPERTY(
        int savedThisSession READ savedThisSession WRITE setSavedThisSession NOTIFY savedThisSessionChanged)

public:
    explicit AppSettings(KeyValueSuite &defaults, QObject *parent = nullptr);

    [[nodiscard]] GlucoseUnit unit() const { return m_unit; }
    void setUnit(GlucoseUnit unit);
    [[nodiscard]] double targetLow() const { return m_targetLow; }
    void setTargetLow(double value);
    [[nodiscard]] double targetHigh() const { return m_targetHigh; }
    void setTargetHigh(double value);
    // Both ends of the target range, in mg/dL, stored together in one transaction exactly as given
    // (the rules are TargetRange's, checked by whoever took the values from the user). False when
    // nothing was stored; then nothing changed here either.
    bool setTargetRange(double low, double high);
    [[nodiscard]] std::optional<DiabetesType> diabetesType() const { return m_diabetesType; }
    void setDiabetesType(std::optional<DiabetesType> type);
    [[nodiscard]] AppearanceMode appearance() const { return m_appearance; }
    void setAppearance(AppearanceMode mode);
    [[nodiscard]] bool hasCompletedOnboarding() const { return m_onboarded; }
    void setHasCompletedOnboarding(bool done);
    [[nodiscard]] bool healthSyncEnabled() const { return m_healthSync; }
    void setHealthSyncEnabled(bool on);
    [[nodiscard]] const QList<Reminder> &reminders() const { return m_reminders; }
    void setReminders(const QList<Reminder> &reminders);
    [[nodiscard]] int savedThisSession() const { return m_savedThisSession; }
    void setSavedThisSession(int count);

    // What one change stored: Stored only once committed; Declined when there was nothing to do
    // (the reminder is gone); Failed when nothing was stored, with the cause in `error`.
    struct Write {
        KeyValueSuite::Outcome outcome = KeyValueSuite::Outcome::Failed;
        QString error;
        [[nodiscard]] bool stored() const { return outcome == KeyValueSuite::Outcome::Stored; }
    };

    // Changes to the reminder list, each one read-modify-write of the list as stored at that
    // moment (never of a copy read earlier), so that the app and tivanel-cli changing reminders at
    // once lose nothing. After a store the list here is the one written, remindersChanged fires
    // when it differs and remindersAssigned always.
    Write changeReminders(const std::function<bool(QList<Reminder> &)> &edit);
    Write addReminder(const Reminder &reminder); // appended
    Write saveReminder(const Reminder &reminder); // replaces the one with its id, else appended
    Write removeReminder(const QUuid &id); // Declined when no reminder has the id
    Write setReminderEnabled(const QUuid &id, bool enabled); // Declined when no reminder has the id

    // Both ends of the target range in one transaction; refused (Failed, nothing stored) unless
    // both are finite, above 0 and low is below high.
    Write setTargets(double low, double high);

    // Raw-text forms for QML; unknown texts are ignored by the setters.
    [[nodiscard]] QString unitRaw() const { return rawValue(m_unit); }
    void setUnitRaw(const QString &raw);
    [[nodiscard]] QString diabetesTypeRaw() const
    {
        return m_diabetesType ? rawValue(*m_diabetesType) : QString();
    }
    void setDiabetesTypeRaw(const QString &raw); // "" clears
    [[nodiscard]] QString appearanceRaw() const { return rawValue(m_appearance); }
    void setAppearanceRaw(const QString &raw);

    [[nodiscard]] KeyValueSuite &defaults() const { return m_defaults; }

    // Reads every preference again after another process (tivanel-cli) changed the suite, and
    // signals each that changed, so the screens show the stored values and the next assignment
    // starts from them. Nothing is written.
    void reload();

signals:
    void unitChanged();
    void targetLowChanged();
    void targetHighChanged();
    void diabetesTypeChanged();
    void appearanceChanged();
    void hasCompletedOnboardingChanged();
    void healthSyncEnabledChanged();
    void remindersChanged();
    void remindersAssigned(); // after every assignment, changed or not
    void savedThisSessionChanged();

private:
    void load();
    template <typename T, typename WriteThrough>
    void assign(T &member, const T &value, WriteThrough write, void (AppSettings::*changed)());

    KeyValueSuite &m_defaults;
    GlucoseUnit m_unit = GlucoseUnit::mgdL;
    double m_targetLow = defaultTargetLow;
    double m_targetHigh = defaultTargetHigh;
    std::optional<DiabetesType> m_diabetesType;
    AppearanceMode m_appearance = AppearanceMode::system;
    bool m_onboarded = false;
    bool m_healthSync = false;
    QList<Reminder> m_reminders;
    int m_savedThisSession = 0;
};
