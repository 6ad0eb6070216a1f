// The quick-log sheet and the home chart card as drawn: the measures that give them their look,
// checked on the real QML in light and dark. With TIVANEL_SCREENS_DIR set, every state is also
// written there as a PNG to look at.

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "data/readingstore.h"
#include "platform/sqlitedb.h"
#include "readings.h"
#include "screenfixture.h"

#include <QGuiApplication>
#include <QTest>

// Drives the real main-tabs QML through one window that every slot shares. initTestCase fills the
// store and shows the tabs once. Each slot opens a sheet through the controller, checks measures
// in sheet coordinates, and may write PNGs. cleanup then closes whatever sheet is left, so the
// next slot starts from the home screen.
class TestQuickLogScreens : public QObject
{
    Q_OBJECT

private:
    ScreenFixture m_f;
    // Root item returned by showMainTabs in initTestCase; every lookup starts from it, and it is
    // handed back to tearDown at the end.
    QQuickItem *m_main = nullptr;
    // Id of the 650 reading stored in initTestCase; the edit and delete slots open it by id, and
    // deleteFailureMessage checks that it still exists afterwards.
    QUuid m_unusualId;

    // Read fresh on each call from the root's "controller" property; gives null if that property
    // does not hold a QObject.
    QObject *controller() const { return m_main->property("controller").value<QObject *>(); }

    // The named host property holds a wrapper whose "content" is the sheet itself. The result is
    // null while the host is missing or its content is not built, which is how both opening and
    // closing are detected.
    QQuickItem *sheetOf(const char *host) const
    {
        auto *h = m_main->property(host).value<QQuickItem *>();
        return h ? h->property("content").value<QQuickItem *>() : nullptr;
    }

    // Waits for the sheet to be built and slid fully up, then for a frame with it.
    QQuickItem *waitForSheet(const char *host)
    {
        // Assigned inside the wait predicate so the last item seen is the one returned.
        QQuickItem *sheet = nullptr;
        const bool up = QTest::qWaitFor([&] {
            sheet = sheetOf(host);
            // The sheet's top is mapped into root coordinates; it counts as slid up once it is
            // within 12.5 of the root's top.
            return sheet && sheet->mapToItem(m_main, QPointF(0, 0)).y() <= 12.5;
        });
        // A timeout or a failed settle returns null, so the caller's QVERIFY(sheet) fails instead
        // of measuring a sheet still in motion.
        if (!up || !m_f.settle())
            return nullptr;
        return sheet;
    }

    // Clears both the quick-log flag and the editing id, because either sheet may be open. It then
    // waits until neither host has content.
    void closeSheets()
    {
        controller()->setProperty("showQuickLog", false);
        controller()->setProperty("editingId", QString());
        QVERIFY(QTest::qWaitFor([&] { return !sheetOf("quickLogSheet") && !sheetOf("editSheet"); }));
    }

private slots:
    void initTestCase()
    {
        // Must run before anything touches the Quick scene or the services.
        ScreenFixture::setUpQuick();
        TestServices &services = m_f.services;
        QVERIFY(services.store);

        // A day of readings for the chart, and one unusual reading with every detail.
        const QDateTime now = services.calendar.now();
        // Ten values for the day chart. They mix low, in-range and high readings, so the chart's
        // points spread across its height.
        const double values[] = { 96, 142, 118, 184, 131, 109, 63, 102, 155, 124 };
        QList<GlucoseReading> day;
        for (int i = 0; i < 10; ++i)
            day.append(makeReading(values[i], now.addSecs(-qint64(22 - 2 * i) * 3600 - 900)));
        // Two days old, so it falls outside the day chart but inside the week chart; this is why
        // homeChart expects 10 and then 11 points.
        GlucoseReading unusual = makeReading(650, now.addDays(-2));
        unusual.setMealContext(MealContext::afterMeal);
        unusual.carbs = 45;
        unusual.insulin = 4.5;
        unusual.medication = QStringLiteral("Metformin 500 mg");
        unusual.notes = QStringLiteral("Pasta at lunch");
        m_unusualId = unusual.id;
        day.append(unusual);
        // All eleven readings go in one insert before the tabs are shown, so the models load them
        // on first display.
        QVERIFY(services.readings.insert(day));

        m_main = m_f.showMainTabs();
        QVERIFY2(m_main, qPrintable(m_f.error));
    }

