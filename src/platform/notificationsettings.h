#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A program and its arguments, started on its own.
struct SettingsCommand {
    QString program;
    QStringList arguments;

    friend bool operator==(const SettingsCommand &, const SettingsCommand &) = default;
};

// The command that shows the notification settings of the desktop named by `currentDesktop` (the
// colon-separated XDG_CURRENT_DESKTOP): GNOME's Settings or KDE's System Settings on their
// notifications page. nullopt on any other desktop, or when its program is not installed
// (`findProgram` gives the program's path, or an empty text).
[[nodiscard]] std::optional<SettingsCommand> notificationSettingsCommand(
    const QString &currentDesktop, const std::function<QString(const QString &)> &findProgram);

// Where a user whose notifications are off is sent: the app has no settings page of its own in the
// system, so it is the desktop's notification settings where a known one exists.
class NotificationSettings
{
public:
    virtual ~NotificationSettings() = default;
    // False when nothing was opened (an unknown desktop, or the program would not start).
    virtual bool open() = 0;
};

class DesktopNotificationSettings final : public NotificationSettings
{
public:
    bool open() override;
};
