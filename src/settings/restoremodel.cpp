/*
 * Drives the restore sheet through its states: setting the path or the context starts a check that
 * compares the backup file with the current sources off the GUI thread, and merge() writes it in
 * the same way. Each check bumps a generation counter that every answer carries, so an answer for
 * an earlier file or context is dropped. After a merge that added readings, follow() reloads the
 * readings list, then the settings and the widget snapshot, and only then reports Merged or
 * Failed. The display texts are derived on each read from the stored comparison, result and
 * problem, and notify through stateChanged.
 */
#include "settings/restoremodel.h"

#include "backups/backupscheduler.h"
#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "i18n/translations.h"
#include "platform/calendarservice.h"
#include "platform/keyvaluesuite.h"
#include "platform/offthread.h"
#include "widgetbridge/snapshotwriter.h"

#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>

// The category is defined in settingsmodel.cpp, so both models log under the same name.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace {

// The cause alone: the sheet names the file already.
QString withoutPath(const QString &error, const QString &path)
{
    // Strips a leading "path: " from the error; with path /a/b.bak, "/a/b.bak: not whole" becomes
    // "not whole", and an error without that prefix comes back unchanged.
    const QString prefix = path + QStringLiteral(": ");
    return error.startsWith(prefix) ? error.mid(prefix.size()) : error;
}

// What the off-thread check hands back: a comparison on success, or no comparison and the cause in
// error.
struct Checked {
    std::optional<Backup::Comparison> comparison;
    QString error;
};

// What the off-thread merge hands back; ok can be false while readings were already added, which
// merge() treats as a partial success.
struct MergeOutcome {
    bool ok = false;
    Backup::MergeResult result;
    QString error;
};

// Uses the default locale's digit grouping, so 12345 reads 12,345 in an English locale.
QString count(qint64 n)
{
    return QLocale().toString(n);
}

} // namespace

RestoreModel::RestoreModel(QObject *parent)
    : QObject(parent)
{ }

RestoreModel::~RestoreModel() = default;

void RestoreModel::setContext(AppContext *context)
{
    // A change of context re-runs the check, which also drops any answer still pending for the old
    // one.
    if (m_context == context)
        return;
    m_context = context;
    emit contextChanged();
    check();
}

void RestoreModel::setPath(const QString &path)
{
    // A new path re-runs the check; an empty path puts the sheet back to Empty.
    if (m_path == path)
        return;
    m_path = path;
    emit pathChanged();
    check();
}

void RestoreModel::setWithSettings(bool on)
{
    // Locked while a merge runs and after it, so resultText describes the options that merge
    // actually used.
    if (m_withSettings == on || m_state == Merging || m_state == Merged)
        return;
    m_withSettings = on;
    emit withSettingsChanged();
}

void RestoreModel::setState(State state)
{
    // Emits even when the state is unchanged: every text property notifies through stateChanged,
    // so a new problem or a cleared comparison under the same state still reaches the sheet.
    m_state = state;
    emit stateChanged();
}

void RestoreModel::check()
{
    // The new generation makes any check or merge answer still in flight stale; the cleared
    // comparison makes every count text read zero until the answer arrives.
    const quint64 generation = ++m_generation;
    m_comparison = {};
    m_result = {};
    m_problem.clear();
    if (m_path.isEmpty() || !m_context) {
        setState(Empty);
        return;
    }
    BackupScheduler *backups = m_context->backups();
    if (!backups) {
        m_problem = tr("Your readings could not be opened, so nothing can be restored into them.");
        setState(Refused);
        return;
    }
    setState(Checking);
    // The path and the sources are captured by value so the work does not touch this object off
    // the GUI thread; the second lambda has this as receiver and first drops stale answers.
    runOffThread(
        this,
        [path = m_path, here = backups->sources()] {
            Checked checked;
            checked.comparison = Backup::compare(path, here, &checked.error);
            return checked;
        },
        [this, generation](const Checked &checked) {
            if (generation != m_generation)
                return;
            if (!checked.comparison) {
                qCInfo(lcSettings).noquote() << "backup refused:" << checked.error;
                m_problem = withoutPath(checked.error, m_path);
                setState(Refused);
                return;
            }
            m_comparison = *checked.comparison;
            setState(Ready);
        });
}

