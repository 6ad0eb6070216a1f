/*
 * Backs the settings screen: pickers map stored enum values to indexes in fixed arrays, texts are
 * computed from the current settings on each read, and actions write straight to the settings or
 * the stores. setContext rewires the settings' change signals to this model's notify signals and
 * then emits all of them, so every binding rereads after a context switch. Deleting all data goes
 * through a backup first when a backup scheduler exists, and the removal itself runs in the
 * backup's callback. Export and delete failures are reported through the problem text.
 */
#include "settings/settingsmodel.h"

#include "backups/backupscheduler.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/targetrange.h"
#include "health/healthkitmanager.h"
#include "i18n/translations.h"
#include "reports/csvexport.h"
#include "reports/exportfiles.h"
#include "settings/settingslinks.h"
#include "widgetbridge/snapshotwriter.h"

#include <QLoggingCategory>
#include <QPointer>
#include <algorithm>
#include <span>

// Defined here and declared in restoremodel.cpp, so both models share one category; messages below
// warning level are off by default.
Q_LOGGING_CATEGORY(lcSettings, "tivanel.settings", QtWarningMsg)

namespace {

// Position of value in the array, or 0 when it is absent, so an unknown stored value shows the
// first picker entry.
template <typename T, std::size_t N> int indexOf(const T (&all)[N], T value)
{
    const auto it = std::find(std::begin(all), std::end(all), value);
    return it == std::end(all) ? 0 : int(it - std::begin(all));
}

// Labels in array order, matching the indexes that indexOf and the setters use; label() is picked
// by overload on T.
template <typename T, std::size_t N> QStringList labelsOf(const T (&all)[N])
{
    QStringList labels;
    for (T value : all)
        labels.append(label(value));
    return labels;
}

} // namespace

SettingsModel::SettingsModel(QObject *parent)
    : QObject(parent)
{ }

void SettingsModel::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    // The old settings' connections to this model are cut before the new ones are made, so signals
    // from the old settings stop reaching this model.
    if (m_context && m_context->settings())
        disconnect(m_context->settings(), nullptr, this, nullptr);
    m_context = context;
    if (m_context) {
        if (AppSettings *settings = m_context->settings()) {
            // A unit change also notifies the target range text, which is shown in the unit.
            connect(settings, &AppSettings::unitChanged, this, [this] {
                emit unitIndexChanged();
                emit targetRangeTextChanged();
            });
            connect(settings, &AppSettings::targetLowChanged, this, &SettingsModel::targetRangeTextChanged);
            connect(settings, &AppSettings::targetHighChanged, this, &SettingsModel::targetRangeTextChanged);
            connect(
                settings, &AppSettings::diabetesTypeChanged, this, &SettingsModel::diabetesTypeIndexChanged);
            connect(settings, &AppSettings::appearanceChanged, this, &SettingsModel::appearanceIndexChanged);
            connect(settings, &AppSettings::remindersChanged, this, &SettingsModel::remindersSummaryChanged);
            connect(
                settings, &AppSettings::healthSyncEnabledChanged, this, &SettingsModel::healthSyncOnChanged);
        }
    }
    // Every notify signal fires after the switch, since each value now comes from a different
    // settings object or from the fallbacks.
    emit contextChanged();
    emit unitIndexChanged();
    emit targetRangeTextChanged();
    emit diabetesTypeIndexChanged();
    emit appearanceIndexChanged();
    emit remindersSummaryChanged();
    emit healthSyncOnChanged();
}

QStringList SettingsModel::unitLabels() const
{
    return labelsOf(allGlucoseUnits);
}

int SettingsModel::unitIndex() const
{
    const AppSettings *settings = m_context ? m_context->settings() : nullptr;
    // No settings reads as index 0.
    return settings ? indexOf(allGlucoseUnits, settings->unit()) : 0;
}

void SettingsModel::setUnitIndex(int index)
{
    // Out-of-range indexes and a missing context or settings are ignored; nothing is written.
    if (m_context && m_context->settings() && index >= 0 && index < int(std::size(allGlucoseUnits)))
        m_context->settings()->setUnit(allGlucoseUnits[index]);
}

QString SettingsModel::targetRangeText() const
{
    const AppSettings *settings = m_context ? m_context->settings() : nullptr;
    if (!settings)
        return {};
    return TargetRange::text(settings->targetLow(), settings->targetHigh(), settings->unit());
}

QStringList SettingsModel::diabetesTypeLabels() const
{
    return labelsOf(allDiabetesTypes);
}

int SettingsModel::diabetesTypeIndex() const
{
    const AppSettings *settings = m_context ? m_context->settings() : nullptr;
    // An unset type shows as tracking; a type not found in the array falls to index 0 through
    // indexOf.
    const auto type = settings ? settings->diabetesType() : std::nullopt;
    return indexOf(allDiabetesTypes, type.value_or(DiabetesType::tracking));
}

void SettingsModel::setDiabetesTypeIndex(int index)
{
    if (m_context && m_context->settings() && index >= 0 && index < int(std::size(allDiabetesTypes)))
        m_context->settings()->setDiabetesType(allDiabetesTypes[index]);
}

QStringList SettingsModel::appearanceLabels() const
{
    return labelsOf(allAppearanceModes);
}

int SettingsModel::appearanceIndex() const
{
    const AppSettings *settings = m_context ? m_context->settings() : nullptr;
    return settings ? indexOf(allAppearanceModes, settings->appearance()) : 0;
}

void SettingsModel::setAppearanceIndex(int index)
{
    if (m_context && m_context->settings() && index >= 0 && index < int(std::size(allAppearanceModes)))
        m_context->settings()->setAppearance(allAppearanceModes[index]);
}