    void cleanupTestCase() { m_f.tearDown(m_main); }

    // A failed check must not leave a sheet open for the next one.
    void cleanup() { closeSheets(); }

    void newReadingSheet_data()
    {
        // The unit is given as the raw settings string; the expected starting value text differs
        // per unit.
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("value");
        QTest::newRow("mgdl-light") << "mgdL" << false << "110";
        QTest::newRow("mgdl-dark") << "mgdL" << true << "110";
        QTest::newRow("mmol-light") << "mmolL" << false << "6.1";
        QTest::newRow("mmol-dark") << "mmolL" << true << "6.1";
    }
    void newReadingSheet()
    {
        QFETCH(QString, unit);
        QFETCH(bool, dark);
        m_f.setDark(dark);
        // Raw string form, so the rows can name the unit as stored in settings.
        m_f.services.settings.setUnitRaw(unit);
        QMetaObject::invokeMethod(controller(), "openQuickLog");
        QQuickItem *sheet = waitForSheet("quickLogSheet");
        QVERIFY(sheet);

        auto *value = findItem(sheet, QStringLiteral("valueText"));
        // QTEST compares against the row's "value" column: "110" for mg/dL and "6.1" for mmol/L.
        QTEST(value->property("text").toString(), "value");
        QCOMPARE(value->property("font").value<QFont>().pixelSize(), 56);
        // A new reading with its default value shows the status pill but no warning, delete button
        // or details.
        QVERIFY(findItem(sheet, QStringLiteral("statusPill"))->isVisible());
        QVERIFY(!findItem(sheet, QStringLiteral("unusualWarning"))->isVisible());
        QVERIFY(!findItem(sheet, QStringLiteral("deleteButton"))->isVisible());
        QVERIFY(!findItem(sheet, QStringLiteral("detailsSection"))->isVisible());

        // 16 points in on both sides; the value block centred.
        const QRectF block = rectIn(findItem(sheet, QStringLiteral("valueBlock")), sheet);
        QCOMPARE(block.left(), 16.0);
        QCOMPARE(block.right(), sheet->width() - 16);
        const QRectF number = rectIn(value, sheet);
        const QRectF unitText = rectIn(findItem(sheet, QStringLiteral("unitText")), sheet);
        // The unit label sits 6 points after the number.
        QCOMPARE(unitText.left() - number.right(), 6.0);
        // The midpoint of the number-plus-unit span must be within 1 point of the sheet centre.
        // For example, a number from 150 to 230 and a unit from 236 to 250 give (150 + 250) / 2 =
        // 200, which fits a 400-wide sheet.
        QVERIFY(std::abs((number.left() + unitText.right()) / 2 - sheet->width() / 2) < 1);
        // Step buttons: circles 44 across at the column's edges.
        const QRectF minus = rectIn(findItem(sheet, QStringLiteral("minusButton")), sheet);
        const QRectF plus = rectIn(findItem(sheet, QStringLiteral("plusButton")), sheet);
        QCOMPARE(minus.size(), QSizeF(44, 44));
        QCOMPARE(minus.left(), 16.0);
        QCOMPARE(plus.right(), sheet->width() - 16);
        // Save: full width less 16 on each side, 54 high, 8 above the bottom edge.
        const QRectF save = rectIn(findItem(sheet, QStringLiteral("saveButton")), sheet);
        QCOMPARE(save.left(), 16.0);
        QCOMPARE(save.width(), sheet->width() - 32);
        QCOMPARE(save.height(), 54.0);
        QCOMPARE(save.bottom(), sheet->height() - 8);
        QCOMPARE(findItem(sheet, QStringLiteral("saveButton"))->opacity(), 1.0);

        // The data tag names the file, e.g. quicklog-new-mmol-dark.
        m_f.shoot(QStringLiteral("quicklog-new-") + QTest::currentDataTag());

        // No value: no pill, and Save drawn at half opacity.
        sheet->property("model").value<QObject *>()->setProperty("value", 0.0);
        QVERIFY(m_f.settle());
        QVERIFY(!findItem(sheet, QStringLiteral("statusPill"))->isVisible());
        QCOMPARE(findItem(sheet, QStringLiteral("saveButton"))->opacity(), 0.5);
    }

