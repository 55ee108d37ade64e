// The program's command line: run the window (with camera files to offer), print the help or the
// version, or refuse a wrong command line with the usage.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "booth_options.h"

struct TCommandLine {
  enum class TAction { Run, ShowHelp, ShowVersion, WrongUsage };
  TAction Action = TAction::Run;
  QStringList CameraFiles;  // --camera-file, in the order given
  QString Screenshot;       // --screenshot FILE: save the window to FILE and quit (for the docs)
  bool QuitAtFirstFrame = false;  // --quit-at-first-frame: print a line and quit once a frame shows
  QString Problem;                // what is wrong, for WrongUsage
  // The booth's options asked for; those not given keep the remembered (or default) choice.
  bool Live = false;                    // --live
  bool Mirror = false;                  // --mirror
  bool FullScreen = false;              // --fullscreen
  std::optional<int> CountdownSeconds;  // --countdown N
  std::optional<int> MinNeighbours;     // --min-neighbours N

  // Options with what this command line asks for put over them.
  TBoothOptions AppliedTo(TBoothOptions Options) const;
};

// Reads Arguments, the program's name first. The first help or version option, or the first
// fault, decides.
TCommandLine ReadCommandLine(const QStringList& Arguments);

// What --help prints; it begins with the usage line.
QString HelpText();
// What --version prints: the program's name and version.
QString VersionText();
