/*
 * Carries out the share sheet's requests to the desktop without blocking the caller. launch()
 * looks a helper up on PATH and starts it detached, and showInFolder() asks the file manager over
 * D-Bus, falling back to opening the folder. Both file choosers go through askPortal(), which
 * creates a PortalRequest owned by this object, has it listen on the handle path the portal will
 * answer on and watch for the portal leaving the bus, and only then sends the FileChooser call
 * asynchronously. A request finishes once, on whichever comes first of the Response signal, an
 * error reply or the portal's departure; it then calls the callback and deletes itself. The filter
 * structs are marshalled by hand and registered with Qt's D-Bus type system once, by the first
 * constructor.
 */
#include "platform/desktopshare.h"

#include "platform/atomicfile.h"
#include "platform/childprocess.h"
#include "platform/platformlog.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace {

// The portal's bus name and object path: the FileChooser call goes to this path, and each
// request's answer path is built beneath it.
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// Started detached, so that a viewer it starts outlives the app, and never waited for.
bool launch(const QString &program, const QStringList &arguments)
{
    // The lookup runs on every call, so a helper installed while the app runs is found; an empty
    // result means it is not on PATH.
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        qCInfo(lcPlatform) << program << "is not installed";
        return false;
    }
    // The child gets ChildProcess::environment(), so demo and test switches do not reach it.
    const bool started = ChildProcess::startDetached(program, arguments);
    if (!started)
        qCInfo(lcPlatform) << program << "could not be started";
    return started;
}

// The FileChooser's filter list, a(sa(us)): a label and its rules, each a kind (0 a glob, 1 a MIME
// type) and the pattern.
struct PortalFilterRule {
    // 0 marks `pattern` as a glob; the choosers here only ever produce glob rules.
    uint kind = 0;
    QString pattern;
};
struct PortalFilter {
    QString label;
    QList<PortalFilterRule> rules;
};

} // namespace

// Declared at global scope, outside any namespace, so that QVariant::fromValue and
// qDBusRegisterMetaType can use these types.
Q_DECLARE_METATYPE(PortalFilterRule)
Q_DECLARE_METATYPE(PortalFilter)

namespace {

// Writes a rule as the struct (us); the order kind, then pattern, has to match the portal's
// signature.
QDBusArgument &operator<<(QDBusArgument &out, const PortalFilterRule &rule)
{
    out.beginStructure();
    out << rule.kind << rule.pattern;
    out.endStructure();
    return out;
}
const QDBusArgument &operator>>(const QDBusArgument &in, PortalFilterRule &rule)
{
    in.beginStructure();
    in >> rule.kind >> rule.pattern;
    in.endStructure();
    return in;
}
// The rules list is marshalled through the QList<PortalFilterRule> registration made in the
// constructor.
QDBusArgument &operator<<(QDBusArgument &out, const PortalFilter &filter)
{
    out.beginStructure();
    out << filter.label << filter.rules;
    out.endStructure();
    return out;
}
const QDBusArgument &operator>>(const QDBusArgument &in, PortalFilter &filter)
{
    in.beginStructure();
    in >> filter.label >> filter.rules;
    in.endStructure();
    return in;
}

// Hears the one Response of a portal request, then goes.
class PortalRequest : public QObject
{
    Q_OBJECT

public:
    using Done = DesktopShare::ChooserDone;

    // `done` is held until finish() calls it; `parent` is the DesktopShare, so the request is
    // destroyed with it and the callback cannot run afterwards.
    PortalRequest(QDBusConnection bus, Done done, QObject *parent)
        : QObject(parent)
        , m_bus(std::move(bus))
        , m_done(std::move(done))
    { }

    // A portal that goes away (it crashed, the session's services were restarted) never answers:
    // the request ends there instead of waiting for ever.
    void watchPortal()
    {
        // The watcher is a child of the request, so it goes away when the request is deleted.
        auto *watcher = new QDBusServiceWatcher(
            portalService, m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
            qCInfo(lcPlatform) << "the portal left the bus before it answered";
            finish(DesktopShare::ChooserAnswer::Failed);
        });
    }

