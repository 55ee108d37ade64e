// The program's command line: run the window (with camera files to offer), print the help or the
// version, or refuse a wrong command line with the usage.
#pragma once

#include <QString>
#include <QStringList>

struct TCommandLine {
  enum class TAction { Run, ShowHelp, ShowVersion, WrongUsage };
  TAction Action = TAction::Run;
  QStringList CameraFiles;  // --camera-file, in the order given
  QString Screenshot;       // --screenshot FILE: save the window to FILE and quit (for the docs)
  bool QuitAtFirstFrame = false;  // --quit-at-first-frame: print a line and quit once a frame shows
  QString Problem;                // what is wrong, for WrongUsage
};

// Reads Arguments, the program's name first. The first help or version option, or the first
// fault, decides.
TCommandLine ReadCommandLine(const QStringList& Arguments);

// What --help prints; it begins with the usage line.
QString HelpText();
// What --version prints: the program's name and version.
QString VersionText();
