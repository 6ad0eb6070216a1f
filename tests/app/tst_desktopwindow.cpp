/*
 * Tests how the desktop window chooses its first size and how it remembers that size between
 * launches. DesktopWindow::initialSize takes a remembered size (if there is one) and the screen's
 * available area. DesktopWindow::rememberedSize reads a "WIDTHxHEIGHT" text back out of a
 * key-value suite. DesktopWindow::rememberSize writes the window's size into that suite. The last
 * two tests chain these calls the way one launch hands its size to the next.
 */
#include "app/desktopwindow.h"
#include "platform/keyvaluesuite.h"

#include <QTest>
#include <QWindow>

using DesktopWindow::designedSize;
using DesktopWindow::minimumSize;

class TestDesktopWindow : public QObject
{
    Q_OBJECT

private slots:
    void initialSize_data();
    void initialSize();
    void rememberedSizeReadsOnlyASize_data();
    void rememberedSizeReadsOnlyASize();
    void sizeComesBackAtTheNextLaunch();
    void maximisedWindowKeepsTheSizeBefore();
};

// Rows without a remembered size keep the 390x844 designed shape and scale it to the screen's
// available height. Rows with a remembered size keep the size and only cut each side down to the
// screen. An empty QRect means no screen is known.
void TestDesktopWindow::initialSize_data()
{
    QTest::addColumn<std::optional<QSize>>("remembered");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("expected");

    const std::optional<QSize> none;
    QTest::newRow("tall screen: the designed size") << none << QRect(0, 0, 1920, 1050) << designedSize;
    QTest::newRow("exactly the designed size") << none << QRect(0, 0, 390, 844) << designedSize;
    // 1366 x 768 with a 32-point panel: 736 / 844 of the shape, rounded down.
    QTest::newRow("laptop screen: same shape, smaller") << none << QRect(0, 32, 1366, 736) << QSize(340, 736);
    // The available area is moved 70 points right but has the same height as the row above, so
    // only the height decides the result.
    QTest::newRow("panel on the left does not matter") << none << QRect(70, 0, 1296, 736) << QSize(340, 736);
    // 600 high would make the shape 277 wide: the width stays at the minimum, the height fits.
    QTest::newRow("low screen: at least the height fits") << none << QRect(0, 0, 800, 600) << QSize(320, 600);
    // 844 × 360 / 390 is about 779.08, and the test expects 779: the designed shape held at the
    // screen's 360 width.
    QTest::newRow("narrow, tall screen") << none << QRect(0, 0, 360, 2000) << QSize(360, 779);
    QTest::newRow("screen below the minimum: the minimum") << none << QRect(0, 0, 300, 500) << minimumSize;
    QTest::newRow("no screen known") << none << QRect() << designedSize;

    QTest::newRow("remembered, fits")
        << std::optional(QSize(500, 700)) << QRect(0, 0, 1920, 1050) << QSize(500, 700);
    // The remembered 500x1000 goes onto a 736-high screen. Only the height is cut, to 736, and the
    // width stays 500 rather than shrinking to keep the shape.
    QTest::newRow("remembered, taller than this screen: cut, not reshaped")
        << std::optional(QSize(500, 1000)) << QRect(0, 32, 1366, 736) << QSize(500, 736);
    QTest::newRow("remembered, wider than this screen")
        << std::optional(QSize(1600, 700)) << QRect(0, 0, 1280, 1000) << QSize(1280, 700);
    QTest::newRow("remembered below the minimum")
        << std::optional(QSize(200, 300)) << QRect(0, 0, 1920, 1050) << minimumSize;
    // With no screen known, a remembered size is taken as it is, even one taller than the screens
    // above.
    QTest::newRow("remembered, no screen known")
        << std::optional(QSize(500, 1000)) << QRect() << QSize(500, 1000);
}

void TestDesktopWindow::initialSize()
{
    QFETCH(std::optional<QSize>, remembered);
    QFETCH(QRect, available);
    QFETCH(QSize, expected);
    QCOMPARE(DesktopWindow::initialSize(remembered, available), expected);
}

