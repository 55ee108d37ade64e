#include "running_cost.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

double RunningCostPercent(int Width, int Height, int Seconds) {
  // A real window on an X server, as on a desktop; the offscreen platform would not show the cost
  // of getting the preview onto the screen.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fprintf(stderr, "the running cost needs an X display (the benchmark script starts one)\n");
    return -1;
  }
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QStringLiteral(PELMORA_CAMERA_BENCH),
                {QStringLiteral("cpu"), QString::number(Seconds),
                 QStringLiteral("%1x%2").arg(Width).arg(Height)});
  if (!program.waitForFinished((Seconds + 60) * 1000) || program.exitCode() != 0) return -1;
  // The report's last number is the percentage of one core.
  const QByteArray report = program.readAllStandardOutput().trimmed();
  bool read = false;
  const double percent = report.mid(report.lastIndexOf(' ') + 1).toDouble(&read);
  return read ? percent : -1;
}