QString SettingsModel::remindersSummary() const
{
    const AppSettings *settings = m_context ? m_context->settings() : nullptr;
    if (!settings)
        return tr("Off");
    const auto &reminders = settings->reminders();
    // Counts enabled reminders only: three reminders with two enabled give "2 on", none enabled
    // gives "Off", as does a missing settings object.
    const auto enabled
        = std::count_if(reminders.cbegin(), reminders.cend(), [](const Reminder &r) { return r.isEnabled; });
    return enabled > 0 ? tr("%1 on").arg(enabled) : tr("Off");
}

bool SettingsModel::healthSyncOn() const
{
    return m_context && m_context->settings() && m_context->settings()->healthSyncEnabled();
}

bool SettingsModel::healthAvailable() const
{
    return m_context && m_context->health() && m_context->health()->isAvailable();
}

QString SettingsModel::healthCaption() const
{
    return healthAvailable() ? QString() : tr("No health store is available on this computer.");
}

QString SettingsModel::versionText() const
{
    return tr("Version %1").arg(QStringLiteral(TIVANEL_VERSION));
}

QString SettingsModel::languageName()
{
    return Translations::nativeName(Translations::language());
}

void SettingsModel::setHealthSync(bool on)
{
    if (!m_context || !m_context->settings())
        return;
    // Off needs no permission and is stored at once.
    if (!on) {
        m_context->settings()->setHealthSyncEnabled(false);
        return;
    }
    HealthKitManager *health = m_context->health();
    // Without a health manager the switch is stored off, whatever was asked.
    if (!health) {
        m_context->settings()->setHealthSyncEnabled(false);
        return;
    }
    // The answer may come after this screen has gone; the settings outlive it.
    QPointer<AppSettings> settings = m_context->settings();
    // The stored value becomes the request's answer, so a refusal writes false; the switch follows
    // through healthSyncEnabledChanged.
    health->requestAuthorization([settings](bool granted) {
        if (settings)
            settings->setHealthSyncEnabled(granted);
    });
}

void SettingsModel::exportAllData()
{
    if (!m_context || !m_context->readings() || !m_context->settings())
        return;
    const ReadingsModel &readings = *m_context->readings();
    bool written = false;
    QString error;
    QString path;
    // Once the older readings are in the list, the list itself is exported; otherwise the store is
    // asked for all of them.
    if (readings.olderLoaded()) {
        path = exportAllCSV(std::span(readings.readings().cbegin(), readings.readings().cend()),
            m_context->settings()->unit(), m_context->calendar(), &written, &error);
    } else if (const auto all = readings.store().fetchAll()) {
        // The older readings are still on their way into the list: every reading, straight from
        // the store.
        path = exportAllCSV(std::span(all->cbegin(), all->cend()), m_context->settings()->unit(),
            m_context->calendar(), &written, &error);
    } else {
        // The store could not be read: written stays false and the store's last error becomes the
        // cause.
        error = readings.store().lastError();
    }
    // Success is judged by written, not by the returned path.
    if (!written) {
        qCWarning(lcSettings) << "all-data export failed:" << error;
        setProblem(ExportFiles::failureMessage(QLatin1String(ExportFiles::allDataCsvName), error));
        return;
    }
    // The problem is cleared before the share request so the screen shows no stale error.
    setProblem({});
    emit shareFileRequested(path);
}

bool SettingsModel::deleteAllData()
{
    if (!m_context || !m_context->readings() || !m_context->settings())
        return false;
    // The haptic plays on every accepted request, before the backup or the deletion.
    m_context->haptics().play(Haptics::Feedback::RigidImpact);
    // Everything as it is now goes into a backup first, off the GUI thread; the readings go once
    // it is written (or has failed: it is a safety net, not a condition).
    if (BackupScheduler *backups = m_context->backups()) {
        // With a scheduler the call returns true at once: the deletion runs later, and its failure
        // shows only through problem. The QPointer skips the deletion if this model is gone by
        // then.
        backups->backUpBeforeDeletingAll([model = QPointer<SettingsModel>(this)] {
            if (model)
                model->deleteAllNow();
        });
        return true;
    }
    // Without a scheduler there is no backup, and the deletion runs now and returns its own
    // result.
    return deleteAllNow();
}

bool SettingsModel::deleteAllNow()
{
    // Checked again because this may run later from the backup callback, after the context or its
    // parts have gone.
    if (!m_context || !m_context->readings() || !m_context->settings())
        return false;
    ReadingsModel &readings = *m_context->readings();
    if (!readings.removeAll()) {
        setProblem(tr("Couldn't delete your readings. Please try again."));
        return false;
    }
    setProblem({});
    // The widget snapshot is refreshed only after a successful removal.
    refreshWidgetSnapshot(
        readings, *m_context->settings(), m_context->calendar(), m_context->snapshotWriter());
    return true;
}

void SettingsModel::rateApp()
{
    if (!m_context)
        return;
    m_context->requestReview();
}

void SettingsModel::shareApp()
{
    emit shareUrlRequested(shareUrl());
}

void SettingsModel::clearProblem()
{
    setProblem({});
}

QUrl SettingsModel::supportUrl()
{
    return SettingsLinks::support();
}

QUrl SettingsModel::privacyUrl()
{
    return SettingsLinks::privacy();
}

QUrl SettingsModel::termsUrl()
{
    return SettingsLinks::terms();
}

QUrl SettingsModel::shareUrl()
{
    return SettingsLinks::homepage();
}

void SettingsModel::openLink(const QUrl &url)
{
    if (m_context)
        m_context->openUrl(url);
}

void SettingsModel::setProblem(const QString &text)
{
    // Emits only on a real change, so repeated clears stay silent.
    if (m_problem == text)
        return;
    m_problem = text;
    emit problemChanged();
}
