/*
 * Checks how notificationSettingsCommand picks the program and arguments that open a desktop's
 * notification settings, or finds none. Each data row gives a desktop name, the programs that
 * count as installed, and the expected program path and arguments, where an empty program means no
 * command. The test passes a lambda as the program lookup: a name in the row's installed list
 * comes back as "/usr/bin/" plus that name, and any other name comes back empty.
 */
#include "platform/notificationsettings.h"

#include <QTest>

class TestNotificationSettings : public QObject
{
    Q_OBJECT

private slots:
    void command_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("program"); // empty: nothing opens
        QTest::addColumn<QStringList>("arguments");

        // Rows that use both settings programs show the choice being made by the desktop name
        // alone.
        const QStringList both { "gnome-control-center", "systemsettings" };
        QTest::newRow("GNOME") << "GNOME" << both << "/usr/bin/gnome-control-center"
                               << QStringList { "notifications" };
        // A prefixed value such as "ubuntu:GNOME" still leads to GNOME's settings.
        QTest::newRow("Ubuntu's GNOME")
            << "ubuntu:GNOME" << both << "/usr/bin/gnome-control-center" << QStringList { "notifications" };
        QTest::newRow("KDE") << "KDE" << both << "/usr/bin/systemsettings"
                             << QStringList { "kcm_notifications" };
        // With only systemsettings5 found, the KDE desktop gets that program with the same
        // argument.
        QTest::newRow("older Plasma") << "KDE" << QStringList { "systemsettings5" }
                                      << "/usr/bin/systemsettings5" << QStringList { "kcm_notifications" };
        // GNOME with only the KDE program installed gets no command, so one desktop's tool never
        // opens for another.
        QTest::newRow("GNOME without its settings")
            << "GNOME" << QStringList { "systemsettings" } << "" << QStringList();
        QTest::newRow("another desktop") << "XFCE" << both << "" << QStringList();
        QTest::newRow("no desktop") << "" << both << "" << QStringList();
        // The desktop name is matched without regard to case.
        QTest::newRow("lower case") << "gnome" << both << "/usr/bin/gnome-control-center"
                                    << QStringList { "notifications" };
    }

    void command()
    {
        QFETCH(QString, desktop);
        QFETCH(QStringList, installed);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);

        const std::optional<SettingsCommand> found
            = notificationSettingsCommand(desktop, [&](const QString &name) {
                  return installed.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
              });
        // On rows where no command is expected, only its absence is checked and the arguments
        // column is ignored.
        if (program.isEmpty()) {
            QVERIFY(!found);
            return;
        }
        QVERIFY(found);
        QCOMPARE(found->program, program);
        QCOMPARE(found->arguments, arguments);
    }
};

QTEST_GUILESS_MAIN(TestNotificationSettings)
#include "tst_notificationsettings.moc"
