// The Settings tab as drawn inside the main tabs: its measures, the keyboard, the delete alert and
// the health caption, light and dark. With TIVANEL_SCREENS_DIR set, every state is also written
// there as a PNG to look at.

#include "data/appsettings.h"
#include "data/readingsmodel.h"
#include "readings.h"
#include "screenfixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestSettingsScreen : public QObject
{
    Q_OBJECT

private:
    ScreenFixture m_f;
    QQuickItem *m_main = nullptr;

    QObject *controller() const { return m_main->property("controller").value<QObject *>(); }
    QQuickItem *view() const { return m_main->property("tabContent").value<QQuickItem *>(); }
    QQuickItem *item(const char *name) const { return findItem(view(), QLatin1String(name)); }

    void showSettings()
    {
        QMetaObject::invokeMethod(controller(), "selectTab", Q_ARG(int, 0));
        QMetaObject::invokeMethod(controller(), "selectTab", Q_ARG(int, 3));
        QVERIFY(view());
        QCOMPARE(view()->objectName(), QStringLiteral("settingsView"));
    }

private slots:
    void initTestCase()
    {
        ScreenFixture::setUpQuick();
        TestServices &services = m_f.services;
        QVERIFY(services.store);
        services.settings.setHasCompletedOnboarding(true);
        Reminder on = Reminder::makeNew();
        Reminder off = Reminder::makeNew();
        off.isEnabled = false;
        services.settings.setReminders({ on, on, off });
        QList<GlucoseReading> batch;
        for (int i = 0; i < 40; ++i)
            batch.append(makeReading(90 + i, services.calendar.now().addSecs(-3600LL * i)));
        QVERIFY(services.readings.insert(batch));

        m_f.start();
        m_main = m_f.show("import QtQuick\nimport Tivanel.App\nMainTabView { width: 390; height: 844 }");
        QVERIFY2(m_main, qPrintable(m_f.error));
    }

    void cleanupTestCase() { m_f.tearDown(m_main); }

    void looks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void looks()
    {
        QFETCH(bool, dark);
        m_f.setDark(dark);
        showSettings();
        QVERIFY(m_f.settle());
        const QString suffix = dark ? QStringLiteral("-dark") : QStringLiteral("-light");

        // Rows as the Part measures them: 16 in from the card, the symbol 24 wide, the dividers
        // from 44 in; the picker shows the current choice; the summary reads "2 on".
        QQuickItem *units = item("unitPicker");
        QVERIFY(units);
        QCOMPARE(rectIn(units, view()).x(), 16.0);
        QCOMPARE(units->width(), 390.0 - 32);
        QCOMPARE(findItem(units, QStringLiteral("pickerValue"))->property("text").toString(),
            QStringLiteral("mg/dL"));
        QCOMPARE(item("targetRangeRow")->property("detail").toString(), QString::fromUtf8("70–180 mg/dL"));
        QCOMPARE(item("remindersRow")->property("detail").toString(), QStringLiteral("2 on"));
        QVERIFY(item("healthCaption")->isVisible());
        QCOMPARE(item("healthSwitch")->property("checked").toBool(), false);
        m_f.shoot(QStringLiteral("settings") + suffix);

        // A pressed row lights up from edge to edge, and its light stops at the card's rounded
        // corner: 5 points in from the card's corner is outside the rounded shape.
        const QRectF card = rectIn(units->parentItem()->parentItem(), m_main);
        QCOMPARE(card.top(), rectIn(units, m_main).top());
        const QPoint inRow = rectIn(units, m_main).center().toPoint();
        QTest::mousePress(m_f.window.get(), Qt::LeftButton, Qt::NoModifier, inRow);
        QVERIFY(units->property("down").toBool());
        QVERIFY(m_f.settle());
        const QImage pressed = m_f.window->grabWindow();
        const qreal ratio = pressed.devicePixelRatio();
        const auto pixel = [&](QPointF at) { return pressed.pixelColor((at * ratio).toPoint()); };
        // Within a step or two of each channel: the corner is painted into a filtered texture.
        const auto near = [](const QColor &a, const QColor &b) {
            return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
                && std::abs(a.blue() - b.blue()) <= 2;
        };
        QVERIFY(near(pixel(card.topLeft() + QPointF(5, 5)), m_f.theme->appBackground()));
        QVERIFY(near(pixel(card.topRight() + QPointF(-6, 5)), m_f.theme->appBackground()));
        QVERIFY(pixel(QPointF(card.left() + 8, inRow.y())) != m_f.theme->cardFill());
        QTest::mouseRelease(m_f.window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(195, 5));
        QVERIFY(m_f.settle());
        QVERIFY(!units->property("down").toBool());

        // The footer clears the tab bar when scrolled to the end.
        auto *flick = view();
        flick->setProperty("contentY", flick->property("contentHeight").toDouble() - flick->height());
        QVERIFY(m_f.settle());
        QQuickItem *version = item("versionText");
        QCOMPARE(version->property("text").toString(), QStringLiteral("Version " TIVANEL_VERSION));
        QVERIFY(rectIn(version, m_main).bottom() < 844 - 60);
        m_f.shoot(QStringLiteral("settings-footer") + suffix);

        // The delete alert over it.
        QObject *alert = view()->property("deleteAlert").value<QObject *>();
        QMetaObject::invokeMethod(alert, "open");
        QVERIFY(m_f.settle());
        m_f.shoot(QStringLiteral("settings-delete-alert") + suffix);
        QMetaObject::invokeMethod(alert, "close");
        QVERIFY(m_f.settle());
        QCOMPARE(m_f.services.readings.count(), 40);
    }

    // Tab reaches every row in order; Enter on a button row acts, Space opens a picker and Down
    // then Enter chooses from it.
    void keyboard()
    {
        m_f.setDark(false);
        showSettings();
        QVERIFY(m_f.settle());
        m_f.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_f.window.get()));
        view()->forceActiveFocus();
        // The backup rows wait for the backups service, which these services leave out: they are
        // driven from the keyboard in the backup screen test.
        QStringList reached;
        for (int i = 0; i < 16; ++i) {
            QTest::keyClick(m_f.window.get(), Qt::Key_Tab);
            QQuickItem *focused = m_f.window->activeFocusItem();
            reached.append(focused ? focused->objectName() : QString());
        }
        for (const char *name : { "unitPicker", "diabetesTypePicker", "appearancePicker", "remindersRow",
                 "healthSwitch", "reportRow", "exportRow", "importRow", "importsRow", "deleteRow",
                 "supportRow", "rateRow", "shareRow", "privacyRow", "termsRow" })
            QVERIFY2(reached.contains(QLatin1String(name)), name);
        QVERIFY(reached.indexOf(QStringLiteral("unitPicker")) < reached.indexOf(QStringLiteral("termsRow")));

        // Space opens the unit menu; Down and Enter pick mmol/L; the row says so at once.
        item("unitPicker")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_f.window.get(), Qt::Key_Space);
        QObject *menu = item("unitPicker")->property("menu").value<QObject *>();
        QTRY_VERIFY(menu->property("opened").toBool());
        QTest::keyClick(m_f.window.get(), Qt::Key_Down);
        QTest::keyClick(m_f.window.get(), Qt::Key_Return);
        QTRY_COMPARE(m_f.services.settings.unit(), GlucoseUnit::mmolL);
        QTRY_VERIFY(!menu->property("visible").toBool());
        QCOMPARE(item("targetRangeRow")->property("detail").toString(), QString::fromUtf8("3.9–10.0 mmol/L"));
        QCOMPARE(m_f.window->activeFocusItem(), item("unitPicker"));
        m_f.services.settings.setUnit(GlucoseUnit::mgdL);

        // Enter on the reminders row asks the main tabs for the reminders sheet.
        item("remindersRow")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_f.window.get(), Qt::Key_Return);
        QTRY_VERIFY(m_main->property("showReminders").toBool());
        m_main->setProperty("showReminders", false);
    }

    // Delete from the alert: every reading gone from the list the tabs show; nothing else.
    void deleteFromTheAlert()
    {
        showSettings();
        QVERIFY(m_f.settle());
        QObject *alert = view()->property("deleteAlert").value<QObject *>();
        QMetaObject::invokeMethod(alert, "open");
        QVERIFY(m_f.settle());
        QMetaObject::invokeMethod(alert, "choose", Q_ARG(QVariant, 0));
        QTRY_COMPARE(m_f.services.readings.count(), 0);
        QCOMPARE(item("remindersRow")->property("detail").toString(), QStringLiteral("2 on"));
    }

    // The error alert closed with Escape forgets its message, so the same failure shows again.
    void errorAlertClosedWithEscape()
    {
        showSettings();
        QVERIFY(m_f.settle());
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir scratch;
        QVERIFY(QFile::link(QDir::tempPath(), scratch.filePath(QStringLiteral("tivanel"))));
        qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
        QObject *alert = view()->property("problemAlert").value<QObject *>();
        for (int round = 0; round < 2; ++round) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("all-data export failed: .*symbolic link"));
            QMetaObject::invokeMethod(item("exportRow"), "tapped");
            QTRY_VERIFY2(
                alert->property("opened").toBool(), qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY(
                alert->property("title").toString().startsWith(QStringLiteral("Couldn't create the file")));
            QVERIFY(m_f.settle());
            QTest::keyClick(m_f.window.get(), Qt::Key_Escape);
            QTRY_VERIFY(!alert->property("visible").toBool());
        }
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
};

QTEST_MAIN(TestSettingsScreen)
#include "tst_settingsscreen.moc"
