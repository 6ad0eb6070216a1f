#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "fixedcalendar.h"
#include "platform/calendarservice.h"
#include "platform/keyvaluesuite.h"
#include "platform/paths.h"
#include "readings.h"
#include "recordingwidgetreloader.h"
#include "widgetbridge/snapshotwriter.h"
#include "widgetbridge/tivanelsnapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

const QString key = QString::fromLatin1(TivanelSnapshot::storageKey);

// A suite in memory that keeps every payload offered to it, in order, and can hold a write
// half-way (so that the test knows the writer is busy) or refuse chosen writes.
class ProbeSuite final : public KeyValueSuite
{
public:
    [[nodiscard]] QVariant value(const QString &k) const override
    {
        const std::lock_guard lock(m_mutex);
        return m_values.value(k);
    }
    bool setText(const QString &k, const QString &text) override { return setValue(k, text); }
    bool setNumber(const QString &k, double number) override { return setValue(k, number); }
    bool setBool(const QString &k, bool v) override { return setValue(k, v); }
    bool setData(const QString &k, const QByteArray &data) override
    {
        std::unique_lock lock(m_mutex);
        const qsizetype index = m_attempts.size();
        m_attempts.append(data);
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return !m_holding; });
        if (m_refused.contains(index))
            return false;
        m_values.insert(k, data);
        return true;
    }
    bool remove(const QString &k) override
    {
        const std::lock_guard lock(m_mutex);
        m_values.remove(k);
        return true;
    }

    // Writes that arrive from now on wait inside setData until release().
    void hold()
    {
        const std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    void release()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_holding = false;
        }
        m_changed.notify_all();
    }
    // The write with this index (0 for the first) is refused; the old value stays.
    void refuse(qsizetype index)
    {
        const std::lock_guard lock(m_mutex);
        m_refused.insert(index);
    }
    void waitForAttempts(qsizetype count)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_attempts.size() >= count; });
    }
    [[nodiscard]] QList<QByteArray> attempts() const
    {
        const std::lock_guard lock(m_mutex);
        return m_attempts;
    }

private:
    bool setValue(const QString &k, const QVariant &v)
    {
        const std::lock_guard lock(m_mutex);
        m_values.insert(k, v);
        return true;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QVariantHash m_values;
    QList<QByteArray> m_attempts;
    QSet<qsizetype> m_refused;
    bool m_holding = false;
};

// A snapshot told apart by its count of today's readings, with as many recent points (up to 14),
// so that a value cut short or mixed from two writes cannot pass for a whole one.
TivanelSnapshot numbered(int n)
{
    TivanelSnapshot s;
    s.readingsToday = n;
    s.latestMgdl = 100 + n;
    s.latestDate = QDateTime(QDate(2024, 8, 10), QTime(9, 0), QTimeZone::utc()).addSecs(n);
    for (int i = 0; i < n % 15; ++i)
        s.recent.append({ s.latestDate->addSecs(-60 * (n % 15 - i)), double(80 + i) });
    return s;
}

// The number of a stored payload; -1 when it is not a whole snapshot as numbered() makes them.
int numberOf(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(json, &error).object();
    if (error.error != QJsonParseError::NoError || !o.contains(QStringLiteral("readingsToday")))
        return -1;
    const int n = o.value(QStringLiteral("readingsToday")).toInt(-1);
    if (n < 0 || o.value(QStringLiteral("latestMgdl")).toDouble() != 100 + n
        || o.value(QStringLiteral("recent")).toArray().size() != n % 15)
        return -1;
    return n;
}

QList<int> numbersOf(const QList<QByteArray> &payloads)
{
    QList<int> out;
    for (const QByteArray &p : payloads)
        out.append(numberOf(p));
    return out;
}

int storedNumber(const KeyValueSuite &suite)
{
    const auto data = suite.data(key);
    return data ? numberOf(*data) : -1;
}

} // namespace

