/*
 * Runs a dbus-daemon of the test's own as a session bus. start() writes a config into a temporary
 * folder, launches the daemon in the foreground and reads the address it prints as its first line.
 * address() gives that address to the peers the test starts, and the destructor ends the daemon.
 * Copying is deleted, so one object alone owns the process and its folder.
 */
#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A session bus of the test's own: a dbus-daemon with nothing activatable, so that only the peers
// the test starts answer on it. Stopped when dropped.
class PrivateBus
{
public:
    PrivateBus() = default;
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;
    // Asks the daemon to end, waits up to 10 s, kills it if it is still running, and waits again
    // so that the process has finished before the QProcess is destroyed.
    ~PrivateBus()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(10000))
                m_daemon.kill();
            m_daemon.waitForFinished(10000);
        }
    }

    // Starts the daemon and waits (at most 30 s) for its address; false with `error` set on failure.
    bool start(QString *error)
    {
        // QTemporaryDir can fail to make its folder; the config and the socket both need it.
        if (!m_dir.isValid()) {
            *error = QStringLiteral("no scratch folder for the bus");
            return false;
        }
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)) {
            *error = file.errorString();
            return false;
        }
        // The socket is made in the scratch folder, and no service files are listed, so nothing is
        // started on demand. The policy lets any peer own any name and send anywhere, so the
        // doubles can take the portal's and the file manager's names.
        file.write(QStringLiteral(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
            "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
            "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                       .arg(m_dir.path())
                       .toUtf8());
        file.close();

        m_daemon.setProgram(QStringLiteral("dbus-daemon"));
        // --nofork keeps the daemon as this process's child so that QProcess can stop it, and
        // --print-address=1 writes the bus address to standard output.
        m_daemon.setArguments({ QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
            QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1") });
        // The daemon's errors go to the test's own stderr, while its standard output is kept for
        // reading the address.
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.start();
        if (!m_daemon.waitForStarted()) {
            *error = m_daemon.errorString();
            return false;
        }
        // A ready-read can arrive before the whole line has, so this waits until a full line is
        // there, at most 30 s for each wait.
        while (!m_daemon.canReadLine()) {
            if (!m_daemon.waitForReadyRead(30000)) {
                *error = QStringLiteral("dbus-daemon printed no address");
                return false;
            }
        }
        // trimmed() drops the trailing newline, and an empty address counts as a failure.
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        return !m_address.isEmpty();
    }

    [[nodiscard]] QString address() const { return m_address; }

private:
    // Declared before the daemon, so the folder with the config and socket is removed only after
    // the process object is gone.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};
