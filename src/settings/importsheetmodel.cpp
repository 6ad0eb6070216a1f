/*
 * Runs the import sheet's steps on a one-thread pool and takes each result back on the GUI thread
 * through a queued call. A file comes from the desktop chooser, the sheet's own dialog (openUrl)
 * or openFile. Each step is a closure: open and read the file, plan with the chosen zone and
 * day/month order, commit, or undo. Each step bumps m_request, and a reply whose number no longer
 * matches is dropped, so the newest step always decides the screen. The shared Worker carries
 * cancellation down through one atomic and progress up through another, which pollProgress reads
 * every 50 ms while busy.
 */
#include "settings/importsheetmodel.h"

#include "data/appsettings.h"
#include "data/glucose.h"
#include "data/readingsmodel.h"
#include "i18n/translations.h"
#include "platform/calendarservice.h"
#include "platform/desktopshare.h"
#include "settings/importhistorymodel.h"
#include "ui/sharesheetmodel.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QLoggingCategory>
#include <QTimer>
#include <cmath>
#include <limits>
#include <map>

// Warnings and above by default; failed reads, commits and undos are logged here.
Q_LOGGING_CATEGORY(lcImportSheet, "tivanel.importsheet", QtWarningMsg)

namespace {

// Local milliseconds divided by this give a day number, with day 0 starting at local midnight of 1
// January 1970.
constexpr qint64 dayMs = 86400000;
// The preview keeps at most this many of the newest days.
constexpr int previewDayLimit = 365;

// Rounds toward minus infinity for positive b, so moments before 1970 still land in the right day:
// floorDiv(-1, dayMs) is -1, where plain division gives 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The cancelled commit's words, from the importer: that case goes back to the summary.
bool wasCancelled(const QString &error)
{
    return error.startsWith(QLatin1String("cancelled"));
}

// A zone's offsets from UTC over a span, from its transitions, read once: asking the zone for
// every hour of years of readings cost more than the rest of the summary.
class ZoneOffsets
{
public:
    // The first entry is placed at the lowest qint64, so every moment finds an offset: the one in
    // force at `from`. Each transition inside the span then adds its start and new offset,
    // converting seconds to ms. A zone without transitions keeps that single fixed offset.
    ZoneOffsets(const QTimeZone &zone, const QDateTime &from, const QDateTime &to)
    {
        m_at.append(std::numeric_limits<qint64>::min());
        m_offset.append(qint64(zone.offsetFromUtc(from)) * 1000);
        if (zone.hasTransitions()) {
            for (const QTimeZone::OffsetData &t : zone.transitions(from, to)) {
                m_at.append(t.atUtc.toMSecsSinceEpoch());
                m_offset.append(qint64(t.offsetFromUtc) * 1000);
            }
        }
    }
    // The offset in ms at a moment (ms since 1970 UTC) inside the span.
    [[nodiscard]] qint64 at(qint64 utc) const
    {
        // upper_bound finds the first transition after `utc`, and the entry before it is the one
        // in force. With m_at {min, 1000}, utc 999 gives index 0 and utc 1000 gives index 1.
        const qsizetype i = std::upper_bound(m_at.cbegin(), m_at.cend(), utc) - m_at.cbegin() - 1;
        return m_offset.at(std::max<qsizetype>(i, 0));
    }

private:
    QList<qint64> m_at;
    QList<qint64> m_offset;
};

// The daily averages of the readings the plan adds, days counted in `zone`: the newest year's, each
// day numbered from the first one shown; `allDays` every day with a new reading.
void dailyAverages(const Importer &importer, const QTimeZone &zone, QList<qreal> *values,
    QList<qreal> *dayNumbers, qint64 *allDays)
{
    const ImportSummary &summary = importer.summary();
    *allDays = 0;
    // Nothing new was planned: allDays stays 0 and both lists stay untouched.
    if (!summary.first.isValid())
        return;
    // A day of margin on each side keeps transitions right at the edges of the readings in the
    // table.
    const ZoneOffsets offsets(zone, summary.first.addDays(-1), summary.last.addDays(1));
    // Keyed by local day number and holding the sum in mg/dL and the count; the map's order yields
    // the days oldest first.
    std::map<qint64, std::pair<double, qint64>> days;
    importer.forEachNewReading([&](qint64 utc, double mgdl) {
        // UTC plus that moment's offset gives local time. 23:30 UTC with an offset of +2 h is
        // 01:30, so it counts in the next day.
        auto &day = days[floorDiv(utc + offsets.at(utc), dayMs)];
        day.first += mgdl;
        ++day.second;
    });
    *allDays = qint64(days.size());
    if (days.empty())
        return;
    // The newest day 1000 gives from = 636, which keeps days 636 to 1000: 365 days at most.
    const qint64 from = days.rbegin()->first - previewDayLimit + 1;
    // The later of `from` and the oldest day, so the first day shown is numbered 0. With days 900
    // to 1000, they are numbered 0 to 100.
    const qint64 start = std::max(from, days.begin()->first);
    for (auto it = days.lower_bound(from); it != days.end(); ++it) {
        dayNumbers->append(qreal(it->first - start));
        // The count is at least 1, because an entry is made only by a reading.
        values->append(it->second.first / double(it->second.second));
    }
}

} // namespace

