/*
 * Lists the store's past imports and undoes one, doing all store access on a single-thread pool.
 * That access goes through a shared Worker whose Importer is opened on first use. reload() tags
 * each read with m_request and posts the result back queued; take() formats it into maps and drops
 * any answer older than the latest request. Readings changes and model resets restart a
 * zero-interval single-shot timer, so a burst of them triggers one reload. undo() holds busy, and
 * on success goes through afterImportChange(), so the readings and widget snapshot are reread
 * before the status text appears.
 */
#include "settings/importhistorymodel.h"

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "i18n/translations.h"
#include "platform/calendarservice.h"
#include "widgetbridge/snapshotwriter.h"

#include <QLocale>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcImportHistory, "tivanel.importhistory", QtWarningMsg)

void afterImportChange(AppContext &context, QObject *receiver, std::function<void()> then)
{
    ReadingsModel *readings = context.readings();
    // With no readings model there is nothing to reread, so then runs at once.
    if (!readings) {
        if (then)
            then();
        return;
    }
    // Taken note of here, so the store's folder watch does not read it all a second time.
    readings->store().changedElsewhere();
    readings->reloadFromStoreInBackground(
        receiver, [context = QPointer<AppContext>(&context), then = std::move(then)](bool ok) {
            // A failed reread is only logged; the snapshot refresh and then follow either way.
            if (!ok)
                qCWarning(lcImportHistory) << "the readings could not be read again after an import";
            if (context && context->settings() && context->readings())
                refreshWidgetSnapshot(*context->readings(), *context->settings(), context->calendar(),
                    context->snapshotWriter());
            if (then)
                then();
        });
}

QString undoText(const ImportUndoResult &result, const std::function<QString(qint64)> &number)
{
    QString text
        = Translations::withCount(QObject::tr("Removed %n reading(s).", nullptr, int(result.removed)),
            result.removed, number(result.removed));
    // The second sentence is added only when the undo kept readings; removed 20 and kept 0 gives
    // just the first.
    if (result.kept > 0)
        text += QLatin1Char(' ')
            + QObject::tr("Kept %1 that a later import found already here.").arg(number(result.kept));
    return text;
}

struct ImportHistoryModel::Worker {
    std::unique_ptr<Importer> importer;
    QString storePath;

    Importer *open()
    {
        // Opened on the first call, on the pool thread, and kept. A failed open leaves importer
        // null, so the next call tries again.
        if (!importer) {
            QString error;
            importer = Importer::open(storePath, &error);
            if (!importer)
                qCWarning(lcImportHistory) << "cannot open the store for imports:" << error;
        }
        return importer.get();
    }
};

ImportHistoryModel::ImportHistoryModel(QObject *parent)
    : QObject(parent)
    , m_worker(std::make_shared<Worker>())
{
    // One thread: reloads and undos queue behind each other and never use the Worker's single
    // Importer at the same time.
    m_pool.setMaxThreadCount(1);
    // start() on a pending timer restarts it, so several change signals in one pass of the event
    // loop produce one reload.
    m_reloadSoon.setSingleShot(true);
    m_reloadSoon.setInterval(0);
    connect(&m_reloadSoon, &QTimer::timeout, this, &ImportHistoryModel::reload);
}

ImportHistoryModel::~ImportHistoryModel()
{
    // Waits for queued and running pool tasks to finish before the model goes away.
    m_pool.waitForDone();
}

void ImportHistoryModel::setContext(AppContext *context)
{
    if (m_context == context)
        return;
    if (m_context && m_context->readings())
        disconnect(m_context->readings(), nullptr, this, nullptr);
    m_context = context;
    if (m_context && m_context->readings()) {
        // The store path is copied into the shared Worker, which pool tasks read instead of the
        // context.
        m_worker->storePath = m_context->readings()->store().path();
        connect(m_context->readings(), &ReadingsModel::readingsChanged, &m_reloadSoon,
            qOverload<>(&QTimer::start));
        connect(m_context->readings(), &QAbstractItemModel::modelReset, &m_reloadSoon,
            qOverload<>(&QTimer::start));
        // The first list is read straight away, not through the timer.
        reload();
    }
    emit contextChanged();
}

