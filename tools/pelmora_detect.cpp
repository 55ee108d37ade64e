// pelmora-detect: the face detector on the command line.
//   pelmora-detect [--cascade FILE] [--raw] [--scale-factor F] [--min-scale S] [--move-rate R]
//                  [--repeat N] [--min-neighbours N] [--careful] IMAGE...   prints one JSON line
//                  of faces per picture
//   pelmora-detect --info [--cascade FILE]   prints the cascade's counts as one JSON line
// Exit status: 0 done, 1 the cascade failed to load, a picture could not be read (the other
// pictures are still searched) or the output could not be written, 2 wrong options.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <QCoreApplication>
#include <QLoggingCategory>

#include "detect_options.h"
#include "detect_picture.h"
#include "imaging/careful_search.h"
#include "imaging/picture_reading.h"
#include "pelmora/haar.h"
#include "standard_output.h"

namespace {

namespace fs = std::filesystem;

// The shipped cascade in the program's data folder, share/pelmora beside the executable's bin
// folder; Argv0 serves where /proc is missing.
std::string DefaultCascadeFile(const char* Argv0) {
  std::error_code error;
  fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) program = fs::absolute(Argv0, error);
  return (program.parent_path() / PELMORA_DATA_FROM_PROGRAM / "haarcascade_frontalface_default.xml")
      .lexically_normal()
      .string();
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
int Run(int argc, char** argv, const TDetectOptions& options) {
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
  std::unique_ptr<TCarefulSearch> careful;
  if (options.Careful) {
    const std::string confirmFile =
        (fs::path(cascadeFile).parent_path() / ConfirmCascadeName).string();
    try {
      careful = std::make_unique<TCarefulSearch>(*haar, confirmFile);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "pelmora-detect: %s\n", error.what());
      return 1;
    }
  }

  // The picture readers for JPEG and the like are plugins, found through the application object.
  QCoreApplication application(argc, argv);
  // The PNG reader's remarks on harmless quirks (an odd colour profile) would drown the output.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.gui.imageio*=false"));
  AllowLargePictures();
  int status = 0;
  for (const std::string& image : options.Images) {
    TPictureResult result;
    try {
      result = DetectInPicture(image, *haar, options, careful.get());
    } catch (const std::exception& error) {
      std::fprintf(stderr, "pelmora-detect: %s\n", error.what());
      status = 1;
      continue;
    }
    WriteLine(PictureJson(image, result, options));
    if (!result.NotSearched.empty())
      std::fprintf(stderr, "pelmora-detect: %s: %s\n", image.c_str(), result.NotSearched.c_str());
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  TDetectOptions options;
  try {
    options = ParseDetectOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const TUsageError& error) {
    std::fprintf(stderr, "pelmora-detect: %s\n%s\n", error.what(), DetectUsage);
    return 2;
  }
  try {
    const int status = Run(argc, argv, options);
    CloseOutput();
    return status;
  } catch (const TOutputError& error) {
    std::fprintf(stderr, "pelmora-detect: cannot write the output: %s\n", error.what());
    return 1;
  }
}