    // Listens at `path` (the handle the portal will use) before the call is made, so that an
    // answer that comes at once is not missed.
    bool listen(const QString &path)
    {
        // Listening again on the current path keeps the single existing connection instead of
        // adding a second one.
        if (path == m_path)
            return true;
        // The old path's connection is dropped first; otherwise a Response on either path would
        // reach response().
        if (!m_path.isEmpty())
            m_bus.disconnect(portalService, m_path, QStringLiteral("org.freedesktop.portal.Request"),
                QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
        m_path = path;
        // The result says whether the bus accepted the match; the SLOT string has to name
        // response() exactly, or nothing is connected.
        return m_bus.connect(portalService, m_path, QStringLiteral("org.freedesktop.portal.Request"),
            QStringLiteral("Response"), this, SLOT(response(uint, QVariantMap)));
    }

    void finish(DesktopShare::ChooserAnswer answer, const QString &path = {})
    {
        // Response, an error reply and the portal's unregistration can all arrive, even after
        // deleteLater(), because deletion waits for the event loop; only the first call counts.
        if (m_finished)
            return;
        m_finished = true;
        listen(QString()); // stops listening
        // The callback runs synchronously here, before the request is deleted.
        m_done(answer, path);
        deleteLater();
    }

public slots:
    // Connected by name through the SLOT string in listen(), so renaming this or changing its
    // parameters breaks the connection without a compile error.
    void response(uint code, const QVariantMap &results)
    {
        // 0 chosen, 1 cancelled by the user, 2 anything else.
        if (code == 1) {
            finish(DesktopShare::ChooserAnswer::Cancelled);
            return;
        }
        // Only the first URI is used; the choosers ask for a single file. With code 0 and no URIs,
        // the URL is empty and the answer is Failed.
        const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
        const QUrl url = uris.isEmpty() ? QUrl() : QUrl(uris.first());
        // A URL that is not a local file cannot be handed on as a path, so it counts as a failure
        // just like code 2.
        if (code != 0 || !url.isLocalFile()) {
            qCInfo(lcPlatform) << "the portal's file dialog answered" << code << uris;
            finish(DesktopShare::ChooserAnswer::Failed);
            return;
        }
        finish(DesktopShare::ChooserAnswer::Chosen, url.toLocalFile());
    }

private:
    QDBusConnection m_bus;
    Done m_done;
    // The answer path listened on right now; empty before the first listen().
    QString m_path;
    // Set by the first finish(); later calls return at once.
    bool m_finished = false;
};

} // namespace

DesktopShare::DesktopShare(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    // A function-local static initialises once per process, even with several DesktopShare
    // objects; the types must be registered before a filter list can be put into a QVariant for
    // the call.
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalFilterRule>();
        qDBusRegisterMetaType<QList<PortalFilterRule>>();
        qDBusRegisterMetaType<PortalFilter>();
        qDBusRegisterMetaType<QList<PortalFilter>>();
        return true;
    }();
    Q_UNUSED(registered);
}

bool DesktopShare::open(const QUrl &url)
{
    // A local file goes to xdg-open as a plain path; any other URL goes as its full string.
    return launch(QStringLiteral("xdg-open"), { url.isLocalFile() ? url.toLocalFile() : url.toString() });
}

bool DesktopShare::canEmail()
{
    // Static and bus-free: only checks PATH, so a true answer does not promise that email() will
    // succeed.
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty();
}

bool DesktopShare::email(const QString &path)
{
    // xdg-email is given the attachment through --attach; no recipient or subject is set.
    return launch(QStringLiteral("xdg-email"), { QStringLiteral("--attach"), path });
}