QString RestoreModel::fileName() const
{
    return QFileInfo(m_path).fileName();
}

QString RestoreModel::madeText() const
{
    // Empty without a context or without a valid creation time in the comparison, as after check()
    // clears it.
    if (!m_context || !m_comparison.backup.created.isValid())
        return {};
    return tr("Made %1").arg(
        m_context->calendar().format(m_comparison.backup.created, QStringLiteral("yMMMdjm")));
}

QString RestoreModel::onlyInBackupText() const
{
    return count(m_comparison.readingsOnlyInBackup);
}

QString RestoreModel::onlyHereText() const
{
    return count(m_comparison.readingsOnlyHere);
}

QString RestoreModel::inBothText() const
{
    return count(m_comparison.readingsInBoth);
}

QString RestoreModel::unusableText() const
{
    // Zero gives an empty string rather than "0".
    return m_comparison.readingsUnusable > 0 ? count(m_comparison.readingsUnusable) : QString();
}

QString RestoreModel::settingsText() const
{
    QStringList names;
    // Both target keys map to one name and the contains() check keeps it once, so a backup
    // differing in targetLow and targetHigh lists Target range a single time; unmatched keys are
    // skipped.
    for (const QString &key : m_comparison.settingsThatDiffer) {
        QString name;
        if (key == QLatin1String("unit"))
            name = tr("Units");
        else if (key == QLatin1String("targetLow") || key == QLatin1String("targetHigh"))
            name = tr("Target range");
        else if (key == QLatin1String("diabetesType"))
            name = tr("Diabetes type");
        else if (key == QLatin1String("appearance"))
            name = tr("Appearance");
        else if (key == QLatin1String("healthSync"))
            name = tr("Health sync");
        else
            continue; // bookkeeping (the first launch's setup), not a choice people see
        if (!names.contains(name))
            names.append(name);
    }
    // No matched key gives "None"; otherwise the names are joined with the locale's list
    // separators.
    return names.isEmpty() ? tr("None") : QLocale().createSeparatedList(names);
}

QString RestoreModel::newRemindersText() const
{
    return count(m_comparison.remindersOnlyInBackup);
}

QString RestoreModel::changedRemindersText() const
{
    return count(m_comparison.remindersThatDiffer);
}

QString RestoreModel::resultText() const
{
    if (m_state != Merged)
        return {};
    // tr chooses the plural form from n narrowed to int, and withCount is given the same n along
    // with its locale-formatted text.
    const auto counted = [](const QString &translated, qint64 n) {
        return Translations::withCount(translated, n, count(n));
    };
    QString text
        = counted(tr("Added %n reading(s).", nullptr, int(m_result.readingsAdded)), m_result.readingsAdded);
    if (m_result.readingsAlreadyHere > 0)
        text += QLatin1Char(' ')
            + counted(tr("%n were already here.", nullptr, int(m_result.readingsAlreadyHere)),
                m_result.readingsAlreadyHere);
    // The settings sentence appears only when settings were asked for and taken; a partial merge
    // appends the cause instead, so the two never show together.
    if (m_withSettings && !m_partial)
        text += QLatin1Char(' ')
            + tr("Took its settings and added %1.")
                  .arg(counted(
                      tr("%n reminder(s)", nullptr, int(m_result.remindersAdded)), m_result.remindersAdded));
    if (m_partial)
        text += QLatin1Char(' ') + tr("Its settings and reminders could not be taken: %1").arg(m_problem);
    return text;
}

