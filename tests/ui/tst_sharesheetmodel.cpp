// The share sheet's actions against a private session bus (a test double of the desktop portal's
// save dialog and of the file manager on it) and stand-ins for xdg-open and xdg-email on PATH
// that record how they were run.

#include "desktopdoubles.h"
#include "platform/desktopshare.h"
#include "privatebus.h"
#include "scratchdir.h"
#include "ui/sharesheetmodel.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <sys/stat.h>

namespace {

QStringList actionIds(const ShareSheetModel &model)
{
    QStringList out;
    for (const QVariant &action : model.actions())
        out.append(action.toMap().value(QStringLiteral("action")).toString());
    return out;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t modeOf(const QString &path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(0);
}

} // namespace

class TestShareSheetModel : public QObject
{
    Q_OBJECT

private:
    PrivateBus m_bus;
    std::unique_ptr<QTemporaryDir> m_scratch;
    DesktopStubs m_stubs;
    QByteArray m_path;
    QString m_report; // the file shared
    const QByteArray m_reportBytes = QByteArray("%PDF-1.4\n") + QByteArray(70000, 'x') + "\n%%EOF\n";

    // PATH with the stand-ins first, or one where neither they nor the real programs are found
    // (whether the machine has xdg-utils is not the test's business).
    void useStubs(bool on)
    {
        qputenv("PATH",
            on ? m_stubs.dir.toUtf8() + ':' + m_path : m_scratch->filePath(QStringLiteral("empty")).toUtf8());
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_bus.start(&error), qPrintable(error));
        // Before anything asks for the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
        m_path = qgetenv("PATH");
        m_scratch = scratchDir(QStringLiteral("share"));
        QVERIFY(m_scratch->isValid());
        m_stubs.dir = m_scratch->filePath(QStringLiteral("bin"));
        m_stubs.log = m_scratch->filePath(QStringLiteral("runs.log"));
        QVERIFY(m_stubs.write({ QStringLiteral("xdg-open"), QStringLiteral("xdg-email") }));
        QVERIFY(QDir().mkpath(m_scratch->filePath(QStringLiteral("empty"))));
        m_report = m_scratch->filePath(QStringLiteral("report folder/Tivanel-Report.pdf"));
        QVERIFY(QDir().mkpath(QFileInfo(m_report).absolutePath()));
        QFile file(m_report);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_reportBytes);
    }

    void init()
    {
        useStubs(true);
        QFile::remove(m_stubs.log);
    }

    void cleanupTestCase() { qputenv("PATH", m_path); }

    // What the sheet offers: the five file actions (e-mail only where xdg-email is installed), the
    // two address actions, nothing without an item.
    void actions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("stubs");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("heading");

        QTest::newRow("file") << "file" << true
                              << QStringList { "open", "saveCopy", "showInFolder", "copy", "email" }
                              << "Tivanel-Report.pdf";
        QTest::newRow("file, no xdg-email")
            << "file" << false << QStringList { "open", "saveCopy", "showInFolder", "copy" }
            << "Tivanel-Report.pdf";
        QTest::newRow("web address") << "url" << true << QStringList { "openInBrowser", "copyLink" }
                                     << "Share Tivanel";
        QTest::newRow("nothing") << "none" << true << QStringList {} << "";
    }
    void actions()
    {
        QFETCH(QString, kind);
        QFETCH(bool, stubs);
        QFETCH(QStringList, actions);
        QFETCH(QString, heading);
        useStubs(stubs);
        ShareSheetModel model;
        if (kind == QLatin1String("file"))
            model.setItem(ShareItem::file(m_report));
        else if (kind == QLatin1String("url"))
            model.setItem(
                ShareItem::link(QUrl(QStringLiteral("https://example.org/tivanel")), "Share Tivanel"));
        QCOMPARE(actionIds(model), actions);
        QCOMPARE(model.heading(), heading);
        if (kind == QLatin1String("file"))
            QCOMPARE(model.detail(), "PDF document · 70 kB");
    }

    // Open, e-mail and open in browser hand the file or address to the desktop's programs and the
    // sheet closes; none waits for them.
    void handsOverToTheDesktop_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QStringList>("run");
        const QString report = QFileInfo(m_report).absoluteFilePath();
        QTest::newRow("open") << "open" << false << QStringList { "xdg-open", report };
        QTest::newRow("send by e-mail")
            << "email" << false << QStringList { "xdg-email", "--attach", report };
        QTest::newRow("open in browser")
            << "openInBrowser" << true << QStringList { "xdg-open", "https://example.org/a?b=c" };
    }
    void handsOverToTheDesktop()
    {
        QFETCH(QString, action);
        QFETCH(bool, link);
        QFETCH(QStringList, run);
        ShareSheetModel model;
        model.setItem(link ? ShareItem::link(QUrl(QStringLiteral("https://example.org/a?b=c")))
                           : ShareItem::file(m_report));
        QSignalSpy done(&model, &ShareSheetModel::done);
        model.trigger(action);
        QCOMPARE(done.count(), 1);
        QVERIFY(model.status().isEmpty());
        QTRY_COMPARE(m_stubs.runs(), QList<QStringList> { run });
    }

    // Without the programs the sheet stays, with one line saying what did not happen.
    void missingProgramsSayWhat_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("status");
        QTest::newRow("open") << "open" << false << "Couldn't open the file.";
        QTest::newRow("e-mail") << "email" << false << "Couldn't start your e-mail program.";
        QTest::newRow("browser") << "openInBrowser" << true << "Couldn't open the link.";
        QTest::newRow("folder, no file manager either")
            << "showInFolder" << false << "Couldn't show the folder.";
    }
    void missingProgramsSayWhat()
    {
        QFETCH(QString, action);
        QFETCH(bool, link);
        QFETCH(QString, status);
        useStubs(false);
        ShareSheetModel model;
        model.setItem(
            link ? ShareItem::link(QUrl(QStringLiteral("https://example.org"))) : ShareItem::file(m_report));
        QSignalSpy done(&model, &ShareSheetModel::done);
        model.trigger(action);
        QTRY_COMPARE(model.status(), status);
        QVERIFY(model.statusIsError());
        QCOMPARE(done.count(), 0);
    }

    // "Show in folder": the file manager on the bus selects the file; without one the folder is
    // opened.
    void showInFolder()
    {
        FakeFileManager fileManager;
        QVERIFY(fileManager.start(m_bus.address()));
        {
            ShareSheetModel model;
            model.setItem(ShareItem::file(m_report));
            QSignalSpy done(&model, &ShareSheetModel::done);
            model.trigger(QStringLiteral("showInFolder"));
            QTRY_COMPARE(done.count(), 1);
            QCOMPARE(
                fileManager.shown, (QList<QStringList> { { QUrl::fromLocalFile(m_report).toString() } }));
            QVERIFY(m_stubs.runs().isEmpty());
        }
        fileManager.stop();

        ShareSheetModel model;
        model.setItem(ShareItem::file(m_report));
        QSignalSpy done(&model, &ShareSheetModel::done);
        model.trigger(QStringLiteral("showInFolder"));
        QTRY_COMPARE(done.count(), 1);
        QTRY_COMPARE(
            m_stubs.runs(), (QList<QStringList> { { "xdg-open", QFileInfo(m_report).absolutePath() } }));
    }

    // The clipboard gets the file for a file manager and the path for an editor; an address as
    // text and as a link.
    void copy()
    {
        ShareSheetModel model;
        model.setItem(ShareItem::file(m_report));
        model.trigger(QStringLiteral("copy"));
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        QVERIFY(mime);
        const QByteArray url = QUrl::fromLocalFile(m_report).toEncoded();
        QCOMPARE(mime->data(QStringLiteral("text/uri-list")).trimmed(), url);
        QCOMPARE(mime->data(QStringLiteral("x-special/gnome-copied-files")), "copy\n" + url);
        QCOMPARE(mime->text(), m_report);
        QCOMPARE(model.status(), "Copied.");
        QVERIFY(!model.statusIsError());

        model.setItem(ShareItem::link(QUrl(QStringLiteral("https://example.org/tivanel"))));
        QVERIFY(model.status().isEmpty());
        model.trigger(QStringLiteral("copyLink"));
        mime = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(mime->text(), "https://example.org/tivanel");
        QCOMPARE(mime->urls(), QList<QUrl> { QUrl(QStringLiteral("https://example.org/tivanel")) });
        QVERIFY(!mime->hasFormat(QStringLiteral("x-special/gnome-copied-files")));
        QCOMPARE(model.status(), "Link copied.");
    }

    // "Save a copy…" through the portal: the name is suggested, the copy is byte for byte the
    // file, private to the user (0600) even where an older file of that name was not.
    void saveCopyThroughThePortal_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file") << false;
        QTest::newRow("over a readable older file") << true;
    }
    void saveCopyThroughThePortal()
    {
        QFETCH(bool, existing);
        FakeFilePortal portal;
        QVERIFY(portal.start(m_bus.address()));
        auto target = scratchDir(QStringLiteral("chosen"));
        portal.chosenPath = target->filePath(QStringLiteral("for Dr Lee.pdf"));
        if (existing) {
            QFile old(portal.chosenPath);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
            old.close();
            QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                | QFileDevice::ReadOther | QFileDevice::ReadGroup));
        }

        ShareSheetModel model;
        model.setItem(ShareItem::file(m_report));
        QSignalSpy dialog(&model, &ShareSheetModel::fileDialogRequested);
        model.trigger(QStringLiteral("saveCopy"));
        QVERIFY(model.choosing());
        QTRY_VERIFY(!model.choosing());
        QCOMPARE(portal.calls, 1);
        QCOMPARE(portal.suggestedName, "Tivanel-Report.pdf");
        QCOMPARE(portal.title, "Save a copy");
        QCOMPARE(dialog.count(), 0);
        QCOMPARE(contents(portal.chosenPath), m_reportBytes);
        QCOMPARE(modeOf(portal.chosenPath), mode_t(0600));
        QVERIFY2(model.status().startsWith("Saved in ~/"), qPrintable(model.status()));
        QVERIFY(!model.statusIsError());

        // The user cancels: nothing written, nothing said.
        QVERIFY(QFile::remove(portal.chosenPath));
        portal.answer = FakeFilePortal::Answer::Cancel;
        model.trigger(QStringLiteral("saveCopy"));
        QTRY_COMPARE(portal.calls, 2);
        QTRY_VERIFY(!model.choosing());
        QVERIFY(!QFile::exists(portal.chosenPath));
        QVERIFY(model.status().isEmpty());
        portal.stop();
    }

    // The open dialog: one file, the filters as given, the same answers as the save dialog.
    void openFileThroughThePortal()
    {
        FakeFilePortal portal;
        QVERIFY(portal.start(m_bus.address()));
        portal.chosenPath = m_report;
        DesktopShare share;
        QList<std::pair<DesktopShare::ChooserAnswer, QString>> answers;
        const auto record = [&answers](DesktopShare::ChooserAnswer answer, const QString &path) {
            answers.append({ answer, path });
        };
        share.chooseOpenFile(QStringLiteral("Import readings"),
            { { QStringLiteral("Exports"), { QStringLiteral("*.csv"), QStringLiteral("*.json") } },
                { QStringLiteral("All files"), { QStringLiteral("*") } } },
            QStringLiteral("x11:2a"), record);
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(portal.method, "OpenFile");
        QCOMPARE(portal.title, "Import readings");
        QCOMPARE(portal.parentWindow, "x11:2a");
        QCOMPARE(portal.filters, (QStringList { "Exports: *.csv *.json", "All files: *" }));
        QCOMPARE(answers.first().first, DesktopShare::ChooserAnswer::Chosen);
        QCOMPARE(answers.first().second, m_report);

        portal.answer = FakeFilePortal::Answer::Cancel;
        share.chooseOpenFile(QStringLiteral("Import readings"), {}, QString(), record);
        QTRY_COMPARE(answers.size(), 2);
        QCOMPARE(answers.last().first, DesktopShare::ChooserAnswer::Cancelled);
        portal.stop();

        share.chooseOpenFile(QStringLiteral("Import readings"), {}, QString(), record);
        QTRY_COMPARE(answers.size(), 3);
        QCOMPARE(answers.last().first, DesktopShare::ChooserAnswer::Unavailable);
    }

    // A dialog the user keeps open is never timed out, but "Save a copy…" never stays disabled
    // either: it comes back when the request fails, when the portal leaves the bus, and for a new
    // item, which starts afresh (a late answer for the old one goes nowhere).
    void saveCopyNeverStuck_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("status");
        QTest::newRow("the portal refuses") << "refuse"
                                            << "Couldn't open the save dialog.";
        QTest::newRow("the portal leaves the bus") << "leave"
                                                   << "Couldn't open the save dialog.";
        QTest::newRow("a new item is shared") << "item"
                                              << "";
    }
    void saveCopyNeverStuck()
    {
        QFETCH(QString, ending);
        FakeFilePortal portal;
        QVERIFY(portal.start(m_bus.address()));
        portal.answer = ending == QLatin1String("refuse") ? FakeFilePortal::Answer::Refuse
                                                          : FakeFilePortal::Answer::Open;
        ShareSheetModel model;
        model.setItem(ShareItem::file(m_report));
        model.trigger(QStringLiteral("saveCopy"));
        QVERIFY(model.choosing());
        QTRY_COMPARE(portal.calls, 1);
        QCOMPARE(portal.parentWindow, QString()); // no window given
        if (ending == QLatin1String("leave")) {
            QTest::qWait(100); // open, and left open
            QVERIFY(model.choosing());
            portal.stop();
        } else if (ending == QLatin1String("item")) {
            model.setItem(ShareItem::file(m_report));
            QVERIFY(!model.choosing());
        }
        QTRY_VERIFY(!model.choosing());
        QFETCH(QString, status);
        QCOMPARE(model.status(), status);
        QCOMPARE(model.statusIsError(), !status.isEmpty());
        if (ending != QLatin1String("leave")) {
            // Asked again, the portal is asked again.
            model.trigger(QStringLiteral("saveCopy"));
            QTRY_COMPARE(portal.calls, 2);
            portal.stop();
        }
    }

    // The dialog opens over the app's window, which the portal knows by its X11 id in hex; a
    // Wayland surface cannot be named with Qt 6.4, and no handle is given there.
    void portalParentWindow_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<quintptr>("id");
        QTest::addColumn<QString>("handle");
        QTest::newRow("X11") << "xcb" << quintptr(0x3a00007) << "x11:3a00007";
        QTest::newRow("Wayland") << "wayland" << quintptr(0x3a00007) << "";
        QTest::newRow("no window yet") << "xcb" << quintptr(0) << "";
        QTest::newRow("offscreen") << "offscreen" << quintptr(12) << "";
    }
    void portalParentWindow()
    {
        QFETCH(QString, platform);
        QFETCH(quintptr, id);
        QTEST(ShareSheetModel::portalParentWindow(platform, id), "handle");
    }

    // No portal on the bus: the sheet's own dialog is asked for, and its answer is saved the same
    // way; a file that went away in between is reported, not copied.
    void saveCopyWithoutAPortal()
    {
        ShareSheetModel model;
        model.setItem(ShareItem::file(m_report));
        QSignalSpy dialog(&model, &ShareSheetModel::fileDialogRequested);
        model.trigger(QStringLiteral("saveCopy"));
        QTRY_COMPARE(dialog.count(), 1);
        QCOMPARE(dialog.at(0).at(0).toString(), "Tivanel-Report.pdf");
        QVERIFY(model.choosing());
        // While one dialog is open, another press asks for none.
        model.trigger(QStringLiteral("saveCopy"));
        QTest::qWait(50);
        QCOMPARE(dialog.count(), 1);

        auto target = scratchDir(QStringLiteral("dialog"));
        const QString path = target->filePath(QStringLiteral("copy.pdf"));
        model.saveCopyTo(QUrl::fromLocalFile(path));
        QVERIFY(!model.choosing());
        QCOMPARE(contents(path), m_reportBytes);
        QCOMPARE(modeOf(path), mode_t(0600));

        model.trigger(QStringLiteral("saveCopy"));
        QTRY_COMPARE(dialog.count(), 2);
        model.cancelSave();
        QVERIFY(!model.choosing());

        // A folder that cannot be written to.
        model.trigger(QStringLiteral("saveCopy"));
        QTRY_COMPARE(dialog.count(), 3);
        model.saveCopyTo(QUrl::fromLocalFile(target->filePath(QStringLiteral("no such folder/copy.pdf"))));
        QCOMPARE(model.status(), "Couldn't save the copy there.");
        QVERIFY(model.statusIsError());

        const QString gone = target->filePath(QStringLiteral("gone.pdf"));
        QFile::copy(m_report, gone);
        model.setItem(ShareItem::file(gone));
        QVERIFY(QFile::remove(gone));
        model.trigger(QStringLiteral("saveCopy"));
        QCOMPARE(model.status(), "The file to copy is gone.");
        QCOMPARE(dialog.count(), 3);
    }
};

QTEST_MAIN(TestShareSheetModel)
#include "tst_sharesheetmodel.moc"
