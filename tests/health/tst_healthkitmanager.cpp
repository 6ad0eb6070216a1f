/*
 * Tests HealthKitManager against two fake stores, UnavailableHealthStore and RecordingHealthStore.
 * RecordingHealthStore has flags for availability, the authorization answer, whether saves are
 * accepted and whether answers arrive at once or later. It also records authorization requests and
 * every sample attempted or saved. Callbacks carry the results of requestAuthorization and
 * saveReading. Deferred answers are awaited with the QTRY_ macros, which run the event loop until
 * the condition holds or time runs out.
 */
#include "data/glucose.h"
#include "health/healthkitmanager.h"
#include "readings.h"
#include "recordinghealthstore.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

class TestHealthKitManager : public QObject
{
    Q_OBJECT

private slots:
    void linuxHasNoHealthData()
    {
        UnavailableHealthStore store;
        HealthKitManager manager(store);
        // With no health data, authorization answers false at once, and a save reports Unavailable
        // through its callback before saveReading returns.
        QVERIFY(!manager.isAvailable());
        std::optional<bool> granted;
        manager.requestAuthorization([&](bool g) { granted = g; });
        QCOMPARE(granted, std::optional<bool>(false));
        QVERIFY(!manager.isAuthorized());
        std::optional<HealthKitManager::SaveResult> result;
        manager.saveReading(makeReading(120, QDateTime::currentDateTimeUtc()), [&](auto r) { result = r; });
        QCOMPARE(result, std::optional(HealthKitManager::SaveResult::Unavailable));
    }

    void unavailableStoreIsNeverAsked()
    {
        RecordingHealthStore store;
        store.available = false;
        HealthKitManager manager(store);
        std::optional<bool> granted;
        manager.requestAuthorization([&](bool g) { granted = g; });
        QCOMPARE(granted, std::optional<bool>(false));
        // The manager checks availability itself: the store's request counter stays at zero, and
        // no sample is attempted even when saveReading is given no callback.
        QCOMPARE(store.authorizationRequests, 0);
        manager.saveReading(makeReading(120, QDateTime::currentDateTimeUtc()));
        QVERIFY(store.attempted.isEmpty());
    }

    void authorization_data()
    {
        QTest::addColumn<bool>("grant");
        QTest::addColumn<bool>("deferred");
        QTest::newRow("granted at once") << true << false;
        QTest::newRow("granted later") << true << true;
        QTest::newRow("failed at once") << false << false;
        QTest::newRow("failed later") << false << true;
    }
    void authorization()
    {
        QFETCH(bool, grant);
        QFETCH(bool, deferred);
        RecordingHealthStore store;
        store.grantAuthorization = grant;
        store.deferred = deferred;
        HealthKitManager manager(store);
        QSignalSpy changed(&manager, &HealthKitManager::isAuthorizedChanged);
        std::optional<bool> granted;
        manager.requestAuthorization([&](bool g) { granted = g; });
        QCOMPARE(granted.has_value(), !deferred); // never blocks waiting for the answer
        QTRY_VERIFY(granted.has_value());
        QCOMPARE(*granted, grant);
        QCOMPARE(store.authorizationRequests, 1);
        QCOMPARE(manager.isAuthorized(), grant);
        // isAuthorizedChanged fires only when authorization is granted. A refusal leaves
        // isAuthorized false and sends no signal.
        QCOMPARE(changed.size(), grant ? 1 : 0);
    }

    // The sample carries the stored mg/dL value unrounded and the reading's own date, not the time
    // of saving; a refusal comes back as Failed and nothing is kept.
    void savedSample_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("deferred");
        QTest::newRow("saved") << true << false;
        QTest::newRow("saved later") << true << true;
        QTest::newRow("refused") << false << false;
        QTest::newRow("refused later") << false << true;
    }
    void savedSample()
    {
        QFETCH(bool, accept);
        QFETCH(bool, deferred);
        RecordingHealthStore store;
        store.acceptSaves = accept;
        store.deferred = deferred;
        HealthKitManager manager(store);
        // 6.1 mmol/L becomes 109.91102 mg/dL, and that value is compared without rounding to whole
        // mg/dL.
        const double mgdl = toMgdl(GlucoseUnit::mmolL, 6.1);
        // A fixed time in a named zone: a matching sample date shows that the reading's own time
        // was passed through, not the time of saving.
        const QDateTime takenAt(QDate(2024, 8, 5), QTime(15, 7), QTimeZone("America/New_York"));
        std::optional<HealthKitManager::SaveResult> result;
        manager.saveReading(makeReading(mgdl, takenAt), [&](auto r) { result = r; });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(
            *result, accept ? HealthKitManager::SaveResult::Saved : HealthKitManager::SaveResult::Failed);
        // A refused save is still attempted exactly once, but it is not kept in saved.
        QCOMPARE(store.attempted.size(), 1);
        const HealthSample &sample = store.attempted.first();
        QCOMPARE(sample.valueMgdl, 109.91102);
        QCOMPARE(sample.start, takenAt);
        QCOMPARE(sample.end, takenAt);
        QCOMPARE(store.saved.size(), accept ? 1 : 0);
    }

    void answerAfterManagerIsGone()
    {
        RecordingHealthStore store;
        store.deferred = true;
        std::optional<bool> granted;
        {
            HealthKitManager manager(store);
            // The manager is destroyed before the deferred answer arrives. The callback must still
            // run, and the fake store grants by default.
            manager.requestAuthorization([&](bool g) { granted = g; });
        }
        QTRY_VERIFY(granted.has_value());
        QVERIFY(*granted);
    }

    void overlappingSavesAreIndependent()
    {
        RecordingHealthStore store;
        store.deferred = true;
        HealthKitManager manager(store);
        int done = 0;
        const QDateTime t = QDateTime::currentDateTimeUtc();
        manager.saveReading(makeReading(100, t), [&](auto) { ++done; });
        manager.saveReading(makeReading(200, t.addSecs(1)), [&](auto) { ++done; });
        // Two deferred saves in flight at the same time each call their own callback, and both
        // samples are kept in the order they were issued.
        QTRY_COMPARE(done, 2);
        QCOMPARE(store.saved.size(), 2);
        QCOMPARE(store.saved[1].valueMgdl, 200.0);
    }
};

QTEST_GUILESS_MAIN(TestHealthKitManager)
#include "tst_healthkitmanager.moc"