QString ImportHistoryModel::number(qint64 value) const
{
    // Counts are grouped by the calendar's locale, falling back to en_US without a context.
    return QLocale(m_context ? m_context->calendar().localeName() : QStringLiteral("en_US")).toString(value);
}

void ImportHistoryModel::setStatus(const QString &text, bool error)
{
    if (m_status == text && m_statusIsError == error)
        return;
    m_status = text;
    m_statusIsError = error;
    emit statusChanged();
}

void ImportHistoryModel::reload()
{
    // There is nothing to read until a context with readings has supplied a store path.
    if (m_worker->storePath.isEmpty())
        return;
    // Only the take() carrying the latest request number is applied; slower earlier reads are
    // dropped.
    const quint64 request = ++m_request;
    const QPointer<ImportHistoryModel> self(this);
    m_pool.start([worker = m_worker, self, request] {
        Importer *importer = worker->open();
        std::optional<QList<ImportHistoryEntry>> history = importer ? importer->history() : std::nullopt;
        // A store that can't be opened or read posts nothing, leaving the current entries as they
        // are.
        if (!history)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, request, entries = *history] {
                if (self)
                    self->take(request, entries);
            },
            Qt::QueuedConnection);
    });
}

void ImportHistoryModel::take(quint64 request, const QList<ImportHistoryEntry> &entries)
{
    if (request != m_request || !m_context)
        return;
    QVariantList list;
    for (const ImportHistoryEntry &e : entries) {
        const QString when = m_context->calendar().format(e.importedAt, QStringLiteral("yMMMd"));
        QString detail = Translations::withCount(
            tr("%1 · %n reading(s)", nullptr, int(e.added)), e.added, number(e.added))
                             .arg(when);
        if (e.undoneAt.isValid())
            detail += QStringLiteral(" · ") + tr("Undone");
        list.append(QVariantMap { { QStringLiteral("id"), e.id }, { QStringLiteral("title"), e.fileName },
            { QStringLiteral("detail"), detail }, { QStringLiteral("undone"), e.undoneAt.isValid() } });
    }
    // Identical lists emit nothing, so a reload after an unrelated readings change does not
    // rebuild the rows.
    if (list == m_entries)
        return;
    m_entries = list;
    emit entriesChanged();
}

void ImportHistoryModel::undo(qint64 id)
{
    // One undo at a time, and none without a store path.
    if (m_busy || m_worker->storePath.isEmpty())
        return;
    m_busy = true;
    emit busyChanged();
    setStatus({}, false);
    const QPointer<ImportHistoryModel> self(this);
    m_pool.start([worker = m_worker, self, id] {
        Importer *importer = worker->open();
        const std::optional<ImportUndoResult> result = importer ? importer->undo(id) : std::nullopt;
        QMetaObject::invokeMethod(
            self.data(),
            [self, result] {
                if (!self)
                    return;
                self->m_busy = false;
                emit self->busyChanged();
                // On failure the list is still reloaded, so it matches whatever the store now
                // holds.
                if (!result) {
                    self->setStatus(tr("Couldn't undo the import. Your readings are unchanged."), true);
                    self->reload();
                    return;
                }
                // The status is set and the list reloaded only after the readings have been
                // reread, so the message never comes before the screens show the change.
                const auto report = [self, result] {
                    if (!self)
                        return;
                    self->setStatus(undoText(*result, [&](qint64 n) { return self->number(n); }), false);
                    self->reload();
                };
                // Without a context there is nothing to reread, and the report runs at once.
                if (self->m_context)
                    afterImportChange(*self->m_context, self.data(), report);
                else
                    report();
            },
            Qt::QueuedConnection);
    });
}
