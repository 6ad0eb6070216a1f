#include "reminders/reminderagentcontrol.h"

#include "platform/atomicfile.h"
#include "platform/childprocess.h"
#include "platform/paths.h"
#include "platform/systemerror.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcAgentControl, "tivanel.reminders", QtWarningMsg)

namespace {

// An Exec value as the desktop entry rules want it: quoted when it holds anything reserved.
QString execValue(const QString &program)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=%");
    if (std::none_of(program.cbegin(), program.cend(), [](QChar c) { return reserved.contains(c); }))
        return program;
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // Inside a desktop entry value a backslash itself is escaped once more.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A string value as the desktop entry rules want it: backslash and control characters escaped.
QString entryString(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    if (escaped.startsWith(QLatin1Char(' ')))
        escaped.replace(0, 1, QStringLiteral("\\s"));
    return escaped;
}

// The line of an entry that says whose it is.
QByteArray profileLine(const QString &profile)
{
    return (QStringLiteral("X-Tivanel-Profile=") + entryString(profile) + QLatin1Char('\n')).toUtf8();
}

// Whether the entry at `path` is the one of `profile`: it records exactly that profile.
bool entryOfProfile(const QString &path, const QString &profile)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.read(64 * 1024);
    const QByteArray line = profileLine(profile);
    return text.startsWith(line) || text.contains('\n' + line);
}

} // namespace

ReminderAgentControl::ReminderAgentControl(Options options)
    : m_options(std::move(options))
{ }

QString ReminderAgentControl::findAgentProgram(const QString &programDir)
{
    const QDir here(programDir);
    for (const QString &candidate : { here.filePath(QStringLiteral("tivanel-reminders")),
             here.filePath(QStringLiteral("../remindersagent/tivanel-reminders")) }) {
        if (QFileInfo(candidate).isExecutable())
            return QFileInfo(candidate).canonicalFilePath();
    }
    const QString found = QStandardPaths::findExecutable(QStringLiteral("tivanel-reminders"));
    return found.isEmpty() ? QString() : QFileInfo(found).canonicalFilePath();
}

QString ReminderAgentControl::agentService(const QString &profile)
{
    return QLatin1String(agentServicePrefix) + QStringLiteral(".P") + Paths::profileKey(profile);
}

bool ReminderAgentControl::safelyOwned(const QString &program, QString *why)
{
    const auto refuse = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!QDir::isAbsolutePath(program))
        return refuse(QStringLiteral("%1 is not an absolute path").arg(program));
    // Checked component by component with lstat, from the file up to the root: a symbolic link
    // anywhere could be pointed elsewhere later, so the path must already be the canonical one.
    QString path = QDir::cleanPath(program);
    const uid_t me = ::getuid();
    for (;;) {
        struct stat st {
        };
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return refuse(QStringLiteral("%1: %2").arg(path, systemErrorText(errno)));
        if (S_ISLNK(st.st_mode))
            return refuse(QStringLiteral("%1 is a symbolic link").arg(path));
        if (st.st_uid != 0 && st.st_uid != me)
            return refuse(QStringLiteral("%1 belongs to another user").arg(path));
        if (st.st_mode & (S_IWGRP | S_IWOTH))
            return refuse(QStringLiteral("%1 can be changed by other users").arg(path));
        if (path == QLatin1String("/"))
            return true;
        path = QFileInfo(path).path();
    }
}

QByteArray ReminderAgentControl::autostartEntry(const QString &program, const QString &profile)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tivanel reminders\n"
                          "Comment=Shows your glucose check reminders while Tivanel is closed\n"
                          "Exec=%1 --profile %2\n"
                          "Icon=com.vorn.tivanel\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "X-GNOME-Autostart-enabled=true\n")
               .arg(execValue(program), execValue(profile))
               .toUtf8()
        + profileLine(profile);
}

ReminderAgentControl::Action ReminderAgentControl::remindersStored(const QList<Reminder> &reminders)
{
    const bool anyEnabled
        = std::any_of(reminders.cbegin(), reminders.cend(), [](const Reminder &r) { return r.isEnabled; });
    keepAutostartEntry(anyEnabled);

    QDBusConnection &bus = m_options.bus;
    if (!bus.isConnected() || !bus.interface())
        return Action::NoBus;
    const QString service = agentService(m_options.profile);
    if (bus.interface()->isServiceRegistered(service)) {
        const QDBusMessage reload = QDBusMessage::createMethodCall(service, QString::fromLatin1(agentPath),
            QString::fromLatin1(agentInterface), QStringLiteral("Reload"));
        if (m_options.waitForReload) {
            const QDBusMessage answer = bus.call(reload, QDBus::BlockWithGui, 5000);
            if (answer.type() == QDBusMessage::ErrorMessage)
                qCWarning(lcAgentControl) << "the reminders agent did not reload:" << answer.errorMessage();
        } else {
            bus.asyncCall(reload);
        }
        return Action::Reloaded;
    }
    // The agent reads the requests when it starts: nothing more to tell it.
    if (anyEnabled && !m_options.agentProgram.isEmpty()) {
        if (ChildProcess::startDetached(
                m_options.agentProgram, { QStringLiteral("--profile"), m_options.profile }))
            return Action::Started;
        qCWarning(lcAgentControl) << "could not start" << m_options.agentProgram;
    }
    return Action::None;
}

void ReminderAgentControl::keepAutostartEntry(bool wanted)
{
    const QString &path = m_options.autostartPath;
    if (path.isEmpty())
        return;
    // Only ever this profile's entry: one that records another profile, or none, stays as it is.
    const QFileInfo info(path);
    const bool exists = info.exists() || info.isSymLink();
    if (exists && !entryOfProfile(path, m_options.profile)) {
        qCWarning(lcAgentControl) << "leaving" << path << "alone: it is not the entry of"
                                  << m_options.profile;
        return;
    }
    if (!wanted || m_options.agentProgram.isEmpty()) {
        if (exists && !QFile::remove(path))
            qCWarning(lcAgentControl) << "could not remove" << path;
        return;
    }
    if (QString why; !safelyOwned(m_options.agentProgram, &why)) {
        qCWarning(lcAgentControl).noquote() << "no autostart entry: the reminders agent would run at login "
                                               "from a place other users can change:"
                                            << why;
        return;
    }
    const QByteArray entry = autostartEntry(m_options.agentProgram, m_options.profile);
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.read(entry.size() + 1) == entry)
        return;
    // Folders that are missing (autostart, even the config folder) are made private, as the data
    // folders are, whatever the umask; an existing one belongs to the desktop and stays as it is.
    QString error;
    const QString folder = info.absolutePath();
    if ((!QFileInfo::exists(folder) && !Paths::ensurePrivateDir(folder, &error))
        || !AtomicFile::write(path, entry, &error))
        qCWarning(lcAgentControl) << "could not write the autostart entry:" << error;
}