// What the worker thread owns: the importer, and what the screen reads of it while it works.
struct ImportSheetModel::Worker {
    // Made on the first open and kept for the later plans, commits and undos; each of these runs
    // only on the pool's thread.
    std::unique_ptr<Importer> importer;
    QString storePath;
    // Set from the GUI thread by cancel() and the destructor, and read by the importer through
    // setCancelFlag. run() clears it before each step.
    std::atomic<bool> cancelled = false;
    // Written by the importer's callback on the worker thread and read by pollProgress. Relaxed
    // ordering is used because no other data is ordered by it.
    std::atomic<double> progress = 0;

    // Returns the importer already open if there is one. Otherwise it opens one at storePath; on
    // failure it fills `error` and returns null, and a later call tries again.
    Importer *open(QString *error)
    {
        if (!importer) {
            importer = Importer::open(storePath, error);
            if (importer) {
                importer->setCancelFlag(&cancelled);
                importer->setProgress([this](double fraction, const QString &) {
                    progress.store(fraction, std::memory_order_relaxed);
                });
            }
        }
        return importer.get();
    }
};

// One plan's outcome, made on the worker thread.
struct ImportSheetModel::Planned {
    // When false, `error` holds the importer's reason, which may be empty.
    bool ok = false;
    QString error;
    ImportSummary summary;
    QList<qreal> values;
    QList<qreal> days;
    qint64 allDays = 0;
};

ImportSheetModel::ImportSheetModel(QObject *parent)
    : QObject(parent)
    , m_desktop(new DesktopShare(QDBusConnection::sessionBus(), this))
    , m_worker(std::make_shared<Worker>())
{
    // One thread, so steps run one at a time and in order: a plan never overlaps a commit on the
    // same importer.
    m_pool.setMaxThreadCount(1);
    // The thread never expires, so the same thread serves every step.
    m_pool.setExpiryTimeout(-1);
}

ImportSheetModel::~ImportSheetModel()
{
    // An import still running is cancelled: it writes nothing.
    m_worker->cancelled = true;
    // Waits for every step still queued, not only the running one.
    m_pool.waitForDone();
}

void ImportSheetModel::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    m_context = context;
    // A store path set after the importer is open changes nothing, because Worker::open opens only
    // once.
    if (m_context && m_context->readings())
        m_worker->storePath = m_context->readings()->store().path();
    emit contextChanged();
    // Dates and number grouping follow the context's calendar, so the summary texts change with
    // it.
    emit summaryChanged();
}