    void editingUnusualReading_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void editingUnusualReading()
    {
        QFETCH(bool, dark);
        m_f.setDark(dark);
        // Enum form of the unit, so the 650 reading shows in mg/dL.
        m_f.services.settings.setUnit(GlucoseUnit::mgdL);
        // Opens the edit sheet by the reading's id as a string, the form the controller's edit
        // method takes.
        QMetaObject::invokeMethod(controller(), "edit", Q_ARG(QString, m_unusualId.toString()));
        QQuickItem *sheet = waitForSheet("editSheet");
        QVERIFY(sheet);
        QCOMPARE(findItem(sheet, QStringLiteral("sheetTitle"))->property("text").toString(),
            QStringLiteral("Edit reading"));
        QVERIFY(findItem(sheet, QStringLiteral("unusualWarning"))->isVisible());
        QVERIFY(findItem(sheet, QStringLiteral("detailsSection"))->isVisible());
        QVERIFY(findItem(sheet, QStringLiteral("deleteButton"))->isVisible());
        // Only the chip matching the stored afterMeal context is selected.
        QVERIFY(findItem(sheet, QStringLiteral("meal_afterMeal"))->property("selected").toBool());
        QVERIFY(!findItem(sheet, QStringLiteral("meal_fasting"))->property("selected").toBool());
        // Carbs stored as 45 are shown with one decimal.
        QCOMPARE(findItem(sheet, QStringLiteral("carbsField"))->property("text").toString(),
            QStringLiteral("45.0"));

        // Chips in declaration order, wrapped with 8 points between them.
        const QStringList order { "fasting", "beforeMeal", "afterMeal", "bedtime", "exercise", "other" };
        QQuickItem *chips = findItem(sheet, QStringLiteral("mealChips"));
        // Starts null, so the first chip is only recorded and the gap checks begin with the
        // second.
        QRectF previous;
        for (const QString &raw : order) {
            const QRectF r = rectIn(findItem(sheet, QStringLiteral("meal_") + raw), chips);
            QCOMPARE(r.height(), 32.0);
            if (!previous.isNull()) {
                // Chips share a row only when their tops are exactly equal.
                const bool sameRow = r.top() == previous.top();
                // A chip either follows the previous one 8 points to its right, or wraps to the
                // row's left edge 8 points below it.
                QVERIFY(sameRow ? r.left() == previous.right() + 8
                                : (r.left() == 0 && r.top() == previous.bottom() + 8));
            }
            previous = r;
        }
        const QRectF del = rectIn(findItem(sheet, QStringLiteral("deleteButton")), sheet);
        QCOMPARE(del.height(), 44.0);
        // Full width less 16 on each side, like Save.
        QCOMPARE(del.width(), sheet->width() - 32);

        m_f.shoot(QStringLiteral("quicklog-edit-") + QTest::currentDataTag());
        // Scrolled to the details.
        auto *scroller = findItem(sheet, QStringLiteral("sheetScroller"));
        // contentHeight minus the view height is the largest scroll offset, so this shows the
        // bottom of the sheet.
        scroller->setProperty(
            "contentY", scroller->property("contentHeight").toDouble() - scroller->height());
        QVERIFY(m_f.settle());
        m_f.shoot(QStringLiteral("quicklog-edit-details-") + QTest::currentDataTag());
    }

