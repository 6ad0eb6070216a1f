/*
 * Builds the environment that child processes get and starts programs detached in it.
 * environment() strips the run-only switches, every TIVANEL_-prefixed variable and an offscreen or
 * minimal Qt platform from a copy of the given environment. startDetached() hands that environment
 * to a fresh QProcess.
 */
#include "platform/childprocess.h"

#include <QProcess>

namespace ChildProcess {

QProcessEnvironment environment(QProcessEnvironment from)
{
    from.remove(QStringLiteral("SEED_DEMO"));
    from.remove(QStringLiteral("SCREENSHOT_TAB"));
    // The names are copied into their own list first, so removing entries from `from` does not
    // disturb the loop.
    const QStringList names = from.keys();
    for (const QString &name : names) {
        if (name.startsWith(QLatin1String("TIVANEL_")))
            from.remove(name);
    }
    const QString platform = from.value(QStringLiteral("QT_QPA_PLATFORM"));
    // Any other platform value is kept as it is.
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        from.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return from;
}

bool startDetached(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment());
    return process.startDetached();
}

} // namespace ChildProcess
