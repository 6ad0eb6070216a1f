// A termination signal ends the event loop in order, running what is connected to aboutToQuit.
#include "platform/quitonsignal.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <csignal>

class TestQuitOnSignal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { quitOnTerminationSignals(*QCoreApplication::instance()); }

    void signalQuitsTheLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM, a logout") << SIGTERM;
        QTest::newRow("SIGINT, Ctrl+C") << SIGINT;
        QTest::newRow("SIGHUP, the terminal closed") << SIGHUP;
    }
    void signalQuitsTheLoop()
    {
        QFETCH(int, signal);
        int quitHandlers = 0;
        const auto connection = connect(
            QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [&] { ++quitHandlers; });
        QTimer::singleShot(0, [signal] { std::raise(signal); });
        // The test would hang here, and time out, if the signal did not end the loop.
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(quitHandlers, 1);
        disconnect(connection);
    }
};

QTEST_GUILESS_MAIN(TestQuitOnSignal)
#include "tst_quitonsignal.moc"
