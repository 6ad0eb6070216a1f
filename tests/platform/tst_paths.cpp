/*
 * Tests how Paths resolves XDG data and cache homes, the files kept under them, and the private
 * temporary folder. The temporary folder goes under $XDG_RUNTIME_DIR when that is an own 0700
 * folder and under the cache home otherwise. Other tests cover what happens when something already
 * sits at the folder's place: loose folders are tightened, and links, files and other users'
 * folders are refused. EnvGuard changes environment variables for a single test and puts them back
 * when it goes out of scope. init gives every test function a new scratch root.
 */
#include "fileinfo.h"
#include "platform/paths.h"
#include "scratchdir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets or clears environment variables for one test and restores them afterwards.
class EnvGuard
{
public:
    // Only the first set of a name records its earlier value, so setting it twice in one test
    // still restores what was there before the test. A null QString unsets the variable, while any
    // other value is stored in its file name encoding.
    void set(const char *name, const QString &value)
    {
        if (!m_saved.contains(name))
            m_saved.insert(
                name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(value));
    }
    // Restores each touched variable, putting back the saved bytes or unsetting it when it was
    // unset before.
    ~EnvGuard()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }

private:
    // Maps each variable name to its value before the test, or to nullopt when it was not set.
    QHash<QByteArray, std::optional<QByteArray>> m_saved;
};

} // namespace

