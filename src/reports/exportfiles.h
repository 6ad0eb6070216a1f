#pragma once

#include "platform/atomicfile.h"

#include <QByteArray>
#include <QDateTime>
#include <QLoggingCategory>
#include <QString>
#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcReports)

// Where exports go and how they are written: a fixed name in the private temporary directory,
// written atomically, so a reader never sees half a file.
namespace ExportFiles {

inline constexpr const char *reportPdfName = "Tivanel-Report.pdf";
inline constexpr const char *reportCsvName = "Tivanel-Report.csv";
inline constexpr const char *allDataCsvName = "Tivanel-AllData.csv";

// The file's location in the private temporary directory. When that directory cannot be had
// safely, the location it would have (nothing is ever written there), `dirReady` false and
// `problem` saying why ("the temporary folder PATH is a symbolic link").
QString location(const QString &fileName, bool *dirReady = nullptr, QString *problem = nullptr);

// Writes the file at location(fileName) through AtomicFile, into the folder as opened and checked
// by Paths::openPrivateTempDir, and returns that location whether or
// not the write worked; `written` says which, and `error` why not ("PATH: cause"). A failed write
// leaves no partial file behind.
QString write(const QString &fileName, const std::function<void(const AtomicFile::Sink &)> &produce,
    bool *written = nullptr, QString *error = nullptr);

// Removes the exports (the names above) last written more than a day before `now`, so that the
// cache-folder fallback does not keep a copy of every reading for ever; the app calls it at start
// and at quit. Only regular files of this user are removed; returns how many.
int removeOld(const QDateTime &now = QDateTime::currentDateTimeUtc());

// What a screen says when writing `fileName` failed with `error` (as write() gave it): the cause,
// in words. A temporary folder that cannot be used safely is named with what is wrong with it,
// and nothing is said about trying again, which cannot help until it is put right.
QString failureMessage(const QString &fileName, const QString &error);

} // namespace ExportFiles
