// The program's command line: run the window (with camera files to offer), print the help or the
// version, or refuse a wrong command line with the usage. Every option is one entry of the table
// in command_line.cpp, which the parser, --help and the manual page (made from --help) share.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "booth/booth_options.h"

struct TCommandLine {
  enum class TAction { Run, ShowHelp, ShowVersion, WrongUsage };
  TAction Action = TAction::Run;
  QStringList CameraFiles;  // --camera-file and bare file names, in the order given
  QString Screenshot;       // --screenshot FILE: save the window to FILE and quit (for the docs)
  bool QuitAtFirstFrame = false;  // --quit-at-first-frame: print a line and quit once a frame shows
  // What is wrong, for WrongUsage: a text of the catalogues and the values it names.
  const char* Problem = nullptr;
  QStringList ProblemValues;
  // The booth's options asked for; those not given keep the remembered (or default) choice.
  bool Live = false;                          // --live
  bool Mirror = false;                        // --mirror
  bool FullScreen = false;                    // --fullscreen
  std::optional<int> CountdownSeconds;        // --countdown N
  std::optional<int> MinNeighbours;           // --min-neighbours N
  bool Careful = false;                       // --careful
  QString Language;                           // --language CODE; empty when not given
  bool Burst = false;                         // --burst
  bool Record = false;                        // --record: a clip starts with the first frame
  bool NoSound = false;                       // --no-sound
  std::optional<int> MaxClipSeconds;          // --max-clip-seconds N
  std::optional<int> BurstCount;              // --burst-count N
  std::optional<int> BurstDelayMilliseconds;  // --burst-delay SECONDS
  std::optional<QString> StripCaption;        // --strip-caption TEXT ("" for the date alone)
  bool NoFlash = false;                       // --no-flash
  std::optional<TPictureEffect> Effect;       // --effect NAME

  // Options with what this command line asks for put over them.
  TBoothOptions AppliedTo(TBoothOptions Options) const;
};

// Reads Arguments, the program's name first. The first help or version option, or the first
// fault, decides. An argument that is no option names a camera file, as --camera-file does;
// after "--" every argument does.
TCommandLine ReadCommandLine(const QStringList& Arguments);

// Arguments without the options that Qt's application object takes for itself (-platform NAME,
// -style NAME, -reverse and the like, also written with "--"), so that the command line can be
// read before that object exists: it needs a display, and a wrong option must not.
QStringList WithoutQtOptions(const QStringList& Arguments);

// The language of --help and of a wrong command line's message: the manual pages' builder asks
// for one (tools/help_to_man.py, through PELMORA_HELP_LANGUAGE=ja or en); else the window's
// language, Spoken (a code of WindowLanguages()).
QString HelpLanguageAsked(const QString& Spoken = LanguageJapanese);

// What is wrong with Line, in Language.
QString ProblemText(const TCommandLine& Line, const QString& Language);
// What --help prints in Language; it begins with the usage line.
QString HelpText(const QString& Language = LanguageJapanese);
// What --version prints: the program's name and version.
QString VersionText();
