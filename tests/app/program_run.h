// The window program run as a user runs it: with the test's environment (offscreen, a private
// home) but without GStreamer's leaks tracer, whose lines the user never sees.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

struct TProgramRun {
  int ExitCode = -1;  // -1 when it crashed or did not end within 30 s
  QString Output;     // standard output
  QString Errors;     // standard error
};

// ConfigHome, when given, is the program's configuration folder (XDG_CONFIG_HOME).
inline TProgramRun RunPelmora(const QStringList& Arguments, const QString& ConfigHome = {}) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (!ConfigHome.isEmpty()) environment.insert(QStringLiteral("XDG_CONFIG_HOME"), ConfigHome);
  environment.remove(QStringLiteral("GST_TRACERS"));
  environment.remove(QStringLiteral("GST_DEBUG"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(PELMORA_BIN_DIR "/pelmora"), Arguments);
  // Generous: a sanitizer build starts many times slower, and two tests share the two cores.
  if (!program.waitForFinished(90'000)) {
    program.kill();
    program.waitForFinished();
    return {};
  }
  return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
          QString::fromLocal8Bit(program.readAllStandardOutput()),
          QString::fromLocal8Bit(program.readAllStandardError())};
}
