// Every screen in German and in Polish (the longest texts and the richest plurals), and in English,
// at the narrowest window, 320 points wide: no text may be elided or cut off, wider than its box
// without wrapping, or run off the screen's right edge. The failure lists each offender by screen,
// text and item. With TIVANEL_SCREENS_DIR set, every screen is also written there as a PNG.

#include "data/demoseed.h"
#include "i18n/translations.h"
#include "screenfixture.h"
#include "steadyrandom.h"

#include <QGuiApplication>
#include <QTest>

namespace {

// Renders every screen at 320 by 844 in German, Polish and English and walks the Quick item tree
// of each, collecting every text that does not fit. walk measures each visible item that has a
// truncated property and real words, and names it with itemPath. check settles a screen, walks it
// and takes a shot, while mainTabs and onboarding drive the screens through their tabs, sheets and
// steps. Offenders gather in m_offenders across a whole language run and are de-duplicated through
// m_seen; both are reset for each language, and the test fails once, with their count, after
// printing them.
constexpr int narrowest = 320;
constexpr int height = 844;

// "ReminderRow/timeText": the item's name, or its QML type, up through three ancestors.
QString itemPath(QQuickItem *item)
{
    QStringList parts;
    // Stops after four names, the item and three ancestors, or earlier at the root.
    for (QQuickItem *at = item; at && parts.size() < 4; at = at->parentItem()) {
        QString name = at->objectName();
        if (name.isEmpty()) {
            name = QString::fromLatin1(at->metaObject()->className());
            // QML-defined types carry a _QML suffix in their class name. Where the suffix is
            // absent, indexOf gives -1 and left(-1) keeps the whole name.
            name = name.left(name.indexOf(QLatin1String("_QML")));
        }
        parts.prepend(name);
    }
    return parts.join(QLatin1Char('/'));
}

// Words, not a symbol drawn from the icon font (private-use characters).
bool isWords(const QString &text)
{
    for (const QChar c : text) {
        // Icon glyphs sit in the private-use range, so a text is checked only if it has at least
        // one ordinary letter or digit; a text of icons alone is skipped.
        if (c.isLetterOrNumber() && c.category() != QChar::Other_PrivateUse)
            return true;
    }
    return false;
}

// Inside a row that scrolls sideways (History's filter chips): past the edge is where it waits.
bool scrollsSideways(QQuickItem *item)
{
    for (QQuickItem *at = item->parentItem(); at; at = at->parentItem()) {
        // Any ancestor flickable whose content is wider than itself counts, however far up it is.
        if (at->inherits("QQuickFlickable") && at->property("contentWidth").toReal() > at->width())
            return true;
    }
    return false;
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private:
    // One line per offender for the current language, printed at the end of everyScreenFits.
    QStringList m_offenders;
    // text|path keys already reported, so a text shown on several screens is listed once per
    // language.
    QSet<QString> m_seen;
    // The installed language code, used in the offender lines and in the shot names.
    QString m_language;

    // Every text below `root` that does not fit, once per text and item.
    void walk(QQuickItem *item, const QString &screen, qreal windowWidth)
    {
        // An invisible or fully transparent item is skipped together with all its children, since
        // none of it is on screen.
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        // Only items that expose a truncated property are measured; all others are just walked
        // through to their children.
        const QVariant truncated = item->property("truncated");
        const QString text = item->property("text").toString();
        if (truncated.isValid() && isWords(text)) {
            const qreal width = item->width();
            const qreal contentWidth = item->property("contentWidth").toReal();
            const QRectF onScreen = item->mapRectToScene(QRectF(0, 0, width, item->height()));
            // Each item gets at most one fault, checked in this order: elided; content wider than
            // its box by more than half a point; a right edge more than half a point past the
            // window, for an item that starts on screen and is not in a sideways scroller. The
            // half point allows for rounding, so a content width of 180.3 in a 180 box passes and
            // 180.7 fails.
            QString fault;
            if (truncated.toBool())
                fault = QStringLiteral("elided or cut off");
            else if (contentWidth > width + 0.5)
                fault = QStringLiteral("%1 wide in a box of %2").arg(contentWidth).arg(width);
            else if (!scrollsSideways(item) && onScreen.left() >= 0 && onScreen.left() < windowWidth
                && onScreen.right() > windowWidth + 0.5)
                fault = QStringLiteral("runs %1 past the screen's edge").arg(onScreen.right() - windowWidth);
            // The key is built for every measured item but recorded only when the item has a
            // fault.
            const QString key = text + QLatin1Char('|') + itemPath(item);
            if (!fault.isEmpty() && !m_seen.contains(key)) {
                m_seen.insert(key);
                m_offenders.append(QStringLiteral("%1 %2: \"%3\" (%4): %5")
                                       .arg(m_language, screen, text.simplified(), itemPath(item), fault));
            }
        }
        for (QQuickItem *child : item->childItems())
            walk(child, screen, windowWidth);
    }

    void check(ScreenFixture &f, const QString &screen)
    {
        // The screen must settle before it is measured, and the message names the screen that did
        // not.
        QVERIFY2(f.settle(), qPrintable(screen));
        walk(f.window->contentItem(), screen, f.window->width());
        // The shot's name joins language and screen, for example layout-de-home.
        f.shoot(QStringLiteral("layout-%1-%2").arg(m_language, screen));
    }

    void mainTabs(bool withReadings)
    {
        ScreenFixture f;
        if (withReadings) {
            // Seeds demo readings through the fixture's services with SEED_DEMO set, and requires
            // at least one to be added.
            SteadyRandom random;
            QProcessEnvironment demo;
            demo.insert(QStringLiteral("SEED_DEMO"), QStringLiteral("1"));
            QVERIFY(seedDemoData(f.services.readings, f.services.calendar, random, demo) > 0);
        }
        QQuickItem *main = f.showMainTabs();
        QVERIFY2(main, qPrintable(f.error));
        // Both the window and the main item are sized to 320 by 844, so the layout reflows at the
        // narrowest width.
        f.window->resize(narrowest, height);
        main->setSize(QSizeF(narrowest, height));
        QObject *controller = main->property("controller").value<QObject *>();
        QVERIFY(controller);
        const char *const tabs[] = { "home", "history", "insights", "settings" };
        // Empty-state screens get an -empty suffix so their names differ from the seeded ones.
        const QString state = withReadings ? QString() : QStringLiteral("-empty");
        for (int tab = 0; tab < 4; ++tab) {
            QMetaObject::invokeMethod(controller, "selectTab", Q_ARG(int, tab));
            check(f, QLatin1String(tabs[tab]) + state);
        }
        if (withReadings) {
            // Opens a sheet by setting its flag, checks it, then closes it and waits for the
            // screen to settle before the next sheet.
            const auto sheet = [&](const char *name, QObject *owner, const char *property) {
                owner->setProperty(property, true);
                check(f, QLatin1String(name));
                owner->setProperty(property, false);
                QVERIFY(f.settle());
            };
            sheet("quicklog", controller, "showQuickLog");
            sheet("report", controller, "showReport");
            sheet("targets", main, "showTargetRange");
            sheet("imports", main, "showImports");
            // The reminders sheet stays open, so its editor can be opened through its model and
            // checked on top of it.
            controller->setProperty("showRemindersDemo", true);
            check(f, QStringLiteral("reminders"));
            auto *host = main->findChild<QQuickItem *>(QStringLiteral("remindersSheet"));
            auto *view = host ? host->property("content").value<QQuickItem *>() : nullptr;
            QObject *model = view ? view->property("model").value<QObject *>() : nullptr;
            QVERIFY(model);
            QMetaObject::invokeMethod(model, "editNew");
            check(f, QStringLiteral("reminder-editor"));
        }
        f.tearDown(main);
    }

    void onboarding()
    {
        ScreenFixture f;
        f.start();
        // The flow is created from inline QML already sized 320 by 844.
        QQuickItem *flow = f.create(
            "import QtQuick\nimport Tivanel.Onboarding\nOnboardingFlow { width: 320; height: 844 }");
        QVERIFY2(flow, qPrintable(f.error));
        QVERIFY(f.openWindow(flow));
        f.window->resize(narrowest, height);
        QObject *model = flow->property("model").value<QObject *>();
        const char *const pages[] = { "welcome", "setup", "taste", "insights", "permissions" };
        for (int step = 0; step < 5; ++step) {
            // Steps 0 to 4 are the five pages named in pages.
            model->setProperty("step", step);
            check(f, QStringLiteral("onboarding-") + QLatin1String(pages[step]));
        }
        f.tearDown(flow);
    }

private slots:
    void initTestCase() { ScreenFixture::setUpQuick(); }
    // Puts English back once every language has run.
    void cleanupTestCase() { Translations::install(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void everyScreenFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de_DE";
        QTest::newRow("Polish") << "pl_PL";
        // The source language holds to the same rule.
        QTest::newRow("English") << "en_US";
    }
    void everyScreenFits()
    {
        QFETCH(QString, language);
        m_offenders.clear();
        m_seen.clear();
        // install returns the code it chose, which must be the first two letters of the row's
        // locale: de, pl or en.
        m_language = Translations::install(QLocale(language));
        QCOMPARE(m_language, language.left(2));
        // Empty tabs run first, then the same tabs with readings plus the sheets, then onboarding,
        // all feeding one offender list.
        mainTabs(false);
        mainTabs(true);
        onboarding();
        for (const QString &offender : std::as_const(m_offenders))
            qWarning().noquote() << offender;
        QVERIFY2(m_offenders.isEmpty(),
            qPrintable(QStringLiteral("%1 texts do not fit (listed above)").arg(m_offenders.size())));
    }
};

int main(int argc, char **argv)
{
    // The software Quick backend renders without a GPU.
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    TestLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_layout.moc"
