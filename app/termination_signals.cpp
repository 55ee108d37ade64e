#include "termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

namespace {

// The pipe's end the handler writes to.
int SignalWriter = -1;

void Notify(int) {
  const int saved = errno;
  const char byte = 1;
  // Async-signal-safe; a full pipe already says it.
  [[maybe_unused]] const ssize_t wrote = write(SignalWriter, &byte, 1);
  errno = saved;
}

}  // namespace

void QuitOnTerminationSignals(QObject* Parent) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  SignalWriter = ends[1];
  auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, Parent);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [reader = ends[0]] {
    char bytes[16];
    while (read(reader, bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = Notify;
  sigemptyset(&action.sa_mask);
  // Once handled, the signal is the system's again: a second one ends the program at once.
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}
