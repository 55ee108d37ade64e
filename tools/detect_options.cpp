/*
 * Turns the command line into a TDetectOptions or throws TUsageError. ParseDetectOptions walks the
 * arguments once, left to right; an option with a value fetches it through OptionValue, which
 * advances the walk's own index, and numbers then go through a checker that wants the whole text
 * to be a number in range. Rules about combinations are tested after the walk, so they hold
 * whatever order the options came in. The help texts are separate constants that nothing ties to
 * the parser.
 */
#include "detect_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

// A const at namespace scope has internal linkage by default; the extern declaration in the header
// is what lets other files link to these texts.
const char* const DetectUsage =
    "usage: pelmora-detect [--cascade FILE] [--raw] [--scale-factor F] [--min-scale S] "
    "[--move-rate R] [--repeat N] [--min-neighbours N] [--careful] IMAGE...\n"
    "       pelmora-detect --info [--cascade FILE]";

// The defaults quoted here (1.2, 2.0, 0.1) repeat the initialisers in TDetectOptions and must be
// changed together with them.
const char* const DetectHelp =
    "Finds the faces in pictures (PNG, JPEG, PPM, PGM) with Pelmora's face detector and prints\n"
    "one line of JSON for each: {\"image\": ..., \"width\": W, \"height\": H, \"faces\": [[Left,\n"
    "Top, Right, Bottom], ...]}. A picture is searched as the window searches a camera frame: a\n"
    "copy 320 pixels wide, the faces scaled back to the picture's own pixels. Only regular\n"
    "files are read, and pictures of up to 16384 x 12288 pixels (201 megapixels).\n"
    "\n"
    "options:\n"
    "  --cascade FILE      the cascade to use; by default the one in share/pelmora beside the\n"
    "                      program's bin folder\n"
    "  --raw               search the picture as it is and add \"hits\", the windows that passed\n"
    "                      every stage ([Left, Top, Width, Height]) in the order they were "
    "grouped\n"
    "  --scale-factor F    how much each scale's window grows (default 1.2)\n"
    "  --min-scale S       the first scale (default 2.0)\n"
    "  --move-rate R       the step between windows as a part of their size (default 0.1)\n"
    "  --repeat N          run each search N times and add \"ms\", the median time of one\n"
    "  --min-neighbours N  keep only the faces built from at least N raw hits (default: all)\n"
    "  --careful           the window's careful face search: the copy of 320 pixels, and a\n"
    "                      closer look for smaller faces, each face confirmed by the cascade\n"
    "                      haarcascade_frontalface_alt2.xml beside the first one unless the\n"
    "                      copy of 320 pixels gives it 3 hits or more (not with --raw; the\n"
    "                      scale, step and neighbour options then do not apply)\n"
    "  --info              print the cascade's counts as one line of JSON instead\n"
    "  -h, --help          print this help and exit\n"
    "\n"
    "Exit status: 0 done; 1 the cascade could not be read, a picture could not be read (the\n"
    "others are still searched) or the output could not be written; 2 wrong options.";

// A new or changed option has to be carried into this text by hand, as well as into the two
// English ones and the parser.
const char* const DetectHelpInJapanese =
    "使い方: pelmora-detect [--cascade FILE] [--raw] [--scale-factor F] [--min-scale S] "
    "[--move-rate R] [--repeat N] [--min-neighbours N] [--careful] IMAGE...\n"
    "        pelmora-detect --info [--cascade FILE]\n"
    "\n"
    "Pelmora の顔検出器で画像 (PNG, JPEG, PPM, PGM) の中の顔を見つけ、画像ごとに 1 行の JSON\n"
    "を表示します: {\"image\": ..., \"width\": W, \"height\": H, \"faces\": [[Left, Top, Right,\n"
    "Bottom], ...]}。ウィンドウがカメラの映像を探すのと同じく、幅 320 ピクセルに縮めた写しの\n"
    "中を探し、見つけた顔を元の画像のピクセルに戻します。\n"
    "\n"
    "オプション:\n"
    "  --cascade FILE      使うカスケード。既定はプログラムの bin フォルダの隣の share/pelmora\n"
    "                      にあるもの\n"
    "  --raw               画像をそのまま探し、すべての段を通った窓 ([Left, Top, Width, Height])\n"
    "                      をまとめた順に \"hits\" として加えます\n"
    "  --scale-factor F    スケールごとの窓の拡大率 (既定 1.2)\n"
    "  --min-scale S       最初のスケール (既定 2.0)\n"
    "  --move-rate R       窓をずらす幅、窓の大きさに対する割合 (既定 0.1)\n"
    "  --repeat N          それぞれの検索を N 回行い、1 回の時間の中央値を \"ms\" として加えます\n"
    "  --min-neighbours N  N 個以上の窓からできた顔だけを残します (既定: すべて)\n"
    "  --careful           ウィンドウの丁寧な顔探し: 320 ピクセルの写しに加えて小さな顔も探し、\n"
    "                      最初のカスケードの隣の haarcascade_frontalface_alt2.xml でも確かめた\n"
    "                      顔だけを残します (--raw とは使えません。スケール、ずらす幅、重なりの\n"
    "                      オプションは使われません)\n"
    "  --info              代わりにカスケードの数を 1 行の JSON で表示します\n"
    "  -h, --help          この説明を表示して終了します\n"
    "\n"
    "終了ステータス: 0 完了。1 カスケードを読めなかった、画像を読めなかった (ほかの画像は\n"
    "探します) か、出力を書けなかった。2 オプションの誤り。";

