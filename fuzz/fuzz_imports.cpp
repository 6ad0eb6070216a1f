// libFuzzer harness for the importer: format detection and every reader, then the plan (time
// rules, identical rows, matching against a store, joining events) over any bytes a file could
// hold. The first byte picks the format (0 and anything past the list: detected from the content).
// Nothing may crash, and the counts must add up.

#include "imports/importer.h"

#include <QDir>
#include <QTimeZone>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

Importer &importer()
{
    // One scratch store for the whole run, never written: plans only.
    static const QString path = [] {
        const QString dir
            = QDir::tempPath() + QStringLiteral("/tivanel-fuzz-imports-%1").arg(qint64(::getpid()));
        QDir().mkpath(dir);
        return dir + QStringLiteral("/readings.sqlite");
    }();
    static std::unique_ptr<Importer> instance = Importer::open(path);
    if (!instance)
        std::abort();
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QList<ImportFormat> &formats = importFormats();
    const size_t pick = data[0];
    const QString format
        = pick >= 1 && pick <= size_t(formats.size()) ? formats.at(qsizetype(pick - 1)).name : QString();
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    Importer &imp = importer();
    if (!imp.readData(bytes, QStringLiteral("fuzz"), format)) {
        if (imp.lastError().isEmpty())
            std::abort();
        return 0;
    }
    for (const char *zone : { "America/New_York", "Asia/Kolkata" }) {
        ImportChoices choices;
        choices.zone = QTimeZone(zone);
        if (!imp.plan(choices))
            std::abort();
        const ImportSummary &s = imp.summary();
        const ImportCounts &c = s.counts;
        if (c.added < 0 || c.merged < 0 || c.duplicates < 0 || c.skipped < 0
            || c.added + c.merged + c.duplicates > c.readings + c.events || c.added > c.readings
            || c.merged > c.events)
            std::abort();
        if (s.first.isValid() != s.last.isValid() || (s.first.isValid() && s.first > s.last))
            std::abort();
        for (const SkippedRow &row : s.skipped) {
            if (row.line <= 0 || row.reason.isEmpty())
                std::abort();
        }
    }
    return 0;
}
