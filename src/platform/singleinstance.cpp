/*
 * Settles which launch serves a profile on the session bus. The constructor attaches the adaptor,
 * whose slots re-emit the owner's signals and whose Profile property reports its data folder.
 * claim() exports the object, then tries to take the name. If the name is taken, it reads the
 * owner's Profile and either asks that owner to come forward or reports another profile. The
 * destructor gives back only what claim() actually took.
 */
#include "platform/singleinstance.h"

#include "platform/platformlog.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

// What other launches see of the running copy.
class SingleInstanceAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.vorn.tivanel")
    Q_PROPERTY(QString Profile READ profile)

public:
    explicit SingleInstanceAdaptor(SingleInstance *owner)
        : QDBusAbstractAdaptor(owner)
        , m_owner(owner)
    { }

    [[nodiscard]] QString profile() const { return m_owner->profile(); }

public slots:
    // Called over the bus by a later launch on the same profile; the object's own signal carries
    // the request to its users.
    void Activate() { emit m_owner->activationRequested(); }
    void Open(const QString &path) { emit m_owner->openRequested(path); }

private:
    SingleInstance *m_owner;
};

SingleInstance::SingleInstance(QString profile, const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_profile(std::move(profile))
    , m_bus(bus)
{
    new SingleInstanceAdaptor(this);
}

// The name and the object are released separately, because claim() can export the object and still
// fail to take the name.
SingleInstance::~SingleInstance()
{
    if (m_owned)
        m_bus.unregisterService(QString::fromLatin1(serviceName));
    if (m_exported)
        m_bus.unregisterObject(QString::fromLatin1(objectPath));
}

SingleInstance::Claim SingleInstance::claim(int timeoutMs, const QString &openPath)
{
    m_error.clear();
    // A disconnected bus has no interface object, so both checks lead to NoBus without any call.
    if (!m_bus.isConnected() || !m_bus.interface()) {
        m_error = m_bus.lastError().message();
        return Claim::NoBus;
    }
    const QString service = QString::fromLatin1(serviceName);
    const QString path = QString::fromLatin1(objectPath);
    const QString interface = QString::fromLatin1(interfaceName);
    // Served before the name is taken, so that a launch that sees the name can always call it.
    if (!m_exported)
        m_exported = m_bus.registerObject(path, this, QDBusConnection::ExportAdaptors);

    // The owner may quit between our request and our question: then the name is free to take again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // With DontQueueService the request never waits in line: the reply is either registered
        // now or not registered.
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
            = m_bus.interface()->registerService(service, QDBusConnectionInterface::DontQueueService,
                QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid()) {
            m_error = reply.error().message();
            qCWarning(lcPlatform) << "the session bus refused the app's name:" << m_error;
            return Claim::NoBus;
        }
        if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_owned = true;
            return Claim::Owned;
        }

        QDBusMessage get = QDBusMessage::createMethodCall(
            service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << interface << QStringLiteral("Profile");
        // The owner answers through the standard Properties interface; BlockWithGui keeps this
        // thread's events flowing while it waits up to timeoutMs.
        const QDBusMessage answer = m_bus.call(get, QDBus::BlockWithGui, timeoutMs);
        if (answer.type() != QDBusMessage::ReplyMessage) {
            m_error = answer.errorMessage();
            // ServiceUnknown means the owner left after our request, so the loop tries once more
            // to take the freed name.
            if (answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown"))
                continue;
            return Claim::Unanswered;
        }
        // The property arrives wrapped in a variant. A reply that holds no string gives an empty
        // text, which counts as another profile unless this profile is empty too.
        const QString ownerProfile = answer.arguments().value(0).value<QDBusVariant>().variant().toString();
        if (ownerProfile != m_profile)
            return Claim::OtherProfile;

        QDBusMessage ask = QDBusMessage::createMethodCall(service, path, interface,
            openPath.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
        if (!openPath.isEmpty())
            ask << openPath;
        const QDBusMessage activated = m_bus.call(ask, QDBus::BlockWithGui, timeoutMs);
        if (activated.type() != QDBusMessage::ReplyMessage) {
            m_error = activated.errorMessage();
            return Claim::Unanswered;
        }
        return Claim::Activated;
    }
    // Reached only when the owner vanished on both attempts; error() then holds the last
    // ServiceUnknown message.
    return Claim::Unanswered;
}

#include "singleinstance.moc"
