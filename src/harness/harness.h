#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

class QCommandLineParser;
class QQuickWindow;

// What the tour, the benchmarks and the tests ask of the app's window: a screenshot once start-up,
// the splash and the first animations are over (optionally with a sheet presented, or at a given
// moment), or quitting after the first frame or after the main tabs' first frame. The app hands
// its window over once it is built; in a normal run nothing here does anything.
namespace Harness {

// --screenshot and --size are for everyone; the rest is hidden from --help.
[[nodiscard]] QList<QCommandLineOption> options();
// True when any of the options is given: the run is a screenshot, a timing or a test, so the window
// keeps its designed size (or --size), remembers nothing and leaves the running copy alone.
[[nodiscard]] bool drivesWindow(const QCommandLineParser &parser);
// The window size --size asks for: nullopt when not given; false with `error` set when it is not
// of the form WIDTHxHEIGHT.
[[nodiscard]] bool windowSize(const QCommandLineParser &parser, std::optional<QSize> *size, QString *error);
// True when the run waits for the main tabs' first frame (the splash is skipped).
[[nodiscard]] bool mainFirst(const QCommandLineParser &parser);
// Watches the window as the options ask; `latestId` is the newest reading's id, for --present edit.
void attach(QQuickWindow *window, const QCommandLineParser &parser, const QString &latestId);

} // namespace Harness
