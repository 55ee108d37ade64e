/*
 * Launches the program one run at a time and times each from just before the process is created
 * until its standard output carries the first-frame message.
 */
#include "startup_bench.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

std::vector<double> StartupMillis(int Starts) {
  std::vector<double> millis;
  QTemporaryDir runtime;  // the offscreen platform wants a private runtime folder
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  for (int start = 0; start < Starts; ++start) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    program.start(QStringLiteral(PELMORA_PROGRAM),
                  {QStringLiteral("--camera-file"),
                   QStringLiteral(PELMORA_DATA_DIR "/grace_hopper_512x512.jpg"),
                   QStringLiteral("--quit-at-first-frame")});
    bool shown = false;
    // waitForReadyRead returns false on a timeout or once the process has ended, so a failed
    // launch leaves the loop with shown still false.
    while (!shown && clock.elapsed() < 10000 && program.waitForReadyRead(10000))
      shown = program.readAllStandardOutput().contains("first frame shown");
    // Read before the wait for exit, so shutdown is not counted; 412,500,000 ns gives 412.5.
    if (shown) millis.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    // Keeps launches from overlapping; a process still running afterwards is killed by QProcess's
    // destructor.
    program.waitForFinished(10000);
  }
  return millis;
}
