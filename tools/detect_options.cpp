#include "detect_options.h"

const char* const DetectUsage = "usage: pelmora-detect --info [--cascade FILE]";

namespace {

// The value after an option that takes one.
const std::string& OptionValue(const std::vector<std::string>& Args, size_t& i) {
  if (i + 1 >= Args.size()) throw TUsageError(Args[i] + " needs a value");
  return Args[++i];
}

}  // namespace

TDetectOptions ParseDetectOptions(const std::vector<std::string>& Args) {
  TDetectOptions options;
  for (size_t i = 0; i < Args.size(); ++i) {
    const std::string& arg = Args[i];
    if (arg == "--help" || arg == "-h")
      options.Help = true;
    else if (arg == "--info")
      options.Info = true;
    else if (arg == "--cascade")
      options.CascadeFile = OptionValue(Args, i);
    else if (arg.starts_with("-"))
      throw TUsageError("unknown option " + arg);
    else
      throw TUsageError("unexpected argument " + arg);
  }
  if (!options.Help && !options.Info) throw TUsageError("no mode given");
  return options;
}
