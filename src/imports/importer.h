#pragma once

#include "imports/importfile.h"

#include <QDateTime>
#include <memory>

// What a planned import would do, for the command's summary and the import screen.
struct ImportSummary {
    QString fileName;
    QString format;
    QString formatLabel;
    std::optional<GlucoseUnit> unit;
    QDateTime first; // UTC: the earliest and latest row read
    QDateTime last;
    ImportCounts counts;
    QList<SkippedRow> skipped; // the first skipped rows, by line
    // Wall times: read in `zone`; how many were moved past a spring-forward gap, and how many
    // fell in the hour a fall-back repeats.
    bool wallTimes = false;
    QString zone;
    qint64 shiftedForward = 0;
    qint64 repeatedHour = 0;
    // Day and month: whether the file writes dates whose order it does not say, the order used,
    // and whether it was decided (by the data, the file's convention or the caller) or only chosen.
    bool dateOrderInQuestion = false;
    DateOrder dateOrder = DateOrder::ymd;
    bool dateOrderAmbiguous = false;
};

// One past import as recorded beside the readings.
struct ImportHistoryEntry {
    qint64 id = 0;
    QString fileName;
    QString format;
    QDateTime importedAt;
    qint64 added = 0;
    qint64 merged = 0;
    qint64 duplicates = 0;
    qint64 skipped = 0;
    QDateTime undoneAt; // invalid while in effect
};

struct ImportUndoResult {
    qint64 removed = 0; // readings of the import deleted
    qint64 kept = 0; // kept because a later import found them already stored
    qint64 missing = 0; // already deleted by hand
};

// Brings another program's export into the reading store. Drive it off the GUI thread:
//   read(file) -> plan(choices) -> summary() [-> plan(other choices)] -> commit()
// Reading and planning write nothing; commit() writes everything in one transaction or nothing.
// Progress callbacks run on the calling thread; setting `cancelled` stops any step, and a
// cancelled commit writes nothing.
class Importer
{
public:
    // Opens the store (bringing its schema up to date); nullptr with `error` on failure.
    static std::unique_ptr<Importer> open(const QString &storePath, QString *error = nullptr);
    ~Importer();

    void setProgress(ImportProgress progress);
    void setCancelFlag(const std::atomic<bool> *cancelled);

    // Reads the file (format empty: detected). False with lastError() on bad input.
    bool read(const QString &path, const QString &format = {});
    // Reads from memory (tests).
    bool readData(const QByteArray &data, const QString &fileName, const QString &format = {});
    // Resolves times, drops identical rows, matches against the store, joins events.
    bool plan(const ImportChoices &choices = {});
    [[nodiscard]] const ImportSummary &summary() const;
    // The readings the plan adds, in the file's order: each moment (ms since 1970 UTC) and value.
    void forEachNewReading(const std::function<void(qint64 utcMsecs, double valueMgdl)> &visit) const;
    // Stores the plan: the id of the import record, 0 when there was nothing new to add (nothing
    // is written then); nullopt on failure with lastError() (nothing written).
    std::optional<qint64> commit();

    [[nodiscard]] QString lastError() const;

    // Past imports, oldest first.
    [[nodiscard]] std::optional<QList<ImportHistoryEntry>> history();
    // Removes exactly the readings import `id` added, in one transaction.
    std::optional<ImportUndoResult> undo(qint64 id);

private:
    Importer();
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Wall times in a zone: the moments a wall time stands for (two in the hour a fall-back repeats,
// none in a spring-forward gap, where the moment the wall time would be had the clock not moved
// is given instead, so the time moves forward by the gap).
class ZoneRules
{
public:
    ZoneRules(const QTimeZone &zone, qint64 fromMsecs, qint64 toMsecs);
    // `wall` is the wall time's fields read as if UTC, in ms. Returns the number of moments (1 or 2;
    // 0 for a gap, then `moments[0]` is the shifted one).
    int resolve(qint64 wall, qint64 moments[2]) const;

private:
    QList<qint64> m_at; // start of each period, ms since 1970 UTC
    QList<int> m_offset; // its offset from UTC in seconds
};