class TestSnapshotWriter : public QObject
{
    Q_OBJECT

private slots:
    // While one write is under way, every request that comes in merges into one, and that one is
    // the newest.
    void newestStateWinsWhenRequestsQueueUp_data()
    {
        QTest::addColumn<int>("queued");
        QTest::newRow("one behind the write") << 1;
        QTest::newRow("three behind the write") << 3;
        QTest::newRow("a burst of fifty") << 50;
    }
    void newestStateWinsWhenRequestsQueueUp()
    {
        QFETCH(int, queued);
        ProbeSuite suite;
        RecordingWidgetReloader reloader;
        SnapshotWriter writer(&suite, reloader);

        suite.hold();
        writer.submit(numbered(1));
        suite.waitForAttempts(1); // the writer is now inside the first write
        for (int n = 2; n <= queued + 1; ++n)
            writer.submit(numbered(n));
        suite.release();
        writer.flush();

        QCOMPARE(numbersOf(suite.attempts()), (QList<int> { 1, queued + 1 }));
        QCOMPARE(storedNumber(suite), queued + 1);
        QCOMPARE(reloader.reloads, 2); // one per write, after it
    }

    void flushWritesEverythingPending()
    {
        ProbeSuite suite;
        RecordingWidgetReloader reloader;
        SnapshotWriter writer(&suite, reloader);
        writer.flush(); // nothing submitted: returns at once
        QCOMPARE(reloader.reloads, 0);

        // flush() waits for a write that is held up, and for the one queued behind it.
        suite.hold();
        writer.submit(numbered(1));
        suite.waitForAttempts(1);
        writer.submit(numbered(2));
        std::thread releaser([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            suite.release();
        });
        writer.flush();
        QCOMPARE(numbersOf(suite.attempts()), (QList<int> { 1, 2 }));
        QCOMPARE(storedNumber(suite), 2);
        QCOMPARE(reloader.reloads, 2);
        releaser.join();

        // Requests given back to back without waiting: the last one is stored, and stored last.
        for (int n = 3; n <= 40; ++n)
            writer.submit(numbered(n));
        writer.flush();
        QCOMPARE(storedNumber(suite), 40);
        QCOMPARE(numbersOf(suite.attempts()).constLast(), 40);
        const QList<int> written = numbersOf(suite.attempts());
        QVERIFY(std::is_sorted(written.begin(), written.end()));
        QCOMPARE(reloader.reloads, written.size());
    }