    void saveFailureMessage()
    {
        m_f.setDark(false);
        m_f.services.settings.setUnit(GlucoseUnit::mgdL);
        QMetaObject::invokeMethod(controller(), "openQuickLog");
        QQuickItem *sheet = waitForSheet("quickLogSheet");
        QVERIFY(sheet);
        auto *error = findItem(sheet, QStringLiteral("saveError"));
        QVERIFY(!error->isVisible());
        {
            // Another connection makes the store refuse the insert.
            SqliteDatabase db;
            // A second connection on the store's own file; the trigger makes every insert into
            // readings abort. The block scope closes this connection before save runs.
            QVERIFY(db.open(m_f.services.store->path(), SqliteDatabase::Mode::ReadWrite));
            QVERIFY(db.exec("CREATE TRIGGER no_insert BEFORE INSERT ON readings BEGIN SELECT RAISE(ABORT, "
                            "'full'); END;"));
        }
        // Calls save on the sheet's model directly, so the failure comes from the store and not
        // from the button's state.
        QMetaObject::invokeMethod(sheet->property("model").value<QObject *>(), "save");
        QVERIFY(m_f.settle());
        // After a failed save the sheet stays open and shows the error.
        QVERIFY(sheetOf("quickLogSheet"));
        QVERIFY(error->isVisible());
        QCOMPARE(error->property("text").toString(),
            QStringLiteral("Couldn't save this reading. Please try again."));
        // Under the value block, above the slider.
        QVERIFY(rectIn(error, sheet).top()
            > rectIn(findItem(sheet, QStringLiteral("valueText")), sheet).bottom());
        QVERIFY(rectIn(error, sheet).bottom()
            < rectIn(findItem(sheet, QStringLiteral("valueSlider")), sheet).top());
        m_f.shoot(QStringLiteral("quicklog-save-failed-light"));
        {
            // Drops the trigger so later slots can insert again.
            SqliteDatabase db;
            QVERIFY(db.open(m_f.services.store->path(), SqliteDatabase::Mode::ReadWrite));
            QVERIFY(db.exec("DROP TRIGGER no_insert;"));
        }
    }

