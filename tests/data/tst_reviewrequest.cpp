/*
 * Checks requestReviewIfNeeded, which returns true and records the version text under
 * lastReviewVersion when that key does not already hold the same text, and returns false
 * otherwise. Most runs use an in-memory suite. The last run reopens the standard SQLite store to
 * show that the record outlives the suite that wrote it. Without a version argument the build's
 * TIVANEL_VERSION is used, and an empty version is recorded as 0.0.
 */
#include "data/reviewrequest.h"
#include "platform/keyvaluesuite.h"
#include "platform/paths.h"

#include <QTest>

class TestReviewRequest : public QObject
{
    Q_OBJECT

private slots:
    void oncePerVersion()
    {
        InMemoryKeyValueSuite defaults;
        QVERIFY(requestReviewIfNeeded(defaults, QStringLiteral("1.0.0")));
        QCOMPARE(defaults.text(QStringLiteral("lastReviewVersion")),
            std::optional<QString>(QStringLiteral("1.0.0")));
        // The same version is now on record, so the second request declines.
        QVERIFY(!requestReviewIfNeeded(defaults, QStringLiteral("1.0.0")));
        // An update to a new version string asks once more.
        QVERIFY(requestReviewIfNeeded(defaults, QStringLiteral("1.1.0")));
        QVERIFY(!requestReviewIfNeeded(defaults, QStringLiteral("1.1.0")));
    }

    void recordedVersionWritesNothing()
    {
        InMemoryKeyValueSuite defaults;
        defaults.setText(QStringLiteral("lastReviewVersion"), QStringLiteral("2.0"));
        defaults.setFailWrites(true); // any write would now be refused and show up as a failure below
        QVERIFY(!requestReviewIfNeeded(defaults, QStringLiteral("2.0")));
        QCOMPARE(defaults.text(QStringLiteral("lastReviewVersion")),
            std::optional<QString>(QStringLiteral("2.0")));
    }

    void defaultsToTheAppVersion()
    {
        InMemoryKeyValueSuite defaults;
        QVERIFY(requestReviewIfNeeded(defaults));
        QCOMPARE(defaults.text(QStringLiteral("lastReviewVersion")),
            std::optional<QString>(QStringLiteral(TIVANEL_VERSION)));
        // Pins the build version to the value this test expects, which ties the default-argument
        // check above to 1.0.0.
        QCOMPARE(QStringLiteral(TIVANEL_VERSION), QStringLiteral("1.0.0"));
    }

    void missingVersionCountsAsZero()
    {
        InMemoryKeyValueSuite defaults;
        // An empty QString is written as 0.0, not as empty text. The second empty request matches
        // that record and returns false.
        QVERIFY(requestReviewIfNeeded(defaults, QString()));
        QCOMPARE(defaults.text(QStringLiteral("lastReviewVersion")),
            std::optional<QString>(QStringLiteral("0.0")));
        QVERIFY(!requestReviewIfNeeded(defaults, QString()));
    }

    void foreignStoredValue()
    {
        // A number under the key is not a version text: the request goes ahead and replaces it.
        InMemoryKeyValueSuite defaults;
        defaults.setNumber(QStringLiteral("lastReviewVersion"), 1.0);
        // A stored number 1.0 does not match the text 1.0, so the request returns true and
        // overwrites the number with text.
        QVERIFY(requestReviewIfNeeded(defaults, QStringLiteral("1.0")));
        QCOMPARE(defaults.text(QStringLiteral("lastReviewVersion")),
            std::optional<QString>(QStringLiteral("1.0")));
    }

    void persistsAcrossLaunches()
    {
        {
            // The block destroys the first suite before the reopen, so the answer below comes from
            // a fresh open of the standard store, as on a later launch.
            auto defaults = SqliteKeyValueSuite::openStandard();
            QVERIFY(defaults);
            QVERIFY(requestReviewIfNeeded(*defaults, QStringLiteral("3.1")));
        }
        auto defaults = SqliteKeyValueSuite::openStandard();
        QVERIFY(defaults);
        QVERIFY(!requestReviewIfNeeded(*defaults, QStringLiteral("3.1")));
    }
};

QTEST_GUILESS_MAIN(TestReviewRequest)
#include "tst_reviewrequest.moc"
