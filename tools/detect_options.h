// The command line of pelmora-detect.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

struct TDetectOptions {
  bool Help = false;
  bool Info = false;        // print the cascade's counts instead of detecting
  std::string CascadeFile;  // empty: the shipped cascade beside the program
  bool Raw = false;         // search the picture as given and print the raw hits too
  double ScaleFactor = 1.2;
  double MinScale = 2.0;
  double WindowMoveRate = 0.1;
  int Repeat = 0;         // 0: no timing; N: run the search N times and print the median time
  int MinNeighbours = 0;  // 0: every face; N: only faces built from at least N raw hits
  bool Careful = false;   // the careful search (imaging/careful_search.h) instead
  std::vector<std::string> Images;
};

// Thrown for options the tool does not take; the message says which.
class TUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The usage lines, printed with a wrong command line; --help prints them and then the help.
extern const char* const DetectUsage;
extern const char* const DetectHelp;
// The help in Japanese, usage lines included: the one printed under PELMORA_HELP_LANGUAGE=ja, for
// the Japanese manual page (tools/help_to_man.py).
extern const char* const DetectHelpInJapanese;
bool HelpInJapaneseAsked();

// Reads Args (the arguments after the program name).
TDetectOptions ParseDetectOptions(const std::vector<std::string>& Args);
