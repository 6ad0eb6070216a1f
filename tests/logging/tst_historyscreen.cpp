// The History tab as drawn in the main tabs, on a fixed clock: its measures, and with
// TIVANEL_SCREENS_DIR set, every state written there as a PNG to look at, light and dark: the
// readings, a row mid-swipe, a pinned day header, filtered to nothing, and no readings at all.

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "logging/historymodel.h"
#include "readings.h"
#include "screenfixture.h"

#include <QTest>

class TestHistoryScreen : public QObject
{
    Q_OBJECT

private:
    ScreenFixture m_f;
    QQuickItem *m_main = nullptr;

    [[nodiscard]] QQuickItem *history() const { return m_main->property("tabContent").value<QQuickItem *>(); }
    [[nodiscard]] QQuickItem *item(const char *name) const
    {
        return findItem(history(), QLatin1String(name));
    }
    [[nodiscard]] HistoryModel *model() const { return history()->property("model").value<HistoryModel *>(); }
    [[nodiscard]] QQuickItem *list() const { return item("historyList"); }

    void showHistory()
    {
        m_main->property("controller").value<QObject *>()->setProperty("tab", 1);
        QVERIFY(QTest::qWaitFor([&] { return history() && item("historyHeader"); }));
        QVERIFY(m_f.settle());
    }

private slots:
    void initTestCase()
    {
        ScreenFixture::setUpQuick();
        m_main = m_f.showMainTabs();
        QVERIFY2(m_main, qPrintable(m_f.error));
        showHistory();
    }

    void cleanupTestCase() { m_f.tearDown(m_main); }

    // Order matters: first no readings, then a few days of them.
    void noReadings()
    {
        QVERIFY(item("historyEmpty")->isVisible());
        QVERIFY(!list()->isVisible());
        QCOMPARE(
            item("historyEmpty")->property("message").toString(), "Your logged readings will appear here.");
        QVERIFY(!findItem(item("historyEmpty"), QStringLiteral("emptyStateButton"))->isVisible());
        // The header stays, 16 in from the sides and the top.
        QVERIFY(item("searchField")->isVisible());
        const QRectF header = rectIn(item("historyHeader"), history());
        QCOMPARE(header.left(), 16.0);
        QCOMPARE(header.top(), 16.0);
        QCOMPARE(header.right(), history()->width() - 16);
        QVERIFY(findItem(item("searchField"), QStringLiteral("placeholder"))->isVisible());
        // The chips keep the header's inset (their strip stops a focus ring's width outside it,
        // never at the window's edges), 12 points under the search field and over the body.
        const QRectF search = rectIn(item("searchBox"), history());
        const QRectF chip = rectIn(item("chip0"), history());
        const QRectF strip = rectIn(item("chipStrip"), history());
        QCOMPARE(chip.left(), 16.0);
        QCOMPARE(strip.left(), 11.0);
        QCOMPARE(strip.right(), history()->width() - 11);
        QCOMPARE(chip.top() - search.bottom(), 12.0);
        const QRectF body = rectIn(item("historyBody"), history());
        QCOMPARE(body.top() - chip.bottom(), 12.0);
        // The empty state is centred in the whole body.
        QCOMPARE(rectIn(item("historyEmpty"), history()), body);
        m_f.shootBoth(QStringLiteral("history-empty"));
    }

    void withReadings()
    {
        const QDateTime now = m_f.services.calendar.now();
        QList<GlucoseReading> readings;
        const double values[] = { 96, 184, 131, 63, 142, 118, 201, 105, 88, 157, 124, 139, 176, 92, 110 };
        const MealContext meals[] = { MealContext::beforeMeal, MealContext::afterMeal, MealContext::fasting };
        for (int i = 0; i < 15; ++i) {
            GlucoseReading r = makeReading(values[i], now.addSecs(-qint64(i) * 4 * 3600 - 900));
            if (i % 2 == 0)
                r.setMealContext(meals[i % 3]);
            readings.append(r);
        }
        QVERIFY(m_f.services.readings.insert(readings));
        QVERIFY(m_f.settle());
        QVERIFY(list()->isVisible());
        QVERIFY(!item("historyEmpty")->isVisible());
        QCOMPARE(model()->sections().size(), 3);
        QCOMPARE(item("sectionTitle")->property("text").toString(), "March 12, 2024");
        QCOMPARE(item("sectionSummary")->property("text").toString(),
            model()->summary(model()->sections().first()));
        m_f.shootBoth(QStringLiteral("history"));
    }

    void rowMidSwipe()
    {
        QQuickItem *row = qobject_cast<QQuickItem *>(
            list()->property("contentItem").value<QQuickItem *>()->childItems().value(1));
        QVERIFY(
            QMetaObject::invokeMethod(list(), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, 1)));
        QVERIFY(row);
        row->setProperty("revealed", true);
        QVERIFY(findItem(row, QStringLiteral("deleteAction"))->isVisible());
        m_f.shootBoth(QStringLiteral("history-swipe"));
        row->setProperty("revealed", false);
    }

    void pinnedHeader()
    {
        // Part way into the second day: its header holds the top while its rows pass under it.
        const int first = model()->sections().at(1).first;
        QVERIFY(
            QMetaObject::invokeMethod(list(), "positionViewAtIndex", Q_ARG(int, first + 1), Q_ARG(int, 0)));
        list()->setProperty("contentY", list()->property("contentY").toReal() + 30);
        QVERIFY(m_f.settle());
        bool pinned = false;
        const QString secondTitle = model()->sections().at(1).title;
        for (QQuickItem *child : list()->property("contentItem").value<QQuickItem *>()->childItems()) {
            if (child->objectName() != QLatin1String("sectionHeader") || !child->isVisible())
                continue;
            const QRectF r = rectIn(child, list());
            if (qAbs(r.top()) < 0.5
                && findItem(child, QStringLiteral("sectionTitle"))->property("text") == secondTitle)
                pinned = true;
        }
        QVERIFY(pinned);
        m_f.shootBoth(QStringLiteral("history-pinned"));
        list()->setProperty("contentY", 0);
    }

    void filteredToNothing()
    {
        model()->setSearch(QStringLiteral("zzz"));
        QVERIFY(m_f.settle());
        QVERIFY(item("historyEmpty")->isVisible());
        QCOMPARE(item("historyEmpty")->property("message").toString(), "No readings match these filters.");
        QVERIFY(findItem(item("historyEmpty"), QStringLiteral("emptyStateButton"))->isVisible());
        QCOMPARE(item("searchField")->property("text").toString(), "zzz");
        m_f.shootBoth(QStringLiteral("history-nomatch"));
        model()->clearFilters();
        QCOMPARE(item("searchField")->property("text").toString(), QString());
    }
};

QTEST_MAIN(TestHistoryScreen)

#include "tst_historyscreen.moc"