    void deleteFailureMessage()
    {
        m_f.setDark(false);
        m_f.services.settings.setUnit(GlucoseUnit::mgdL);
        QMetaObject::invokeMethod(controller(), "edit", Q_ARG(QString, m_unusualId.toString()));
        QQuickItem *sheet = waitForSheet("editSheet");
        QVERIFY(sheet);
        auto *error = findItem(sheet, QStringLiteral("deleteError"));
        QVERIFY(!error->isVisible());
        // Opens its own connection for each call and either adds a trigger that aborts every
        // delete from readings or drops it.
        const auto breakDeletes = [&](bool broken) {
            SqliteDatabase db;
            QVERIFY(db.open(m_f.services.store->path(), SqliteDatabase::Mode::ReadWrite));
            QVERIFY(db.exec(broken ? "CREATE TRIGGER no_delete BEFORE DELETE ON readings BEGIN SELECT "
                                     "RAISE(ABORT, 'full'); END;"
                                   : "DROP TRIGGER no_delete;"));
        };
        breakDeletes(true);
        auto *scroller = findItem(sheet, QStringLiteral("sheetScroller"));
        // Scrolls to the bottom so the delete button is on screen for a real click.
        scroller->setProperty(
            "contentY", scroller->property("contentHeight").toDouble() - scroller->height());
        QVERIFY(m_f.settle());
        QQuickItem *button = findItem(sheet, QStringLiteral("deleteButton"));
        // Clicks the button's centre, mapped to scene coordinates, through the window as a user
        // would.
        QTest::mouseClick(m_f.window.get(), Qt::LeftButton, {},
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        QVERIFY(m_f.settle());
        // Deletes are allowed again right after the click, before any checks can stop the slot.
        breakDeletes(false);

        QVERIFY(sheetOf("editSheet"));
        QVERIFY(error->isVisible());
        QCOMPARE(error->property("text").toString(),
            QStringLiteral("Couldn't delete this reading. Please try again."));
        // The failed delete left the reading in the store.
        QVERIFY(m_f.services.readings.reading(m_unusualId));
        // Right above the button that failed, where the eye is.
        const QRectF errorRect = rectIn(error, sheet);
        const QRectF buttonRect = rectIn(button, sheet);
        // The message ends 12 points above the button, and both must lie inside the sheet.
        QCOMPARE(buttonRect.top() - errorRect.bottom(), 12.0);
        QVERIFY(errorRect.top() >= 0 && buttonRect.bottom() <= sheet->height());
        m_f.shoot(QStringLiteral("quicklog-delete-failed-light"));
    }

    void dateAndTimePickers()
    {
        m_f.setDark(false);
        m_f.services.settings.setUnit(GlucoseUnit::mgdL);
        QMetaObject::invokeMethod(controller(), "openQuickLog");
        QQuickItem *sheet = waitForSheet("quickLogSheet");
        QVERIFY(sheet);
        QObject *model = sheet->property("model").value<QObject *>();

        QQuickItem *dateButton = findItem(sheet, QStringLiteral("dateButton"));
        QTest::mouseClick(
            m_f.window.get(), Qt::LeftButton, {}, dateButton->mapToScene(QPointF(10, 10)).toPoint());
        QVERIFY(m_f.settle());
        m_f.shoot(QStringLiteral("quicklog-date-picker-light"));
        // The 5th of the shown month (March 2024), then the picker closes.
        QQuickItem *popupItem = nullptr;
        // Popups are not children of the sheet, so each top-level child of the window's content
        // item is searched; the last match is kept.
        for (QQuickItem *child : m_f.window->contentItem()->childItems()) {
            if (QQuickItem *grid = findItem(child, QStringLiteral("dayGrid")))
                popupItem = grid;
        }
        QVERIFY(popupItem);
        // Day cells are named day_<year>_<month>_<day> with a 1-based month, so this is 5 March
        // 2024.
        QQuickItem *fifth = findItem(popupItem, QStringLiteral("day_2024_3_5"));
        QVERIFY(fifth);
        QTest::mouseClick(m_f.window.get(), Qt::LeftButton, {},
            fifth->mapToScene(QPointF(fifth->width() / 2, fifth->height() / 2)).toPoint());
        QVERIFY(m_f.settle());
        QCOMPARE(model->property("day").toInt(), 5);
        // Picking a day keeps the time; the hour stays 14.
        QCOMPARE(model->property("hour").toInt(), 14);
        QCOMPARE(model->property("dateText").toString(), QStringLiteral("Mar 5, 2024"));
        // A day after today cannot be chosen.
        QMetaObject::invokeMethod(model, "setDay", Q_ARG(int, 2024), Q_ARG(int, 3), Q_ARG(int, 12));
        QTest::mouseClick(
            m_f.window.get(), Qt::LeftButton, {}, dateButton->mapToScene(QPointF(10, 10)).toPoint());
        QVERIFY(m_f.settle());
        QQuickItem *future = nullptr;
        for (QQuickItem *child : m_f.window->contentItem()->childItems()) {
            if (QQuickItem *f = findItem(child, QStringLiteral("day_2024_3_13")))
                future = f;
        }
        QVERIFY(future);
        QVERIFY(!future->isEnabled());
        // Paging shows another month; the next opening starts again from the reading's month.
        const auto inPopups = [&](const QString &name) -> QQuickItem * {
            for (QQuickItem *child : m_f.window->contentItem()->childItems()) {
                if (QQuickItem *found = findItem(child, name))
                    return found;
            }
            return nullptr;
        };
        // Clicks the item's centre and waits for the scene to settle; used for paging and
        // reopening the picker.
        const auto click = [&](QQuickItem *item) {
            QTest::mouseClick(m_f.window.get(), Qt::LeftButton, {},
                item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
            QVERIFY(m_f.settle());
        };
        QCOMPARE(inPopups(QStringLiteral("monthTitle"))->property("text").toString(),
            QStringLiteral("March 2024"));
        // Two pages back from March reach January.
        click(inPopups(QStringLiteral("previousMonth")));
        click(inPopups(QStringLiteral("previousMonth")));
        QCOMPARE(inPopups(QStringLiteral("monthTitle"))->property("text").toString(),
            QStringLiteral("January 2024"));
        // Days before today stay enabled when another month is shown.
        QVERIFY(inPopups(QStringLiteral("day_2024_1_31"))->isEnabled());
        // The grid holds only the shown month's days, so no March cell exists now.
        QVERIFY(!inPopups(QStringLiteral("day_2024_3_5")));
        // Paging changes only the picker's display, not the model's month.
        QCOMPARE(model->property("month").toInt(), 3);
        // Escape closes the picker without choosing a day.
        QTest::keyClick(m_f.window.get(), Qt::Key_Escape);
        QVERIFY(m_f.settle());
        // Reopening starts again from the reading's month, March.
        click(dateButton);
        QVERIFY(m_f.settle());
        QCOMPARE(inPopups(QStringLiteral("monthTitle"))->property("text").toString(),
            QStringLiteral("March 2024"));
        QTest::keyClick(m_f.window.get(), Qt::Key_Escape);
        QVERIFY(m_f.settle());

        QQuickItem *timeButton = findItem(sheet, QStringLiteral("timeButton"));
        QTest::mouseClick(
            m_f.window.get(), Qt::LeftButton, {}, timeButton->mapToScene(QPointF(10, 10)).toPoint());
        QVERIFY(m_f.settle());
        m_f.shoot(QStringLiteral("quicklog-time-picker-light"));
        QQuickItem *done = nullptr;
        for (QQuickItem *child : m_f.window->contentItem()->childItems()) {
            if (QQuickItem *d = findItem(child, QStringLiteral("timeDone")))
                done = d;
        }
        QVERIFY(done);
        QQuickItem *periodWheel = nullptr;
        for (QQuickItem *child : m_f.window->contentItem()->childItems()) {
            if (QQuickItem *w = findItem(child, QStringLiteral("periodWheel")))
                periodWheel = w;
        }
        QVERIFY(periodWheel && periodWheel->isVisible());
        // Index 1 of the period wheel is PM, matching hour 14.
        QCOMPARE(periodWheel->property("currentIndex").toInt(), 1); // PM
        // Unchanged wheels give back the same clock time.
        QTest::mouseClick(m_f.window.get(), Qt::LeftButton, {},
            done->mapToScene(QPointF(done->width() / 2, done->height() / 2)).toPoint());
        QVERIFY(m_f.settle());
        // Confirming unchanged wheels leaves 14:41.
        QCOMPARE(model->property("hour").toInt(), 14);
        QCOMPARE(model->property("minute").toInt(), 41);
    }

    void homeChartCard_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void homeChartCard()
    {
        QFETCH(bool, dark);
        m_f.setDark(dark);
        QQuickItem *chart = nullptr;
        // Waits for the reveal to finish: progress reaches exactly 1.0 once the chart is fully
        // drawn.
        QVERIFY(QTest::qWaitFor([&] {
            chart = findItem(m_main, QStringLiteral("homeChart"));
            return chart && chart->property("progress").toDouble() == 1.0;
        }));
        // The day's ten readings, drawn 170 high under the range switch, 12 apart, 20 in.
        QCOMPARE(chart->property("count").toInt(), 10);
        QCOMPARE(chart->height(), 170.0);
        QQuickItem *range = findItem(m_main, QStringLiteral("rangeSwitch"));
        QCOMPARE(rectIn(chart, m_main).top() - rectIn(range, m_main).bottom(), 12.0);
        // The ring colour follows the theme's app background in both light and dark.
        QCOMPARE(chart->property("ringColor").value<QColor>(), m_f.theme->appBackground());
        QVERIFY(m_f.settle());
        m_f.shoot(QStringLiteral("home-chart-") + QTest::currentDataTag());

        // Week: a new chart, revealed again, with the unusual reading of two days ago.
        QMetaObject::invokeMethod(findItem(m_main, QStringLiteral("rangeWeek")), "clicked");
        QVERIFY(QTest::qWaitFor([&] {
            QQuickItem *c = findItem(m_main, QStringLiteral("homeChart"));
            // The week range builds a new chart item (c != chart) that also includes the unusual
            // reading, giving 11 points.
            return c && c != chart && c->property("count").toInt() == 11;
        }));
        // Switching back to day leaves the home screen as it started, with the reveal finished
        // again.
        QMetaObject::invokeMethod(findItem(m_main, QStringLiteral("rangeDay")), "clicked");
        QVERIFY(QTest::qWaitFor([&] {
            QQuickItem *c = findItem(m_main, QStringLiteral("homeChart"));
            return c && c->property("count").toInt() == 10 && c->property("progress").toDouble() == 1.0;
        }));
    }
};

int main(int argc, char **argv)
{
    // Selects Qt Quick's software renderer. It must be set before the application object is built,
    // because the backend is chosen at startup.
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    TestQuickLogScreens test;
    // Runs every private slot of the test object in declaration order, calling cleanup after each
    // one.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_quicklogscreens.moc"