void RestoreModel::merge()
{
    // Only from Ready, or from Failed for a retry, and only while a backup scheduler exists; any
    // other call does nothing.
    if ((m_state != Ready && m_state != Failed) || !m_context || !m_context->backups())
        return;
    // Read, not bumped: the merge stays tied to the current check, and a later setPath or
    // setContext makes its report be dropped.
    const quint64 generation = m_generation;
    m_problem.clear();
    m_partial = false;
    setState(Merging);
    Backup::MergeOptions options;
    options.withSettings = m_withSettings;
    // The screens follow the merge even when the sheet was closed while it ran: the context, not
    // the sheet, receives the answer.
    AppContext *context = m_context;
    runOffThread(
        context,
        [path = m_path, here = m_context->backups()->sources(), options] {
            MergeOutcome merged;
            merged.ok = Backup::merge(path, here, options, &merged.result, &merged.error);
            return merged;
        },
        [self = QPointer<RestoreModel>(this), context, generation, options](const MergeOutcome &outcome) {
            // The readings went in even when the settings could not follow.
            const bool readingsIn = outcome.ok || outcome.result.readingsAdded > 0;
            if (!outcome.ok)
                qCWarning(lcSettings).noquote() << "restore:" << outcome.error;
            // report holds a QPointer to the sheet and the generation, so it does nothing once the
            // sheet is gone or the file changed, while the screens still follow the merge.
            const auto report = [self, generation, outcome, readingsIn] {
                if (!self || generation != self->m_generation)
                    return;
                self->m_result = outcome.result;
                // Nothing went in: Failed keeps Merge available for another try.
                if (!readingsIn) {
                    self->m_problem = withoutPath(outcome.error, self->m_path);
                    self->setState(Failed);
                    return;
                }
                // Readings went in: Merged either way, with m_partial and the cause set when the
                // settings step failed.
                self->m_partial = !outcome.ok;
                self->m_problem = outcome.ok ? QString() : withoutPath(outcome.error, self->m_path);
                self->setState(Merged);
                emit self->merged();
            };
            // "Merged" shows once every screen shows the merged readings.
            if (readingsIn && context)
                follow(*context, options.withSettings, outcome.result, report);
            else
                report();
        });
}

void RestoreModel::follow(
    AppContext &context, bool withSettings, const Backup::MergeResult &result, std::function<void()> then)
{
    // Without a readings model the settings follow at once and then() runs synchronously; with
    // one, both wait for the background reload.
    ReadingsModel *readings = context.readings();
    if (readings) {
        // Our own reload: the folder watch that follows other processes then finds nothing new.
        // The list is read off the GUI thread; the rest follows once it is in.
        readings->store().changedElsewhere();
        // The callback runs followSettings and then() whether or not the reload succeeded; a
        // failure is only logged.
        readings->reloadFromStoreInBackground(
            &context, [context = &context, withSettings, result, then = std::move(then)](bool ok) {
                if (!ok)
                    qCWarning(lcSettings) << "the merged readings could not be read back";
                followSettings(*context, withSettings, result);
                then();
            });
        return;
    }
    followSettings(context, withSettings, result);
    then();
}

void RestoreModel::followSettings(AppContext &context, bool withSettings, const Backup::MergeResult &result)
{
    ReadingsModel *readings = context.readings();
    AppSettings *settings = context.settings();
    // Settings are reloaded only when the merge was asked to take them; the defaults store is told
    // of the outside write before the settings read it back.
    if (settings && withSettings) {
        context.defaults().changedElsewhere();
        settings->reload();
        // The pending notifications and the delivery agent follow the list with its new reminders.
        if (result.remindersAdded > 0)
            settings->changeReminders([](QList<Reminder> &) { return true; });
    }
    // The widget snapshot is refreshed after every merge that reaches here, with or without
    // settings.
    if (readings && settings)
        refreshWidgetSnapshot(*readings, *settings, context.calendar(), context.snapshotWriter());
}
