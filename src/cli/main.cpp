#include "cli/cliapp.h"
#include "i18n/translations.h"
#include "platform/calendarservice.h"
#include "platform/coredumps.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

int main(int argc, char **argv)
{
    forbidCoreDumpsInRelease();

    // The bytes as given, before Qt reads (and decodes, replacing what is not UTF-8) its own options.
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));

    std::unique_ptr<QCoreApplication> app;
    if (CliApp::needsGui(arguments)) {
        // Text is drawn into a PDF, never onto a screen: no display is needed or wanted.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    Translations::install();

    const SystemCalendar calendar;
    QTextStream out(stdout);
    QTextStream err(stderr);
    return CliApp(calendar).run(arguments, out, err);
}
