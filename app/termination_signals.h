// SIGTERM and SIGINT (a logout, a shutdown, Ctrl+C in a terminal) end the program as closing its
// window does: the event loop quits, and the window, as it goes, ends a clip being recorded and
// names it. The handler only writes a byte to a pipe the event loop watches; a second signal of
// the same kind, while the program is ending, ends it at once.
#pragma once

#include <QObject>

// Installs the handlers; the watch on the pipe is a child of Parent.
void QuitOnTerminationSignals(QObject* Parent);