void ImportSheetModel::setWindow(QWindow *window)
{
    if (m_window == window)
        return;
    m_window = window;
    emit windowChanged();
}

void ImportSheetModel::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

void ImportSheetModel::setStatus(const QString &text, bool error)
{
    // Both are compared, so the same text switching between error and not still notifies.
    if (m_status == text && m_statusIsError == error)
        return;
    m_status = text;
    m_statusIsError = error;
    emit statusChanged();
}

QString ImportSheetModel::number(qint64 value) const
{
    // With no context, grouping falls back to en_US: 20120 becomes "20,120".
    const QLocale locale(m_context ? m_context->calendar().localeName() : QStringLiteral("en_US"));
    return locale.toString(value);
}

QList<QByteArray> ImportSheetModel::zoneIds()
{
    // Built once, on the first call. Only ids of the form Area/Name with a listed area are kept.
    // "Etc/GMT+5" is dropped and "Europe/Paris" kept; "UTC" has no slash, so it is dropped here
    // and added once at the front.
    static const QList<QByteArray> regions = [] {
        QList<QByteArray> ids;
        for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
            const int slash = id.indexOf('/');
            if (slash <= 0)
                continue;
            const QByteArray area = id.left(slash);
            // Only the regions' own names: the aliases kept for old systems say nothing more.
            static const QList<QByteArray> areas { "Africa", "America", "Antarctica", "Arctic", "Asia",
                "Atlantic", "Australia", "Europe", "Indian", "Pacific" };
            if (areas.contains(area))
                ids.append(id);
        }
        std::sort(ids.begin(), ids.end());
        ids.prepend("UTC");
        return ids;
    }();
    return regions;
}

QStringList ImportSheetModel::zoneLabels() const
{
    QStringList labels;
    // Label 0 is the current zone, so each later label sits one place past its id in zoneIds(), as
    // chosenZone() expects. "America/New_York" is shown as "America/New York".
    const QByteArray here = m_context ? m_context->calendar().timeZone().id() : QTimeZone::systemTimeZoneId();
    labels.append(
        tr("This computer (%1)").arg(QString::fromUtf8(here).replace(QLatin1Char('_'), QLatin1Char(' '))));
    for (const QByteArray &id : zoneIds())
        labels.append(QString::fromUtf8(id).replace(QLatin1Char('_'), QLatin1Char(' ')));
    return labels;
}

QTimeZone ImportSheetModel::chosenZone() const
{
    // Index 1 is zoneIds()[0], "UTC". Index 0 or an index out of range means the calendar's zone,
    // or the system's zone with no context.
    if (m_zoneIndex > 0 && m_zoneIndex <= zoneIds().size())
        return QTimeZone(zoneIds().at(m_zoneIndex - 1));
    return m_context ? m_context->calendar().timeZone() : QTimeZone::systemTimeZone();
}

void ImportSheetModel::setZoneIndex(int index)
{
    // Accepted only in Ready, so a choice never races a running step. summaryChanged shows the new
    // index at once, and plan() makes the summary again.
    if (m_state != Ready || index == m_zoneIndex || index < 0 || index > zoneIds().size())
        return;
    m_zoneIndex = index;
    emit summaryChanged();
    plan();
}

QString ImportSheetModel::zoneNote() const
{
    QStringList parts;
    if (m_summary.shiftedForward > 0)
        parts.append(tr("Readings moved forward past the hour the clocks skip: %1.")
                         .arg(number(m_summary.shiftedForward)));
    if (m_summary.repeatedHour > 0)
        parts.append(
            tr("Readings in the hour the clocks repeat, each kept: %1.").arg(number(m_summary.repeatedHour)));
    return parts.join(QLatin1Char(' '));
}

QStringList ImportSheetModel::dateOrderLabels() const
{
    return { tr("Day first"), tr("Month first") };
}

int ImportSheetModel::dateOrderIndex() const
{
    // Any order other than mdy reads as day first.
    return m_summary.dateOrder == DateOrder::mdy ? 1 : 0;
}

