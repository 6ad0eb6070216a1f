#pragma once

class QCoreApplication;

// Turns SIGTERM, SIGINT and SIGHUP into an orderly QCoreApplication::quit(), so that what runs at
// quit (the widget snapshot still queued, the window's size) is done when a desktop logout or a
// terminal ends the process. The signal handler only writes a byte to a pipe; the quit happens in
// the event loop. Call once, after the application object exists.
void quitOnTerminationSignals(QCoreApplication &app);