// Each row is one stored value. Only a text of two positive numbers joined by 'x', with nothing
// around them and within window range, reads as a size. Every other value reads as no size.
void TestDesktopWindow::rememberedSizeReadsOnlyASize_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<std::optional<QSize>>("expected");

    QTest::newRow("absent") << QVariant() << std::optional<QSize>();
    QTest::newRow("a size") << QVariant(QStringLiteral("412x915")) << std::optional(QSize(412, 915));
    QTest::newRow("zero") << QVariant(QStringLiteral("0x844")) << std::optional<QSize>();
    QTest::newRow("negative") << QVariant(QStringLiteral("-390x844")) << std::optional<QSize>();
    QTest::newRow("too large to be a window")
        << QVariant(QStringLiteral("390x8440000")) << std::optional<QSize>();
    QTest::newRow("spaces") << QVariant(QStringLiteral(" 390x844")) << std::optional<QSize>();
    QTest::newRow("one number") << QVariant(QStringLiteral("390")) << std::optional<QSize>();
    QTest::newRow("a number, not a text") << QVariant(390.0) << std::optional<QSize>();
    QTest::newRow("data, not a text") << QVariant(QByteArray("390x844")) << std::optional<QSize>();
}

// The switch stores the row's value under "windowSize" with the setter that matches its type. An
// invalid QVariant falls to default and stores nothing, which is the "absent" row.
void TestDesktopWindow::rememberedSizeReadsOnlyASize()
{
    QFETCH(QVariant, stored);
    QFETCH(std::optional<QSize>, expected);
    InMemoryKeyValueSuite defaults;
    switch (stored.typeId()) {
    case QMetaType::QString:
        defaults.setText(QStringLiteral("windowSize"), stored.toString());
        break;
    case QMetaType::Double:
        defaults.setNumber(QStringLiteral("windowSize"), stored.toDouble());
        break;
    case QMetaType::QByteArray:
        defaults.setData(QStringLiteral("windowSize"), stored.toByteArray());
        break;
    default:
        break;
    }
    QCOMPARE(DesktopWindow::rememberedSize(defaults), expected);
}

// The "unit" preference is set first so the test can check that writing the size leaves other keys
// as they were.
void TestDesktopWindow::sizeComesBackAtTheNextLaunch()
{
    InMemoryKeyValueSuite defaults;
    defaults.setText(QStringLiteral("unit"), QStringLiteral("mmolL"));
    {
        // The window lives only inside this block, so the stored text checked below must still be
        // there after the window is destroyed.
        QWindow window;
        window.resize(423, 777);
        DesktopWindow::rememberSize(window, defaults);
    }
    QCOMPARE(defaults.text(QStringLiteral("windowSize")), QStringLiteral("423x777"));
    QCOMPARE(DesktopWindow::rememberedSize(defaults), QSize(423, 777));
    // The remembered 423x777 fits a 1920x1050 screen, so the next launch opens at exactly that
    // size.
    QCOMPARE(DesktopWindow::initialSize(DesktopWindow::rememberedSize(defaults), QRect(0, 0, 1920, 1050)),
        QSize(423, 777));
    // The preferences beside it are left as they were.
    QCOMPARE(defaults.text(QStringLiteral("unit")), QStringLiteral("mmolL"));
}

// While the window is maximised or full screen, rememberSize must leave the stored size alone,
// even though the window now measures 1920x1050. Once the window is back to no state, its current
// size is written again.
void TestDesktopWindow::maximisedWindowKeepsTheSizeBefore()
{
    InMemoryKeyValueSuite defaults;
    defaults.setText(QStringLiteral("windowSize"), QStringLiteral("400x800"));
    QWindow window;
    window.resize(400, 800);
    window.setWindowStates(Qt::WindowMaximized);
    window.resize(1920, 1050);
    DesktopWindow::rememberSize(window, defaults);
    QCOMPARE(defaults.text(QStringLiteral("windowSize")), QStringLiteral("400x800"));

    window.setWindowStates(Qt::WindowFullScreen);
    DesktopWindow::rememberSize(window, defaults);
    QCOMPARE(defaults.text(QStringLiteral("windowSize")), QStringLiteral("400x800"));

    window.setWindowStates(Qt::WindowNoState);
    window.resize(360, 700);
    DesktopWindow::rememberSize(window, defaults);
    QCOMPARE(defaults.text(QStringLiteral("windowSize")), QStringLiteral("360x700"));
}

QTEST_MAIN(TestDesktopWindow)
#include "tst_desktopwindow.moc"