void ImportSheetModel::setDateOrderIndex(int index)
{
    // Once an order has been chosen, the same index again does nothing. Before that, even the
    // index already shown plans again, pinning the order the importer settled on.
    if (m_state != Ready || index < 0 || index > 1 || (m_dateOrder && dateOrderIndex() == index))
        return;
    m_dateOrder = index == 1 ? DateOrder::mdy : DateOrder::dmy;
    plan();
}

QString ImportSheetModel::fileName() const
{
    return m_path.isEmpty() ? QString() : QFileInfo(m_path).fileName();
}

QString ImportSheetModel::formatText() const
{
    return m_summary.formatLabel;
}

QString ImportSheetModel::unitText() const
{
    // The unit is optional; with none, the text is "Not stated".
    return m_summary.unit ? label(*m_summary.unit) : tr("Not stated");
}

QString ImportSheetModel::dateRangeText() const
{
    if (!m_context || !m_summary.first.isValid())
        return {};
    const CalendarService &calendar = m_context->calendar();
    // Year, abbreviated month and day, in the calendar's own pattern.
    const QString skeleton = QStringLiteral("yMMMd");
    return tr("%1 to %2")
        .arg(calendar.format(m_summary.first, skeleton), calendar.format(m_summary.last, skeleton));
}

QStringList ImportSheetModel::skippedRows() const
{
    QStringList rows;
    for (const SkippedRow &row : m_summary.skipped)
        rows.append(tr("Line %1: %2").arg(number(row.line), row.reason));
    return rows;
}

QString ImportSheetModel::skippedMore() const
{
    // Only the first skipped rows are listed. 40 skipped with 10 listed gives "and 30 more".
    const qint64 more = m_summary.counts.skipped - m_summary.skipped.size();
    return more > 0 ? tr("and %1 more").arg(number(more)) : QString();
}

QString ImportSheetModel::previewText() const
{
    if (m_previewValues.isEmpty())
        return tr("No new readings to show");
    // The lowest and highest daily averages, not single readings.
    const auto [lo, hi] = std::minmax_element(m_previewValues.cbegin(), m_previewValues.cend());
    const GlucoseUnit unit
        = m_context && m_context->settings() ? m_context->settings()->unit() : GlucoseUnit::mgdL;
    const QString range = tr("%1 to %2").arg(formatGlucose(*lo, unit, false), formatGlucose(*hi, unit, true));
    const int days = int(m_previewValues.size());
    const QString count = Translations::withCount(tr("%n day(s)", nullptr, days), days, number(days));
    // More days hold new readings than the preview shows, so the text says it shows the newest
    // year.
    if (m_previewAll > days)
        return tr("The newest year, %1: %2").arg(count, range);
    return tr("%1: %2").arg(count, range);
}

QString ImportSheetModel::importTitle() const
{
    const qint64 n = m_summary.counts.added;
    // The plural form follows n, and the count is written grouped through newText().
    return Translations::withCount(tr("Import %n reading(s)", nullptr, int(n)), n, newText());
}

double ImportSheetModel::progressCount() const
{
    // The importer stores readings between 75 % and 95 % of its way.
    if (m_state != Importing)
        return 0;
    // Maps 0.75 to 0.95 onto 0 to 1, clamped at both ends. At 0.85 the share is 0.5, so 20,120 new
    // readings show as 10,060.
    const double share = std::clamp((m_progress - 0.75) / 0.2, 0.0, 1.0);
    return std::floor(share * newCount());
}

QString ImportSheetModel::progressText() const
{
    if (m_state == Importing) {
        const qint64 n = m_summary.counts.added;
        return Translations::withCount(tr("Imported %1 of %n reading(s)", nullptr, int(n)), n, newText())
            .arg(number(qint64(progressCount())));
    }
    if (m_state == Reading)
        return tr("Reading %1…").arg(fileName());
    if (m_state == Undoing)
        return tr("Undoing the import…");
    return {};
}

