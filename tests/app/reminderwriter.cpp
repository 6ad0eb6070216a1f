// The app's side of tst_concurrentwriters: the app's own services and reminders screen model on
// the profile the environment names, changing reminders as the screen's buttons do while other
// processes change them too. Prints one line per change the app acknowledged:
//   add ID | off ID | remove ID
// A change the app did not store prints "failed ACTION ID".

#include "app/appservices.h"
#include "data/appsettings.h"
#include "fixedappearance.h"
#include "reminders/remindersmodel.h"
#include "ui/appcontext.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

const Reminder *find(const AppSettings &settings, const QUuid &id)
{
    for (const Reminder &r : settings.reminders()) {
        if (r.id == id)
            return &r;
    }
    return nullptr;
}

void say(const char *what, const QUuid &id)
{
    std::printf("%s %s\n", what, qPrintable(reminderIdText(id)));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString tag = app.arguments().value(1);
    const int count = app.arguments().value(2).toInt();

    FixedAppearance light;
    AppServices services(AppServices::standardPaths(), &light);
    RemindersModel model;
    model.setContext(services.context());
    model.componentComplete();
    const AppSettings &settings = *services.context()->settings();

    for (int i = 1; i <= count; ++i) {
        Reminder r = Reminder::makeNew();
        r.hour = i % 24;
        r.label = QStringLiteral("app-%1-%2").arg(tag).arg(i);
        model.save(r); // the editor's "Save reminder"
        say(find(settings, r.id) ? "add" : "failed add", r.id);
        if (i % 2 == 0) {
            model.toggle(reminderIdText(r.id)); // the row's switch
            const Reminder *stored = find(settings, r.id);
            say(stored && !stored->isEnabled ? "off" : "failed off", r.id);
        }
        if (i % 3 == 0) {
            model.remove(r); // the editor's "Delete"
            say(find(settings, r.id) ? "failed remove" : "remove", r.id);
        }
    }
    return 0;
}
