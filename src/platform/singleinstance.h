#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

// One running copy of the app per profile, arranged on the session bus. The copy that claims first
// owns the name `com.vorn.tivanel` and serves, at /com/vorn/tivanel, the interface
// `com.vorn.tivanel`: a method Activate() that asks it to come forward, a method Open(path) that
// asks it to come forward with a file to import, and a read-only property Profile (the data folder
// it works on). A later launch finds the name taken: on the same profile it calls Activate (or Open,
// when it was given a file) and ends; on another profile it runs beside the owner. Without a bus
// every launch runs on its own.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *serviceName = "com.vorn.tivanel";
    static constexpr const char *objectPath = "/com/vorn/tivanel";
    static constexpr const char *interfaceName = "com.vorn.tivanel";

    enum class Claim {
        Owned, // this copy owns the name and answers Activate
        Activated, // the copy that owns it works on this profile and was asked to come forward
        OtherProfile, // the copy that owns it works on another profile: run beside it
        NoBus, // no usable session bus: run alone
        Unanswered, // a copy owns the name but did not answer; error() says why
    };

    // `profile` names the data this copy works on; `bus` is the session bus in the app.
    explicit SingleInstance(QString profile, const QDBusConnection &bus = QDBusConnection::sessionBus(),
        QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the name or, when it is taken, asks its owner as above: to open `openPath` when one is
    // given (an absolute path), else to come forward. Waits for each answer at most `timeoutMs`,
    // handling the events of this thread meanwhile.
    Claim claim(int timeoutMs = 10000, const QString &openPath = {});

    [[nodiscard]] QString profile() const { return m_profile; }
    [[nodiscard]] QString error() const { return m_error; }

signals:
    // Another launch on this profile asked this copy to come forward.
    void activationRequested();
    // Another launch on this profile asked this copy to come forward and import the file at `path`.
    void openRequested(const QString &path);

private:
    QString m_profile;
    QDBusConnection m_bus;
    QString m_error;
    bool m_exported = false;
    bool m_owned = false;
};
