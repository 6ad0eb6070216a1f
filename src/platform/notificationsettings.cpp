/*
 * Chooses the settings program for the current desktop from XDG_CURRENT_DESKTOP and starts it
 * detached. The choice takes the program lookup as a parameter, so open() only supplies the
 * environment and the PATH search.
 */
#include "platform/notificationsettings.h"

#include "platform/platformlog.h"

#include <QProcess>
#include <QStandardPaths>

std::optional<SettingsCommand> notificationSettingsCommand(
    const QString &currentDesktop, const std::function<QString(const QString &)> &findProgram)
{
    // The first desktop of the list that we know decides; "ubuntu:GNOME" is GNOME.
    for (const QString &desktop : currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        // Matching ignores case and surrounding spaces, so " kde" matches KDE.
        const QString name = desktop.trimmed().toUpper();
        if (name == QLatin1String("GNOME")) {
            const QString program = findProgram(QStringLiteral("gnome-control-center"));
            // A known desktop whose program is missing ends the search. With "GNOME:KDE" and no
            // gnome-control-center the result is nullopt, and KDE is never tried.
            if (program.isEmpty())
                return std::nullopt;
            return SettingsCommand { program, { QStringLiteral("notifications") } };
        }
        if (name == QLatin1String("KDE")) {
            // Plasma 6 and late Plasma 5 call it systemsettings; earlier Plasma 5 systemsettings5.
            for (const char *candidate : { "systemsettings", "systemsettings5" }) {
                const QString program = findProgram(QString::fromLatin1(candidate));
                if (!program.isEmpty())
                    return SettingsCommand { program, { QStringLiteral("kcm_notifications") } };
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool DesktopNotificationSettings::open()
{
    const std::optional<SettingsCommand> command
        = notificationSettingsCommand(qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
            [](const QString &name) { return QStandardPaths::findExecutable(name); });
    if (!command)
        return false;
    // The result is false only when the program could not be started at all.
    if (!QProcess::startDetached(command->program, command->arguments)) {
        qCDebug(lcPlatform) << "cannot start" << command->program;
        return false;
    }
    return true;
}
