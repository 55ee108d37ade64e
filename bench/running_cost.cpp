#include "running_cost.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

namespace {

// The number in the report's line that ends with Ending (the report prints "30.0 pictures shown a
// second"); Fallback when there is no such line.
double NumberBefore(const QByteArray& Report, const QByteArray& Ending, double Fallback) {
  for (const QByteArray& line : Report.split('\n')) {
    if (!line.trimmed().endsWith(Ending)) continue;
    bool read = false;
    const double number = line.trimmed().split(' ').value(0).toDouble(&read);
    if (read) return number;
  }
  return Fallback;
}

}  // namespace

std::string RunningModeName(TRunningMode Mode) {
  switch (Mode) {
    case TRunningMode::Plain:
      return "plain";
    case TRunningMode::Live:
      return "live";
    case TRunningMode::Recording:
      return "record";
    case TRunningMode::LiveSepia:
      return "live sepia";
  }
  return "?";
}

TRunningCost MeasureRunningCost(int Width, int Height, TRunningMode Mode, int Seconds) {
  // A real window on an X server, as on a desktop; the offscreen platform would not show the cost
  // of getting the preview onto the screen.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fprintf(stderr, "the running cost needs an X display (the benchmark script starts one)\n");
    return {};
  }
  QStringList arguments = {QStringLiteral("cpu"), QString::number(Seconds),
                           QStringLiteral("%1x%2").arg(Width).arg(Height)};
  if (Mode != TRunningMode::Plain)
    arguments << QString::fromStdString(RunningModeName(Mode)).split(QLatin1Char(' '));
  // A clip is written under a home of its own, with GStreamer's test sound (the camera program
  // sees to both).
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QStringLiteral(PELMORA_CAMERA_BENCH), arguments);
  if (!program.waitForFinished((Seconds + 60) * 1000) || program.exitCode() != 0) return {};
  const QByteArray report = program.readAllStandardOutput();
  // The line with the cost ends with "% of one core: 12.34"; a recording's report goes on after it.
  const QByteArray marker = "% of one core:";
  const qsizetype at = report.indexOf(marker);
  if (at < 0) return {};
  bool read = false;
  const double percent =
      report.mid(at + marker.size()).split('\n').value(0).trimmed().toDouble(&read);
  if (!read) return {};
  return {percent, NumberBefore(report, "pictures shown a second", 0)};
}