void ImportSheetModel::run(std::function<void()> work)
{
    // Cleared before each step, so an earlier cancel or fraction doesn't carry over to this one.
    m_worker->cancelled = false;
    m_worker->progress = 0;
    m_progress = 0;
    emit progressChanged();
    m_pool.start(std::move(work));
}

void ImportSheetModel::pollProgress()
{
    // The chain ends at the first tick after the state leaves Reading, Importing and Undoing.
    if (!busy())
        return;
    const double now = m_worker->progress.load(std::memory_order_relaxed);
    if (now != m_progress) {
        m_progress = now;
        emit progressChanged();
    }
    QTimer::singleShot(50, this, &ImportSheetModel::pollProgress);
}

void ImportSheetModel::choose()
{
    if (busy() || m_state == Choosing)
        return;
    setState(Choosing);
    // Numbers this dialog, so an answer from an older dialog is ignored.
    const quint64 request = ++m_chooseRequest;
    const QString parent = m_window
        ? ShareSheetModel::portalParentWindow(QGuiApplication::platformName(), m_window->winId())
        : QString();
    const QList<DesktopShare::FileFilter> filters {
        { tr("Exports (CSV, text, JSON)"),
            { QStringLiteral("*.csv"), QStringLiteral("*.CSV"), QStringLiteral("*.txt"),
                QStringLiteral("*.TXT"), QStringLiteral("*.tsv"), QStringLiteral("*.json"),
                QStringLiteral("*.JSON"), QStringLiteral("*.jsonl") } },
        { tr("CSV files"), { QStringLiteral("*.csv"), QStringLiteral("*.CSV") } },
        { tr("Text files"), { QStringLiteral("*.txt"), QStringLiteral("*.TXT"), QStringLiteral("*.tsv") } },
        { tr("JSON files"),
            { QStringLiteral("*.json"), QStringLiteral("*.JSON"), QStringLiteral("*.jsonl") } },
        { tr("All files"), { QStringLiteral("*") } },
    };
    m_desktop->chooseOpenFile(tr("Import readings"), filters, parent,
        [this, request](DesktopShare::ChooserAnswer answer, const QString &path) {
            // Also ignored once the sheet has moved on from Choosing, for example after a dropped
            // file.
            if (request != m_chooseRequest || m_state != Choosing)
                return;
            switch (answer) {
            case DesktopShare::ChooserAnswer::Chosen:
                openFile(path);
                return;
            case DesktopShare::ChooserAnswer::Unavailable:
                // No portal: the sheet shows its own dialog, which answers through openUrl().
                emit fileDialogRequested();
                return;
            case DesktopShare::ChooserAnswer::Cancelled:
                // Goes through the empty-URL path, which closes the sheet.
                openUrl(QUrl());
                return;
            case DesktopShare::ChooserAnswer::Failed:
                m_error = tr("The desktop's file dialog could not be opened.");
                setState(Failed);
                return;
            }
        });
}

void ImportSheetModel::openUrl(const QUrl &url)
{
    if (url.isEmpty()) {
        // An empty URL closes the sheet only while choosing; otherwise it is ignored.
        if (m_state == Choosing) {
            setState(Idle);
            emit closeRequested();
        }
        return;
    }
    if (!url.isLocalFile()) {
        // The URL text is kept as the path so the failed sheet can still name something.
        m_path = url.toString();
        m_error = tr("Only files on this computer can be imported.");
        setState(Failed);
        emit summaryChanged();
        return;
    }
    openFile(url.toLocalFile());
}

