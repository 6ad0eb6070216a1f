// The floor the reminders agent is measured against: a Qt Core program that connects to the
// session bus, takes a name and waits, doing nothing else.
#include <QCoreApplication>
#include <QDBusConnection>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!QDBusConnection::sessionBus().registerService(QStringLiteral("com.vorn.Tivanel.Bare")))
        return 1;
    return app.exec();
}
