#pragma once

#include "data/glucose.h"
#include "imports/importtypes.h"

#include <QStringList>
#include <atomic>

// A file of another program (or Tivanel's own CSV) read into records, before anything is matched
// against the store. Readers stream the file; only the records are kept.
struct ImportFile {
    QString format; // a name of importFormats()
    QString formatLabel; // what the summary calls it: "Dexcom Clarity CSV"
    std::optional<GlucoseUnit> unit; // of the glucose values, as the file says
    QStringList streams; // names of the kinds of rows, indexed by ImportRecord::stream
    QList<ImportRecord> records;
    QList<ImportExtras> extras;
    QList<SkippedRow> skipped; // the first rows skipped while reading, with reasons
    qint64 skippedCount = 0;
    qint64 lines = 0;
    // Day and month: what the file's own convention says (Tivanel's CSVs, a title line), and
    // whether the AM/PM clock suggests month first when nothing else decides.
    std::optional<DateOrder> conventionOrder;
    bool twelveHourClock = false;

    void skip(qint64 line, const QString &reason);
    quint16 stream(const QString &name);
    qint32 addExtras(ImportExtras extras);
};

struct ImportFormat {
    QString name; // for --format
    QString label;
};
[[nodiscard]] const QList<ImportFormat> &importFormats();

// Reads `path` in the format named (empty: detected from the content). On failure returns
// nullopt and `error` names the cause: unknown format (with what was recognised), empty,
// binary, invalid text, unreadable, cancelled.
[[nodiscard]] std::optional<ImportFile> readImportFile(const QString &path, const QString &format,
    QString *error, const ImportProgress &progress = {}, const std::atomic<bool> *cancelled = nullptr);
// The same over any readable device of `size` bytes (for tests and the fuzzer).
[[nodiscard]] std::optional<ImportFile> readImportData(
    const QByteArray &data, const QString &format, QString *error);

// The format whose content this is, from its first lines; empty when none is recognised, and then
// `recognised` says what was seen.
[[nodiscard]] QString detectImportFormat(const QStringList &firstLines, QString *recognised = nullptr);
