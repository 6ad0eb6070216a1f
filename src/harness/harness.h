#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

class QCommandLineParser;
class QQuickWindow;

// What the tour, the benchmarks and the tests ask of the app's window: a screenshot once start-up,
// the splash and the first animations are over (optionally with a sheet presented, or at a given
// moment), or quitting after the first frame or after the main tabs' first frame. The app hands
// its window over once it is built; in a normal run nothing here does anything.
namespace Harness {

// --screenshot is for everyone; the rest is hidden from --help.
[[nodiscard]] QList<QCommandLineOption> options();
// True when the run waits for the main tabs' first frame (the splash is skipped).
[[nodiscard]] bool mainFirst(const QCommandLineParser &parser);
// Watches the window as the options ask; `latestId` is the newest reading's id, for --present edit.
void attach(QQuickWindow *window, const QCommandLineParser &parser, const QString &latestId);

} // namespace Harness