void ImportSheetModel::openFile(const QString &path)
{
    if (busy())
        return;
    ++m_chooseRequest; // a dialog still open no longer decides anything
    m_path = path;
    // Every per-file choice is reset, so a new file starts with the current zone and no chosen
    // order.
    m_summary = {};
    m_dateOrderOpen = false;
    m_dateOrder.reset();
    m_zoneIndex = 0;
    m_previewValues.clear();
    m_previewDays.clear();
    m_previewAll = 0;
    m_importId = 0;
    m_error.clear();
    setStatus({}, false);
    emit summaryChanged();
    // Checked after the reset, so the Failed sheet already shows this path.
    if (!m_context || !m_context->readings()) {
        m_error = tr("The readings are not open.");
        setState(Failed);
        return;
    }
    const quint64 request = ++m_request;
    setState(Reading);
    // The Reading text names the file, which has just changed.
    emit progressChanged();
    pollProgress();
    const QPointer<ImportSheetModel> self(this);
    std::shared_ptr<Worker> worker = m_worker;
    // Choices are taken now, on the GUI thread, because chosenZone() reads the context. No order
    // is given, so the importer decides it. The closure holds the Worker alive by its shared
    // pointer.
    run([worker, path, self, request, choices = ImportChoices { chosenZone(), std::nullopt }] {
        auto result = std::make_shared<Planned>();
        QString error;
        Importer *importer = worker->open(&error);
        if (!importer) {
            result->error = error;
        } else if (!importer->read(path)) {
            result->error = importer->lastError();
        } else if (!importer->plan(choices)) {
            result->error = importer->lastError();
        } else {
            result->ok = true;
        }
        // The summary and the averages are made here, so the GUI thread never touches the
        // importer.
        if (result->ok) {
            result->summary = importer->summary();
            dailyAverages(*importer, choices.zone, &result->values, &result->days, &result->allDays);
        }
        // Posted to the model's thread. `self` is checked again there because the model may be
        // gone by then.
        QMetaObject::invokeMethod(
            self.data(),
            [self, request, result] {
                if (self)
                    self->takePlan(request, result);
            },
            Qt::QueuedConnection);
    });
}

void ImportSheetModel::plan()
{
    if (m_state != Ready)
        return;
    const quint64 request = ++m_request;
    setState(Reading);
    pollProgress();
    const QPointer<ImportSheetModel> self(this);
    std::shared_ptr<Worker> worker = m_worker;
    const ImportChoices choices { chosenZone(), m_dateOrder };
    run([worker, self, request, choices] {
        auto result = std::make_shared<Planned>();
        // Uses the importer openFile left open; the file is not read again.
        Importer *importer = worker->importer.get();
        if (importer && importer->plan(choices)) {
            result->ok = true;
            result->summary = importer->summary();
            dailyAverages(*importer, choices.zone, &result->values, &result->days, &result->allDays);
        } else {
            result->error = importer ? importer->lastError() : QString();
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, request, result] {
                if (self)
                    self->takePlan(request, result);
            },
            Qt::QueuedConnection);
    });
}

void ImportSheetModel::takePlan(quint64 request, std::shared_ptr<Planned> result)
{
    // A reply to a superseded step is dropped.
    if (request != m_request)
        return;
    if (!result->ok) {
        qCWarning(lcImportSheet) << "cannot import" << m_path << result->error;
        // The sheet names the file already: the reason alone, as a sentence.
        QString reason = result->error;
        // "/home/a.csv: bad header." with that path becomes "This file cannot be imported: bad
        // header."
        if (reason.startsWith(m_path + QStringLiteral(": ")))
            reason = reason.mid(m_path.size() + 2);
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        m_error = tr("This file cannot be imported: %1.").arg(reason);
        setState(Failed);
        return;
    }
    m_summary = result->summary;
    // Once in question, the order stays offered for this file, whichever is chosen.
    m_dateOrderOpen = m_dateOrderOpen || m_summary.dateOrderAmbiguous;
    m_previewValues = result->values;
    m_previewDays = result->days;
    m_previewAll = result->allDays;
    // Emitted before Ready, so the summary is in place when the sheet shows it.
    emit summaryChanged();
    setState(Ready);
}