    // Going away (as at quit) writes what is still waiting first.
    void destructionWritesWhatIsPending()
    {
        ProbeSuite suite;
        RecordingWidgetReloader reloader;
        std::thread releaser;
        {
            SnapshotWriter writer(&suite, reloader);
            suite.hold();
            writer.submit(numbered(1));
            suite.waitForAttempts(1);
            writer.submit(numbered(2));
            // The writer goes while it is still inside the first write, with the second waiting.
            releaser = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                suite.release();
            });
        }
        releaser.join();
        QCOMPARE(numbersOf(suite.attempts()), (QList<int> { 1, 2 }));
        QCOMPARE(storedNumber(suite), 2);
        QCOMPARE(reloader.reloads, 2);
    }

    // A write that fails keeps the old value, still sends the reload, and leaves the writer ready
    // for the next request, whether that came in during the failed write or after it.
    void failedWriteDoesNotLoseTheNext_data()
    {
        QTest::addColumn<bool>("queuedDuringFailure");
        QTest::newRow("next queued during the failed write") << true;
        QTest::newRow("next after the failed write") << false;
    }
    void failedWriteDoesNotLoseTheNext()
    {
        QFETCH(bool, queuedDuringFailure);
        ProbeSuite suite;
        suite.setData(key, numbered(7).toJson()); // attempt 0: the previous value
        suite.refuse(1);
        RecordingWidgetReloader reloader;
        SnapshotWriter writer(&suite, reloader);

        if (queuedDuringFailure) {
            suite.hold();
            writer.submit(numbered(1));
            suite.waitForAttempts(2);
            writer.submit(numbered(2));
            suite.release();
        } else {
            writer.submit(numbered(1));
            writer.flush();
            QCOMPARE(storedNumber(suite), 7); // refused: the previous snapshot stays
            QCOMPARE(reloader.reloads, 1);
            writer.submit(numbered(2));
        }
        writer.flush();
        QCOMPARE(numbersOf(suite.attempts()), (QList<int> { 7, 1, 2 }));
        QCOMPARE(storedNumber(suite), 2);
        QCOMPARE(reloader.reloads, 2);
    }

    void unencodableOrUnstorableStillReloads()
    {
        // A snapshot with no JSON form stores nothing; the one after it is stored.
        InMemoryKeyValueSuite suite;
        RecordingWidgetReloader reloader;
        {
            SnapshotWriter writer(&suite, reloader);
            TivanelSnapshot broken = numbered(1);
            broken.targetLow = qQNaN();
            writer.submit(broken);
            writer.flush();
            QVERIFY(!suite.data(key));
            QCOMPARE(reloader.reloads, 1);
            writer.submit(numbered(2));
            writer.flush();
            QCOMPARE(storedNumber(suite), 2);
            QCOMPARE(reloader.reloads, 2);
        }

        // No suite at all: the widget is still told to reload.
        RecordingWidgetReloader alone;
        SnapshotWriter writer(nullptr, alone);
        writer.submit(numbered(3));
        writer.flush();
        QCOMPARE(alone.reloads, 1);
    }

    // The widget's side: its own read-only connection to the suite file, reading while the app's
    // writer replaces the value again and again, sees only whole snapshots, never an older one
    // after a newer, and in the end the last one submitted.
    void anotherConnectionSeesWholeValues()
    {
        const QString path = Paths::suitePath(QString::fromLatin1(Paths::appGroupSuiteName));
        auto suite = SqliteKeyValueSuite::open(path);
        QVERIFY(suite);
        auto reader = SqliteKeyValueSuite::openReadOnly(path);
        QVERIFY(reader);
        RecordingWidgetReloader reloader;
        SnapshotWriter writer(suite.get(), reloader);

        constexpr int last = 300;
        int seen = -1;
        int reads = 0;
        for (int n = 0; n <= last; ++n) {
            writer.submit(numbered(n));
            for (int r = 0; r < 3; ++r, ++reads) {
                const QVariant v = reader->value(key);
                if (!v.isValid())
                    continue; // nothing stored yet
                QCOMPARE(v.typeId(), QMetaType::QByteArray);
                const int number = numberOf(v.toByteArray());
                QVERIFY2(number >= 0, v.toByteArray().constData());
                QVERIFY2(number >= seen, qPrintable(QStringLiteral("%1 after %2").arg(number).arg(seen)));
                seen = number;
            }
            // Now and then the writer catches up, so the reader sees the values move on.
            if (n % 25 == 0) {
                writer.flush();
                QCOMPARE(storedNumber(*reader), n);
            }
        }
        QVERIFY(reads > last);
    }

    // The settings and the moment are taken when the snapshot is asked for; the readings are read
    // on the writer's thread, from the store, with the change count they were read at.
    void refreshTakesSettingsWhenAskedAndReadsTheStore()
    {
        const QTimeZone newYork("America/New_York");
        const FixedCalendar calendar(QDateTime(QDate(2024, 8, 10), QTime(10, 0), newYork), newYork);
        auto store = ReadingStore::open(Paths::readingStorePath());
        QVERIFY(store);
        ReadingsModel model(*store);
        QVERIFY(model.insert(
            QList<GlucoseReading> { makeReading(142, QDateTime(QDate(2024, 8, 10), QTime(8, 0), newYork)),
                makeReading(60, QDateTime(QDate(2024, 8, 9), QTime(8, 0), newYork)) }));
        InMemoryKeyValueSuite defaults;
        AppSettings settings(defaults);
        settings.setUnit(GlucoseUnit::mmolL);
        ProbeSuite suite;
        RecordingWidgetReloader reloader;
        SnapshotWriter writer(&suite, reloader);

        suite.hold();
        refreshWidgetSnapshot(model, settings, calendar, writer);
        settings.setUnit(GlucoseUnit::mgdL); // changed after the snapshot was asked for
        suite.release();
        writer.flush();

        const QJsonObject json = QJsonDocument::fromJson(*suite.data(key)).object();
        QCOMPARE(json.value(QStringLiteral("useMmol")).toBool(), true);
        QCOMPARE(json.value(QStringLiteral("latestMgdl")).toDouble(), 142.0);
        QCOMPARE(json.value(QStringLiteral("readingsToday")).toInt(), 1);
        QCOMPARE(json.value(QStringLiteral("recent")).toArray().size(), 2);
        QCOMPARE(json.value(QStringLiteral("storeChanges")).toInteger(), *store->changeCount());
        QCOMPARE(json.value(QStringLiteral("computedAt")).toDouble(), snapshotSeconds(calendar.now()));
        QCOMPARE(reloader.reloads, 1);
    }
};

QTEST_GUILESS_MAIN(TestSnapshotWriter)
#include "tst_snapshotwriter.moc"