void DesktopShare::showInFolder(const QString &path, const std::function<void(bool)> &done)
{
    // The file's parent folder, used when there is no file manager to select the file itself.
    const QString folder = QFileInfo(path).absolutePath();
    const auto openFolder = [this, folder, done] { done(open(QUrl::fromLocalFile(folder))); };
    // Without a bus connection the fallback is queued, so `done` always runs after showInFolder()
    // returns, as it does on the D-Bus path.
    if (!m_bus.isConnected()) {
        QMetaObject::invokeMethod(this, openFolder, Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URIs and a startup id, which is left empty here.
    call << QStringList { QUrl::fromLocalFile(path).toString() } << QString();
    // The watcher is a child of this object, so if the DesktopShare is destroyed first, the
    // watcher and its callback go with it.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(
        watcher, &QDBusPendingCallWatcher::finished, this, [openFolder, done](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            // Any error, whether no such service or a refused call, falls back to opening the
            // folder; `done` gets the result of xdg-open.
            if (!w->isError()) {
                done(true);
                return;
            }
            qCInfo(lcPlatform) << "no file manager on the bus:" << w->error().message();
            openFolder();
        });
}

void DesktopShare::chooseSaveLocation(
    const QString &title, const QString &suggestedName, const QString &parentWindow, const ChooserDone &done)
{
    // The portal pre-fills the name field from the current_name option.
    askPortal(QStringLiteral("SaveFile"), title, { { QStringLiteral("current_name"), suggestedName } },
        parentWindow, done);
}

void DesktopShare::chooseOpenFile(const QString &title, const QList<FileFilter> &filters,
    const QString &parentWindow, const ChooserDone &done)
{
    // Each FileFilter becomes a portal filter whose rules are all globs (kind 0), in the order
    // given.
    QList<PortalFilter> portalFilters;
    for (const FileFilter &filter : filters) {
        PortalFilter entry { filter.label, {} };
        for (const QString &glob : filter.globs)
            entry.rules.append({ 0, glob });
        portalFilters.append(entry);
    }
    // multiple=false limits the answer to one URI, which response() relies on.
    QVariantMap options { { QStringLiteral("multiple"), false } };
    if (!portalFilters.isEmpty()) {
        options.insert(QStringLiteral("filters"), QVariant::fromValue(portalFilters));
        // The portal's current_filter has to be one of the offered filters, so the first one is
        // sent again as a whole.
        options.insert(QStringLiteral("current_filter"), QVariant::fromValue(portalFilters.first()));
    }
    askPortal(QStringLiteral("OpenFile"), title, options, parentWindow, done);
}

void DesktopShare::askPortal(const QString &method, const QString &title, QVariantMap options,
    const QString &parentWindow, const ChooserDone &done)
{
    // Parented to this object: destroying the DesktopShare deletes any pending request, so `done`
    // is never called afterwards.
    auto *request = new PortalRequest(m_bus, done, this);
    // Unavailable is delivered queued, so that the caller sees `done` only after askPortal() has
    // returned, in every case.
    if (!m_bus.isConnected()) {
        QMetaObject::invokeMethod(
            request, [request] { request->finish(ChooserAnswer::Unavailable); }, Qt::QueuedConnection);
        return;
    }
    // The portal answers on a path made of our unique name and a token of ours.
    const QString token = QStringLiteral("tivanel%1").arg(QRandomGenerator::global()->generate());
    // The unique name without its leading colon and with dots turned to underscores: ":1.42"
    // becomes "1_42", giving ".../request/1_42/tivanel123456".
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    // Listening starts before the call goes out; a Response sent right after the reply would
    // otherwise be lost.
    request->listen(portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);
    // Watching starts before the call as well, so a portal that exits at any point after this ends
    // the request.
    request->watchPortal();

    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.portal.FileChooser"), method);
    // handle_token is what lets the portal build the same answer path that was predicted above.
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("modal"), true);
    // FileChooser takes the parent window, the title and the options, in that order.
    call << parentWindow << title << options;
    // The watcher belongs to the request, so it is deleted with the request whichever way the
    // request ends.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, request, [request](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (w->isError()) {
            const QString name = w->error().name();
            qCInfo(lcPlatform) << "no file dialog from the portal:" << w->error().message();
            // These errors mean there is no portal or no FileChooser to ask, which the caller
            // treats as "use our own dialog"; any other error means the portal itself refused.
            const bool absent = name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
                || name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
                || name == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")
                || name == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface")
                || name == QLatin1String("org.freedesktop.DBus.Error.UnknownObject")
                || name == QLatin1String("org.freedesktop.DBus.Error.Disconnected");
            request->finish(absent ? ChooserAnswer::Unavailable : ChooserAnswer::Failed);
            return;
        }
        // An older portal may pick another path for its answer.
        const QDBusObjectPath handle = w->reply().arguments().value(0).value<QDBusObjectPath>();
        if (!handle.path().isEmpty())
            request->listen(handle.path());
    });
}

// Any failure logs the technical reason and returns false, with the user-facing sentence in
// `error` when one is given.
bool copyFile(const QString &source, const QString &target, QString *error)
{
    // Read whole first: a read that fails half way must not replace what is at the target.
    QFile in(source);
    QByteArray contents;
    bool read = in.open(QIODevice::ReadOnly);
    if (read) {
        contents = in.readAll();
        // readAll() returns what it got even when reading breaks off, so the device's error is
        // checked as well.
        read = in.error() == QFileDevice::NoError;
    }
    if (!read) {
        qCInfo(lcPlatform) << "nothing to copy:" << in.errorString();
        if (error)
            *error = QCoreApplication::translate("DesktopShare", "The file to copy is gone.");
        return false;
    }
    QString why;
    // Nothing is written unless the whole source was read; AtomicFile decides what happens at the
    // target when writing fails.
    if (AtomicFile::write(target, contents, &why))
        return true;
    qCInfo(lcPlatform) << "copy not written:" << why;
    if (error)
        *error = QCoreApplication::translate("DesktopShare", "Couldn't save the copy there.");
    return false;
}

#include "desktopshare.moc"
