/*
 * Implements the export subcommand. runExport first checks that the kind is csv or pdf and that
 * the options fit that kind, then opens a session and picks one of three writers: the PDF report,
 * the all-data CSV, or the report CSV over a window of days. It prints the path that writer
 * returns. exportCommand registers --days as taking a value and --all as a flag; the day count
 * itself is read from run.days, not from the option map.
 */
#include "cli/clicommand.h"
#include "platform/calendarservice.h"
#include "reports/csvexport.h"
#include "reports/reportdocument.h"

namespace Cli {

namespace {

const char help[] = R"(Usage: tivanel-cli export csv (--days N | --all)
       tivanel-cli export pdf --days N

Writes the file as the app does, into the private temporary directory, and prints its path.
  csv --days N    the report CSV of the last N days (Tivanel-Report.csv)
  csv --all       every reading (Tivanel-AllData.csv)
  pdf --days N    the doctor report of the last N days (Tivanel-Report.pdf)

Options:
  -h, --help      show this help
)";

int runExport(Invocation &run)
{
    const QString kind = run.args.positional.value(0);
    const bool all = run.args.options.contains(QStringLiteral("--all"));
    const std::optional<int> days = run.days;
    // The kind is checked before run.name is set, so the name only ever becomes "export csv" or
    // "export pdf".
    if (run.args.positional.size() != 1 || (kind != QLatin1String("csv") && kind != QLatin1String("pdf")))
        return run.fail(QStringLiteral("needs csv or pdf (see tivanel-cli export --help)"));
    run.name = QStringLiteral("export ") + kind;
    // For csv, exactly one of the two must be given. has_value() == all is true when both are
    // present or neither is, so "csv --days 7 --all" and a bare "csv" both fail here.
    if (kind == QLatin1String("csv") && days.has_value() == all)
        return run.fail(QStringLiteral("needs exactly one of --days N and --all"));
    // After this check a PDF always has a day count, so *days can be dereferenced below. The csv
    // branch that uses *days is reached only when --all is absent, which the check above ties to
    // --days being present.
    if (kind == QLatin1String("pdf") && (!days || all))
        return run.fail(all ? QStringLiteral("takes --days N, not --all") : QStringLiteral("needs --days N"));

    const std::optional<Session> session = run.openSession(SettingsUse::BuiltInWhenUnreadable);
    if (!session)
        return CliApp::Failed;
    const AppSettings &settings = *session->settings;
    const std::span<const GlucoseReading> readings = session->readings->readings();
    bool written = false;
    QString error;
    QString path;
    if (kind == QLatin1String("pdf")) {
        path = exportPDF(
            reportSelection(readings, *days, run.calendar), *days, settings, run.calendar, &written, &error);
    } else if (all) {
        path = exportAllCSV(readings, settings.unit(), run.calendar, &written, &error);
    } else {
        path = exportCSV(
            reportSelection(readings, *days, run.calendar), settings.unit(), run.calendar, &written, &error);
    }
    // The writers report through written and error. When no error text came back, the path is
    // named instead, so the message is never empty.
    if (!written)
        return run.fail(
            QStringLiteral("could not write %1").arg(error.isEmpty() ? path : error), CliApp::Failed);
    // On success the path is the only thing written to stdout, on a line of its own.
    run.out << path << Qt::endl;
    return CliApp::Ok;
}

} // namespace

const Command &exportCommand()
{
    static const Command command {
        .name = QLatin1StringView("export"),
        .overview = "  export csv    write the report CSV or the all-data CSV and print its path\n"
                    "  export pdf    write the doctor report PDF and print its path\n",
        .help = help,
        .valued = { QStringLiteral("--days") },
        .flags = { QStringLiteral("--all") },
        .run = runExport,
    };
    return command;
}

} // namespace Cli
