// libFuzzer harness for tivanel-cli's arguments. The input holds up to four invocations separated
// by two NUL bytes, each split at single NUL bytes into its arguments; they run one after another
// in a scratch profile that starts empty for every input, with a fixed clock, zone and locale.
// Whatever the arguments, the CLI never crashes, ends with one of its three exit codes, reports a
// failure as one line on stderr, and bad input (exit 2) leaves every file as it was.

#include "cli/cliapp.h"
#include "fixedcalendar.h"
#include "platform/calendarservice.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimeZone>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// A private profile for this process, under $TMPDIR; emptied before every input.
QString profileRoot()
{
    static const QString root = [] {
        QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/tivanel-fuzz-cli-XXXXXX";
        const QString made = QFile::decodeName(::mkdtemp(pattern.data()));
        // Removed at exit; the path is kept where no static destructor reaches it first.
        static const QString *const removeAtExit = new QString(made);
        std::atexit([] { QDir(*removeAtExit).removeRecursively(); });
        qputenv("XDG_DATA_HOME", QFile::encodeName(made + QStringLiteral("/data")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(made + QStringLiteral("/cache")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(made + QStringLiteral("/runtime")));
        qputenv("HOME", QFile::encodeName(made));
        return made;
    }();
    return root;
}

void resetProfile()
{
    for (const char *sub : { "data", "cache", "runtime" }) {
        QDir dir(profileRoot() + QLatin1Char('/') + QLatin1String(sub));
        dir.removeRecursively();
        QDir().mkpath(dir.path());
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    }
}

// Every file under the profile with its size and change time: what bad input must not touch.
QStringList profileState()
{
    QStringList state;
    QDirIterator it(profileRoot(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st {
        };
        ::lstat(QFile::encodeName(path).constData(), &st);
        state.append(QStringLiteral("%1 %2 %3.%4")
                         .arg(path)
                         .arg(qint64(st.st_size))
                         .arg(qint64(st.st_mtim.tv_sec))
                         .arg(qint64(st.st_mtim.tv_nsec)));
    }
    state.sort();
    return state;
}

const CalendarService &calendar()
{
    static const FixedCalendar fixed(
        QDateTime(QDate(2024, 8, 5), QTime(15, 7), QTimeZone("America/New_York")),
        QTimeZone("America/New_York"), QStringLiteral("en_US"));
    return fixed;
}

void startApplication()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    profileRoot();
    // The PDF export draws text and needs a QGuiApplication; nothing is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "America/New_York");
    qputenv("LC_ALL", "en_US.UTF-8");
    static int argc = 1;
    static char name[] = "tivanel-cli";
    static char *argv[] = { name, nullptr };
    new QGuiApplication(argc, argv); // lives as long as the process
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startApplication();
    resetProfile();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    int runs = 0;
    qsizetype start = 0;
    while (start <= input.size() && runs < 4) {
        qsizetype end = input.indexOf(QByteArrayView("\0\0", 2), start);
        if (end < 0)
            end = input.size();
        QList<QByteArray> arguments { QByteArrayLiteral("tivanel-cli") };
        const QByteArray one = input.mid(start, end - start);
        if (!one.isEmpty()) {
            for (const QByteArray &argument : one.split('\0')) {
                if (arguments.size() < 17)
                    arguments.append(argument);
            }
        }
        start = end + 2;
        ++runs;

        const QStringList before = profileState();
        QString outText;
        QString errText;
        int code = 0;
        {
            QTextStream out(&outText);
            QTextStream err(&errText);
            code = CliApp(calendar()).run(arguments, out, err);
        }
        check(code == CliApp::Ok || code == CliApp::Failed || code == CliApp::BadInput);
        if (code == CliApp::BadInput)
            check(profileState() == before);
        const bool usage = arguments.size() < 2 || arguments[1].isEmpty();
        if (code != CliApp::Ok && !usage) {
            check(errText.startsWith(QStringLiteral("tivanel-cli")));
            check(errText.count(QLatin1Char('\n')) == 1 && errText.endsWith(QLatin1Char('\n')));
        }
    }
    return 0;
}
