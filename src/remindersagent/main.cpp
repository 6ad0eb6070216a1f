// tivanel-reminders: delivers the pending reminders as desktop notifications while the app is
// closed, one per profile. Started by the app, and at login by the profile's autostart entry while
// a reminder is on.

#include "i18n/translations.h"
#include "platform/coredumps.h"
#include "platform/paths.h"
#include "platform/quitonsignal.h"
#include "remindersagent/reminderagent.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <malloc.h>
#include <sqlite3.h>

namespace {

// The app beside this program (installed together), in the build tree, or on the PATH.
QString appProgram()
{
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString &candidate :
        { here.filePath(QStringLiteral("tivanel")), here.filePath(QStringLiteral("../app/tivanel")) }) {
        if (QFileInfo(candidate).isExecutable())
            return QDir::cleanPath(candidate);
    }
    return QStandardPaths::findExecutable(QStringLiteral("tivanel"));
}

} // namespace

// The agent waits for hours between a few small reads, so it keeps only what it is using: the
// bus thread allocates from the main heap rather than an arena of its own, SQLite's connections
// neither set aside lookaside buffers nor take their page caches in bulk up front (the files are a
// few pages each: pages are allocated as they are read), and whatever a plan freed goes back to
// the system before the agent sleeps again.
void keepSmall()
{
    mallopt(M_ARENA_MAX, 1);
    sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0);
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
}

int main(int argc, char *argv[])
{
    forbidCoreDumpsInRelease();
    keepSmall();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tivanel-reminders"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TIVANEL_VERSION));
    Translations::install();
    quitOnTerminationSignals(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Delivers Tivanel's reminders as desktop notifications while the app is closed."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption nowOption(QStringLiteral("now"),
        QStringLiteral(
            "Run the agent's clock from this moment (ISO 8601) instead of the system's, for tests."),
        QStringLiteral("moment"));
    parser.addOption(nowOption);
    const QCommandLineOption profileOption(QStringLiteral("profile"),
        QStringLiteral("Deliver the reminders kept in this data folder (default: that of the environment)."),
        QStringLiteral("folder"));
    parser.addOption(profileOption);
    parser.process(app);

    ReminderAgent::Config config;
    config.profile
        = Paths::profileOf(parser.isSet(profileOption) ? parser.value(profileOption) : Paths::appDataDir());
    config.requestsPath = Paths::notificationStorePath(config.profile);
    config.statePath = Paths::reminderAgentStatePath(config.profile);
    config.settingsPath = config.profile + QStringLiteral("/defaults.sqlite");
    config.appProgram = appProgram();
    // The profile's data home holds the app-group folder beside the profile.
    const QDir dataHome = QFileInfo(config.profile).dir();
    const QString group = dataHome.filePath(QString::fromLatin1(Paths::appGroupSuiteName));
    config.readingsPath = config.profile + QStringLiteral("/readings.sqlite");
    config.groupSuitePath = group + QStringLiteral("/defaults.sqlite");
    config.reloadMarkerPath = group + QStringLiteral("/reload-marker");
    if (parser.isSet(nowOption)) {
        const QDateTime start = QDateTime::fromString(parser.value(nowOption), Qt::ISODateWithMs);
        if (!start.isValid()) {
            std::fprintf(stderr, "tivanel-reminders: --now needs an ISO 8601 moment, not %s\n",
                qPrintable(parser.value(nowOption)));
            return 2;
        }
        QElapsedTimer running;
        running.start();
        config.now = [start, running] { return start.toUTC().addMSecs(running.elapsed()); };
    }

    ReminderAgent agent(config);
    QObject::connect(
        &agent, &ReminderAgent::planned, &agent, [] { malloc_trim(0); }, Qt::QueuedConnection);
    switch (agent.start()) {
    case ReminderAgent::Start::Running:
        break;
    case ReminderAgent::Start::AlreadyRunning:
        std::fprintf(stderr, "tivanel-reminders: already running\n");
        return 0;
    case ReminderAgent::Start::NoBus:
        std::fprintf(stderr, "tivanel-reminders: no session bus: %s\n", qPrintable(agent.error()));
        return 1;
    }
    return app.exec();
}
