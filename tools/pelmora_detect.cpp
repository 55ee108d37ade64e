// pelmora-detect: the face detector on the command line.
//   pelmora-detect [--cascade FILE] [--raw] [--scale-factor F] [--min-scale S] [--move-rate R]
//                  [--repeat N] [--min-neighbours N] IMAGE...   prints one JSON line of faces per
//                  picture
//   pelmora-detect --info [--cascade FILE]   prints the cascade's counts as one JSON line
// Exit status: 0 done, 1 the cascade failed to load, a picture could not be read or was damaged
// (the other pictures are still searched) or the output could not be written, 2 wrong options.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include "careful_whole_search.h"
#include "detect_options.h"
#include "detect_picture.h"
#include "pelmora/haar.h"
#include "standard_output.h"

namespace {

namespace fs = std::filesystem;

// The shipped cascade in the program's data folder, share/pelmora beside the executable's bin
// folder; Argv0 serves where the system cannot say where the program is.
std::string DefaultCascadeFile(const char* Argv0) {
  std::error_code error;
#ifdef _WIN32
  std::wstring name(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
  name.resize(length);
  fs::path program = name;
  if (length == 0) program = fs::absolute(Argv0, error);
  // In UTF-8, as the rest of the program speaks (ArgumentsInUtf8).
  const std::u8string text =
      (program.parent_path() / PELMORA_DATA_FROM_PROGRAM / "haarcascade_frontalface_default.xml")
          .lexically_normal()
          .u8string();
  return std::string(text.begin(), text.end());
#else
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) program = fs::absolute(Argv0, error);
  return (program.parent_path() / PELMORA_DATA_FROM_PROGRAM / "haarcascade_frontalface_default.xml")
      .lexically_normal()
      .string();
#endif
}

std::string InfoJson(const THaar& Haar) {
  size_t weakClassifiers = 0;
  for (const TStage& stage : Haar.Stages()) weakClassifiers += stage.WC.size();
  char json[160];
  std::snprintf(json, sizeof json,
                "{\"stages\": %zu, \"weak_classifiers\": %zu, \"features\": %zu, \"width\": %d, "
                "\"height\": %d}",
                Haar.Stages().size(), weakClassifiers, Haar.Features().size(), Haar.FeaturesW(),
                Haar.FeaturesH());
  return json;
}

// Everything after the options: the help, the cascade's counts or the pictures' lines on
// standard output. Returns the exit status; throws TOutputError when the output is lost.
int Run(char** argv, const TDetectOptions& options) {
  CheckOutputOpen();
  if (options.Help) {
    WriteLine(HelpInJapaneseAsked() ? std::string(DetectHelpInJapanese)
                                    : std::string(DetectUsage) + "\n\n" + DetectHelp);
    return 0;
  }

  const std::string cascadeFile =
      options.CascadeFile.empty() ? DefaultCascadeFile(argv[0]) : options.CascadeFile;
  std::unique_ptr<THaar> haar;
  try {
    haar = std::make_unique<THaar>(cascadeFile);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pelmora-detect: %s\n", error.what());
    return 1;
  }
  if (options.Info) {
    WriteLine(InfoJson(*haar));
    return 0;
  }

  // The careful search's second cascade lies beside the first.
  TWholeSearch careful;
  if (options.Careful) {
    try {
      careful = CarefulWholeSearch(
          *haar,
          (fs::path(cascadeFile).parent_path() / "haarcascade_frontalface_alt2.xml").string());
    } catch (const std::exception& error) {
      std::fprintf(stderr, "pelmora-detect: %s\n", error.what());
      return 1;
    }
  }

  int status = 0;
  for (const std::string& image : options.Images) {
    TPictureResult result;
    try {
      result = DetectInPicture(image, *haar, options, careful);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "pelmora-detect: %s\n", error.what());
      status = 1;
      continue;
    }
    WriteLine(PictureJson(image, result, options));
    if (!result.NotSearched.empty())
      std::fprintf(stderr, "pelmora-detect: %s: %s\n", image.c_str(), result.NotSearched.c_str());
    // Its faces are those of the part that could be read: said, and not a success.
    if (!result.Damage.empty()) {
      std::fprintf(stderr, "pelmora-detect: %s: damaged, searched as far as it could be read: %s\n",
                   image.c_str(), result.Damage.c_str());
      status = 1;
    }
  }
  return status;
}

#ifdef _WIN32
// The command line in UTF-8, whatever the system's code page: file names of any language reach
// the detector and the output as they were typed.
std::vector<std::string> ArgumentsInUtf8() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide && i < count; ++i) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    std::string argument(static_cast<size_t>(std::max(bytes, 1)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), bytes, nullptr, nullptr);
    argument.resize(argument.size() - 1);
    arguments.push_back(std::move(argument));
  }
  LocalFree(wide);
  return arguments;
}
#endif

}  // namespace

int main([[maybe_unused]] int argc, char** argv) {
#ifdef _WIN32
  // Lines end in "\n" alone, as on every other system.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  const std::vector<std::string> arguments = ArgumentsInUtf8();
#else
  const std::vector<std::string> arguments(argv + 1, argv + argc);
#endif
  TDetectOptions options;
  try {
    options = ParseDetectOptions(arguments);
  } catch (const TUsageError& error) {
    std::fprintf(stderr, "pelmora-detect: %s\n%s\n", error.what(), DetectUsage);
    return 2;
  }
  try {
    const int status = Run(argv, options);
    CloseOutput();
    return status;
  } catch (const TOutputError& error) {
    std::fprintf(stderr, "pelmora-detect: cannot write the output: %s\n", error.what());
    return 1;
  }
}