void ImportSheetModel::startImport()
{
    if (!canImport())
        return;
    const quint64 request = ++m_request;
    setStatus({}, false);
    setState(Importing);
    pollProgress();
    const QPointer<ImportSheetModel> self(this);
    std::shared_ptr<Worker> worker = m_worker;
    run([worker, self, request] {
        Importer *importer = worker->importer.get();
        // As takeCommit reads it: no id on failure or cancel, 0 when nothing was new, otherwise
        // the import's id.
        const std::optional<qint64> id = importer ? importer->commit() : std::nullopt;
        const qint64 added = importer ? importer->summary().counts.added : 0;
        const QString error = importer ? importer->lastError() : QString();
        QMetaObject::invokeMethod(
            self.data(),
            [self, request, id, added, error] {
                if (self)
                    self->takeCommit(request, id, added, error);
            },
            Qt::QueuedConnection);
    });
}

void ImportSheetModel::takeCommit(
    quint64 request, std::optional<qint64> id, qint64 added, const QString &error)
{
    if (request != m_request)
        return;
    // On failure or cancel, the sheet returns to Ready.
    if (!id) {
        setState(Ready);
        if (wasCancelled(error)) {
            setStatus(tr("Import cancelled. Nothing was written."), false);
        } else {
            qCWarning(lcImportSheet) << "import failed:" << error;
            setStatus(tr("Couldn't import the readings. Nothing was written."), true);
        }
        // The store may have changed meanwhile: the summary is made again.
        plan();
        return;
    }
    // The commit found every reading already stored.
    if (*id == 0) {
        setState(Ready);
        setStatus(tr("Nothing new to import: these readings are already here."), false);
        plan();
        return;
    }
    // Kept so undo() can name this import.
    m_importId = *id;
    // "Imported" shows once every screen shows the readings.
    followStore([this, request, added] {
        // Checked again, because another step may have started while the store was followed.
        if (request != m_request)
            return;
        setState(Imported);
        setStatus(
            Translations::withCount(tr("Imported %n reading(s).", nullptr, int(added)), added, number(added)),
            false);
    });
}

void ImportSheetModel::cancel()
{
    // Only an import can be cancelled; reading and undoing run to the end.
    if (m_state == Importing)
        m_worker->cancelled = true;
}

void ImportSheetModel::undo()
{
    // Needs the id of a finished import.
    if (m_state != Imported || m_importId == 0)
        return;
    const quint64 request = ++m_request;
    const qint64 id = m_importId;
    setState(Undoing);
    const QPointer<ImportSheetModel> self(this);
    std::shared_ptr<Worker> worker = m_worker;
    // Started directly rather than through run(), so the cancel flag and progress are left as they
    // were and no polling begins.
    m_pool.start([worker, self, request, id] {
        Importer *importer = worker->importer.get();
        const std::optional<ImportUndoResult> result = importer ? importer->undo(id) : std::nullopt;
        const QString error = importer ? importer->lastError() : QString();
        QMetaObject::invokeMethod(
            self.data(),
            [self, request, result, error] {
                if (self)
                    self->takeUndo(request, result, error);
            },
            Qt::QueuedConnection);
    });
}

void ImportSheetModel::takeUndo(quint64 request, std::optional<ImportUndoResult> result, const QString &error)
{
    if (request != m_request)
        return;
    if (!result) {
        qCWarning(lcImportSheet) << "undo failed:" << error;
        // Back to Imported, so undo can be tried again.
        setState(Imported);
        setStatus(tr("Couldn't undo the import. Your readings are unchanged."), true);
        return;
    }
    followStore([this, request, result] {
        if (request != m_request)
            return;
        setState(Undone);
        setStatus(undoText(*result, [this](qint64 n) { return number(n); }), false);
    });
}

void ImportSheetModel::followStore(std::function<void()> then)
{
    // With no context there is nothing to follow, and `then` runs at once.
    if (m_context)
        afterImportChange(*m_context, this, std::move(then));
    else
        then();
}
