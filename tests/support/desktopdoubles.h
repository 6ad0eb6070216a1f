#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>

// Test doubles of what the share sheet reaches on the session bus, each served on a connection of
// its own to the test's private bus (PrivateBus), as a separate program would: the desktop portal's
// save dialog and the file manager. (Virtual objects: the fixture headers are not run through moc.)

// org.freedesktop.portal.FileChooser's SaveFile and OpenFile: answers at once, as a user who picks
// `chosenPath` (or cancels) would, through the Response signal on the request's handle; or leaves
// the dialog open (Open: no answer), or refuses the request (Refuse: an error reply).
class FakeFilePortal final : public QDBusVirtualObject
{
public:
    enum class Answer { Choose, Cancel, Open, Refuse };

    Answer answer = Answer::Choose;
    QString chosenPath;
    int calls = 0;
    QString parentWindow; // of the last call
    QString suggestedName; // current_name of the last call
    QString title;
    QString method; // SaveFile or OpenFile, of the last call
    QStringList filters; // OpenFile's filters of the last call: "label: glob glob"

    // Takes the portal's name on its own connection to `address`.
    bool start(const QString &address)
    {
        m_bus = QDBusConnection::connectToBus(address, QStringLiteral("fake-portal"));
        return m_bus.isConnected() && m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))
            && m_bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), this);
    }
    void stop()
    {
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal"));
    }

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() != QLatin1String("org.freedesktop.portal.FileChooser")
            || (message.member() != QLatin1String("SaveFile")
                && message.member() != QLatin1String("OpenFile")))
            return false;
        ++calls;
        method = message.member();
        parentWindow = message.arguments().value(0).toString();
        title = message.arguments().value(1).toString();
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().value(2));
        suggestedName = options.value(QStringLiteral("current_name")).toString();
        filters = readFilters(options.value(QStringLiteral("filters")));
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender
            + QLatin1Char('/') + options.value(QStringLiteral("handle_token")).toString();
        QDBusConnection bus = connection;
        if (answer == Answer::Refuse) {
            bus.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.Failed"), QStringLiteral("refused")));
            return true;
        }
        bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
        if (answer == Answer::Open)
            return true;
        QDBusMessage response = QDBusMessage::createSignal(
            handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        const bool chose = answer == Answer::Choose;
        response << uint(chose ? 0 : 1)
                 << QVariantMap { { QStringLiteral("uris"),
                        chose ? QStringList { QUrl::fromLocalFile(chosenPath).toString() }
                              : QStringList() } };
        bus.send(response);
        return true;
    }

private:
    QDBusConnection m_bus { QString() };

    // a(sa(us)) as it came over the bus.
    static QStringList readFilters(const QVariant &value)
    {
        QStringList read;
        if (!value.canConvert<QDBusArgument>())
            return read;
        const QDBusArgument list = value.value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString label;
            QStringList patterns;
            list.beginStructure();
            list >> label;
            list.beginArray();
            while (!list.atEnd()) {
                uint kind = 0;
                QString pattern;
                list.beginStructure();
                list >> kind >> pattern;
                list.endStructure();
                patterns.append(pattern);
            }
            list.endArray();
            list.endStructure();
            read.append(label + QStringLiteral(": ") + patterns.join(QLatin1Char(' ')));
        }
        list.endArray();
        return read;
    }
};

// org.freedesktop.FileManager1.ShowItems: records the URIs it was asked to show.
class FakeFileManager final : public QDBusVirtualObject
{
public:
    QList<QStringList> shown;

    bool start(const QString &address)
    {
        m_bus = QDBusConnection::connectToBus(address, QStringLiteral("fake-file-manager"));
        return m_bus.isConnected() && m_bus.registerService(QStringLiteral("org.freedesktop.FileManager1"))
            && m_bus.registerVirtualObject(QStringLiteral("/org/freedesktop/FileManager1"), this);
    }
    void stop()
    {
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        m_bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-file-manager"));
    }

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() != QLatin1String("org.freedesktop.FileManager1")
            || message.member() != QLatin1String("ShowItems"))
            return false;
        shown.append(message.arguments().value(0).toStringList());
        QDBusConnection bus = connection;
        bus.send(message.createReply());
        return true;
    }

private:
    QDBusConnection m_bus { QString() };
};

// Stand-ins for xdg-open and xdg-email in a folder of their own, put first on PATH: each run
// appends its name and arguments to `log`, one per line, then a line "--".
struct DesktopStubs {
    QString dir;
    QString log;

    bool write(const QStringList &programs)
    {
        QDir().mkpath(dir);
        for (const QString &program : programs) {
            QFile script(dir + QLatin1Char('/') + program);
            if (!script.open(QIODevice::WriteOnly))
                return false;
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"${0##*/}\" \"$@\" -- >> '%1'\n")
                             .arg(log)
                             .toUtf8());
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        return true;
    }

    // Every run recorded so far: the program's name and its arguments.
    [[nodiscard]] QList<QStringList> runs() const
    {
        QFile file(log);
        QList<QStringList> out;
        if (!file.open(QIODevice::ReadOnly))
            return out;
        QStringList current;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line == "--") {
                out.append(current);
                current.clear();
            } else if (!line.isEmpty()) {
                current.append(QString::fromUtf8(line));
            }
        }
        return out;
    }
};