// The null test comes first because a string_view must not be built from null, which getenv gives
// for an unset variable. The match is exact: "ja_JP" does not count.
bool HelpInJapaneseAsked() {
  const char* language = std::getenv("PELMORA_HELP_LANGUAGE");
  return language != nullptr && std::string_view(language) == "ja";
}

namespace {

// The value after an option that takes one.
const std::string& OptionValue(const std::vector<std::string>& Args, size_t& i) {
  if (i + 1 >= Args.size()) throw TUsageError(Args[i] + " needs a value");
  // Moves the caller's index onto the value, so the loop's own step then passes it: in "--repeat 5
  // a.png" i goes from 0 to 1 here and the loop goes on at 2. The next argument is taken even if
  // it starts with a dash.
  return Args[++i];
}

// A positive real written in full. Not a number, infinity, zero and negative values are
// refused: the detector would quietly clamp them to a bound, so the search would not be the one
// asked for. Positive values out of the detector's range are its to clamp.
double RealValue(const std::string& Option, const std::string& Text) {
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so an old ERANGE would otherwise
  // refuse a good number.
  errno = 0;
  const double value = std::strtod(Text.c_str(), &end);
  // Empty text needs its own test, since strtod then leaves end on the terminator as if all had
  // been read. "1.2x" stops at the x, and "1e999" overflows with ERANGE.
  if (Text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value) || !(value > 0.0))
    throw TUsageError(Option + " needs a positive number, not \"" + Text + "\"");
  return value;
}

// Zero is refused although it is the field's default: it stands for no timing and is reached only
// by leaving the option out. --repeat 1 does report a time.
int RepeatValue(const std::string& Text) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(Text.c_str(), &end, 10);
  // The range is checked while the value is still a long, so the cast to int below cannot lose
  // anything. "2.5" fails because strtol stops at the point.
  if (Text.empty() || *end != '\0' || errno == ERANGE || value < 1 || value > 1'000'000)
    throw TUsageError("--repeat needs a whole number from 1 to 1000000, not \"" + Text + "\"");
  return static_cast<int>(value);
}

// Typing 1 keeps the same faces as the default 0, because the filter in detect_picture.cpp runs
// only for values above 1.
int MinNeighboursValue(const std::string& Text) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(Text.c_str(), &end, 10);
  if (Text.empty() || *end != '\0' || errno == ERANGE || value < 1 || value > 1000)
    throw TUsageError("--min-neighbours needs a whole number from 1 to 1000, not \"" + Text + "\"");
  return static_cast<int>(value);
}

}  // namespace

TDetectOptions ParseDetectOptions(const std::vector<std::string>& Args) {
  TDetectOptions options;
  for (size_t i = 0; i < Args.size(); ++i) {
    // Bound to the option before OptionValue moves i, so messages name the option and not its
    // value.
    const std::string& arg = Args[i];
    // An option given twice keeps its last value, while pictures add up in order. The dash test
    // must stay below the known options; it also refuses a lone "-", so a picture whose name
    // starts with a dash has to be written as a path, such as ./-a.jpg.
    if (arg == "--help" || arg == "-h")
      options.Help = true;
    else if (arg == "--info")
      options.Info = true;
    else if (arg == "--cascade")
      options.CascadeFile = OptionValue(Args, i);
    else if (arg == "--raw")
      options.Raw = true;
    else if (arg == "--scale-factor")
      options.ScaleFactor = RealValue(arg, OptionValue(Args, i));
    else if (arg == "--min-scale")
      options.MinScale = RealValue(arg, OptionValue(Args, i));
    else if (arg == "--move-rate")
      options.WindowMoveRate = RealValue(arg, OptionValue(Args, i));
    else if (arg == "--repeat")
      options.Repeat = RepeatValue(OptionValue(Args, i));
    else if (arg == "--min-neighbours")
      options.MinNeighbours = MinNeighboursValue(OptionValue(Args, i));
    else if (arg == "--careful")
      options.Careful = true;
    else if (arg.starts_with("-"))
      throw TUsageError("unknown option " + arg);
    else
      options.Images.push_back(arg);
  }
  // Help skips the checks below and so needs no picture, but the walk is already over: an unknown
  // option beside --help still throws.
  if (options.Help) return options;
  if (options.Info && !options.Images.empty()) throw TUsageError("--info takes no pictures");
  if (!options.Info && options.Images.empty()) throw TUsageError("no picture given");
  // DetectInPicture tests Raw first, so with both set the careful search would be silently passed
  // over.
  if (options.Careful && options.Raw)
    throw TUsageError("--careful searches as the window does, not --raw");
  return options;
}