class TestPaths : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before every test function, so no test sees folders or links left by another.
        m_root = scratchDir(QStringLiteral("paths"));
        QVERIFY(m_root->isValid());
    }

    void locations()
    {
        EnvGuard env;
        // HOME is set so the fallbacks checked further down have a known base.
        env.set("HOME", QStringLiteral("/home/ann"));
        env.set("XDG_DATA_HOME", QStringLiteral("/x/data"));
        env.set("XDG_CACHE_HOME", QStringLiteral("/x/cache"));
        QCOMPARE(Paths::dataHome(), QStringLiteral("/x/data"));
        QCOMPARE(Paths::cacheHome(), QStringLiteral("/x/cache"));
        // Most stores sit in a "tivanel" folder under the data home, but the app group suite and
        // the reload marker sit in "group.com.vorn.tivanel".
        QCOMPARE(Paths::readingStorePath(), QStringLiteral("/x/data/tivanel/readings.sqlite"));
        QCOMPARE(Paths::standardSuitePath(), QStringLiteral("/x/data/tivanel/defaults.sqlite"));
        QCOMPARE(Paths::suitePath(QString::fromLatin1(Paths::appGroupSuiteName)),
            QStringLiteral("/x/data/group.com.vorn.tivanel/defaults.sqlite"));
        QCOMPARE(Paths::notificationStorePath(), QStringLiteral("/x/data/tivanel/notifications.sqlite"));
        QCOMPARE(
            Paths::widgetReloadMarkerPath(), QStringLiteral("/x/data/group.com.vorn.tivanel/reload-marker"));

        // Unset or relative values fall back to the home folder, as the XDG rules say.
        env.set("XDG_DATA_HOME", QString());
        // A relative value is ignored just like a missing one, giving /home/ann/.cache.
        env.set("XDG_CACHE_HOME", QStringLiteral("relative/cache"));
        QCOMPARE(Paths::dataHome(), QStringLiteral("/home/ann/.local/share"));
        QCOMPARE(Paths::cacheHome(), QStringLiteral("/home/ann/.cache"));
    }

    void privateTempDirLocation_data()
    {
        QTest::addColumn<bool>("withRuntimeDir");
        QTest::addColumn<QString>("expected"); // relative to the scratch root

        QTest::newRow("runtime dir") << true << "runtime/tivanel";
        QTest::newRow("no runtime dir") << false << "cache/tivanel/tmp";
    }

    void privateTempDirLocation()
    {
        QFETCH(bool, withRuntimeDir);
        QFETCH(QString, expected);

        const QString root = m_root->path();
        // The runtime folder exists and is 0700 in both rows, so the rows differ only in whether
        // XDG_RUNTIME_DIR is set.
        QVERIFY(QDir(root).mkpath(QStringLiteral("runtime")));
        QVERIFY(::chmod(QFile::encodeName(root + QStringLiteral("/runtime")).constData(), 0700) == 0);
        EnvGuard env;
        // A null QString unsets the variable, which sends the folder to cache/tivanel/tmp.
        env.set("XDG_RUNTIME_DIR", withRuntimeDir ? root + QStringLiteral("/runtime") : QString());
        env.set("XDG_CACHE_HOME", root + QStringLiteral("/cache"));

        // Naming the folder makes nothing.
        QCOMPARE(Paths::privateTempDirPath(), root + QLatin1Char('/') + expected);
        QVERIFY(!QFileInfo::exists(root + QLatin1Char('/') + expected));

        QString error;
        // Unlike privateTempDirPath, this creates the folder. It returns its path, or nullopt with
        // the reason in error.
        const auto dir = Paths::privateTempDir(&error);
        QVERIFY2(dir.has_value(), qPrintable(error));
        QCOMPARE(*dir, root + QLatin1Char('/') + expected);
        QCOMPARE(modeOf(*dir), mode_t(0700));
        // Folders made on the way are private too.
        if (!withRuntimeDir)
            QCOMPARE(modeOf(root + QStringLiteral("/cache/tivanel")), mode_t(0700));
        // A second call finds the same folder and accepts it.
        QCOMPARE(Paths::privateTempDir(), dir);
    }

    void whatIsAlreadyThere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");

        // Folders owned by the user with looser modes are accepted and set to 0700, while every
        // other kind of entry is refused.
        QTest::newRow("open folder is tightened") << "dir0755" << true;
        QTest::newRow("world-writable folder is tightened") << "dir0777" << true;
        QTest::newRow("symlink to a folder") << "symlink" << false;
        QTest::newRow("dangling symlink") << "dangling" << false;
        QTest::newRow("regular file") << "file" << false;
        QTest::newRow("folder of another user") << "foreign" << false;
    }

    void whatIsAlreadyThere()
    {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);

        const QString root = m_root->path();
        const QString runtime = root + QStringLiteral("/runtime");
        const QString place = runtime + QStringLiteral("/tivanel");
        const QString elsewhere = root + QStringLiteral("/elsewhere");
        // The runtime folder is private so it is used. The 0755 folder elsewhere lets a refusal be
        // checked for leaving it unchanged.
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0755) == 0);

        const QByteArray nativePlace = QFile::encodeName(place);
        if (kind == QLatin1String("dir0755") || kind == QLatin1String("dir0777")
            || kind == QLatin1String("foreign")) {
            // mkdir's mode is reduced by the umask, so chmod afterwards sets the row's exact mode.
            QVERIFY(::mkdir(nativePlace.constData(), 0700) == 0);
            QVERIFY(::chmod(nativePlace.constData(), kind == QLatin1String("dir0777") ? 0777 : 0755) == 0);
            if (kind == QLatin1String("foreign")) {
                // Only root can chown to another user, so without root this row is skipped.
                if (::getuid() != 0)
                    QSKIP("needs root to give a folder to another user");
                // Hands the folder to uid and gid 65534, which differ from the uid 0 that reaches
                // this line.
                QVERIFY(::chown(nativePlace.constData(), 65534, 65534) == 0);
            }
        } else if (kind == QLatin1String("symlink")) {
            QVERIFY(QFile::link(elsewhere, place));
        } else if (kind == QLatin1String("dangling")) {
            // The link points at root/missing, which does not exist; later the test checks it
            // still does not, so nothing was created through the link.
            QVERIFY(QFile::link(root + QStringLiteral("/missing"), place));
        } else if (kind == QLatin1String("file")) {
            // Opening for writing creates an empty regular file at the folder's place.
            QFile file(place);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        EnvGuard env;
        env.set("XDG_RUNTIME_DIR", runtime);
        QString error;
        const auto dir = Paths::privateTempDir(&error);
        QCOMPARE(dir.has_value(), accepted);
        if (accepted) {
            QCOMPARE(modeOf(place), mode_t(0700));
        } else {
            // The error message names the refused path.
            QVERIFY(error.contains(place));
            // Nothing beyond the refused entry was touched or created.
            QCOMPARE(modeOf(elsewhere), mode_t(0755));
            QVERIFY(!QFileInfo::exists(root + QStringLiteral("/missing")));
        }
    }

    // $XDG_RUNTIME_DIR is trusted only as the base directory rules describe it; anything else is
    // passed over for the cache folder, and the folder is opened and checked on its descriptor.
    void runtimeDirOnlyWhenPrivate_data()
    {
        // Only an own, non-link folder with mode 0700 is used as the runtime base. A link to such
        // a folder is passed over too.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("used");
        QTest::newRow("own, 0700") << "0700" << true;
        QTest::newRow("own, 0755") << "0755" << false;
        QTest::newRow("own, 0777") << "0777" << false;
        QTest::newRow("link to an own 0700 folder") << "link" << false;
        QTest::newRow("another user's folder") << "foreign" << false;
    }

    void runtimeDirOnlyWhenPrivate()
    {
        QFETCH(QString, kind);
        QFETCH(bool, used);
        const QString root = m_root->path();
        const QString runtime = root + QStringLiteral("/runtime");
        const QString real = root + QStringLiteral("/real");
        QVERIFY(QDir().mkpath(real));
        QVERIFY(::chmod(QFile::encodeName(real).constData(), 0700) == 0);
        const QByteArray native = QFile::encodeName(runtime);
        // In the link row the runtime path is a link to real, which is itself an own 0700 folder.
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(real, runtime));
        } else {
            QVERIFY(::mkdir(native.constData(), 0700) == 0);
            // The row name is read as octal, so "0755" becomes mode 0755 (493 in decimal).
            if (kind != QLatin1String("foreign"))
                QVERIFY(::chmod(native.constData(), mode_t(kind.toInt(nullptr, 8))) == 0);
            else if (::getuid() != 0)
                QSKIP("needs root to give a folder to another user");
            else
                QVERIFY(::chown(native.constData(), 65534, 65534) == 0);
        }
        EnvGuard env;
        env.set("XDG_RUNTIME_DIR", runtime);
        env.set("XDG_CACHE_HOME", root + QStringLiteral("/cache"));
        const QString expected
            = used ? runtime + QStringLiteral("/tivanel") : root + QStringLiteral("/cache/tivanel/tmp");
        QCOMPARE(Paths::privateTempDirPath(), expected);
        QString path;
        QString error;
        // Returns an open descriptor of the folder and sets path, or returns -1 and sets error.
        // The descriptor is closed right away because only the result is checked.
        const int fd = Paths::openPrivateTempDir(&path, &error);
        QVERIFY2(fd >= 0, qPrintable(error));
        ::close(fd);
        QCOMPARE(path, expected);
        QCOMPARE(modeOf(expected), mode_t(0700));
        // Nothing was made in a runtime folder that was passed over.
        if (!used && kind != QLatin1String("foreign"))
            QVERIFY(!QFileInfo::exists(real + QStringLiteral("/tivanel")));
    }

    // A link planted where the folder goes is refused, not followed.
    void plantedLinkIsRefused()
    {
        const QString root = m_root->path();
        const QString runtime = root + QStringLiteral("/runtime");
        QVERIFY(::mkdir(QFile::encodeName(runtime).constData(), 0700) == 0);
        const QString elsewhere = root + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        EnvGuard env;
        env.set("XDG_RUNTIME_DIR", runtime);
        QString error;
        // The link is placed before the call, where the tivanel folder would go.
        QVERIFY(QFile::link(elsewhere, runtime + QStringLiteral("/tivanel")));
        // Passing nullptr for the path is allowed when only the descriptor and error matter.
        QCOMPARE(Paths::openPrivateTempDir(nullptr, &error), -1);
        QVERIFY2(error.contains(runtime + QStringLiteral("/tivanel")), qPrintable(error));
    }

    void ensurePrivateDirMakesParents()
    {
        // None of the three levels exists beforehand.
        const QString deep = m_root->path() + QStringLiteral("/a/b/c");
        QString error;
        QVERIFY2(Paths::ensurePrivateDir(deep, &error), qPrintable(error));
        // Every level that ensurePrivateDir had to make gets mode 0700, not only the last one.
        for (const QString &dir : { QStringLiteral("/a"), QStringLiteral("/a/b"), QStringLiteral("/a/b/c") })
            QCOMPARE(modeOf(m_root->path() + dir), mode_t(0700));
    }

private:
    // Replaced in init before each test function.
    std::unique_ptr<QTemporaryDir> m_root;
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"
