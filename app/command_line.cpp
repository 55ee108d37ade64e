/*
 * Reads the program's arguments into a TCommandLine, lays them over given booth options and makes
 * the texts for help, version and usage faults. The table in Options() drives both parsing and
 * help: ReadCommandLine finds an entry through FindOption and calls its Apply, which fills a field
 * or records a problem through Refuse. A problem is kept as an untranslated text with its values,
 * and ProblemText puts it into the language asked for. ReadCommandLine refuses Qt's own options as
 * unknown, so a list that may hold them goes through WithoutQtOptions first.
 */
#include "command_line.h"

#include <QList>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

#include "booth/window_languages.h"
#include "program_catalogue.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The catalogues' context of the help and of the faults of a command line.
constexpr const char* Context = "CommandLine";

// One option of the program: its spellings, the name of its value (empty: it takes none), the
// text --help shows for it, in Japanese with its lines broken (nullptr: a hidden option, for the
// tests and the docs' pictures; the catalogues hold the other languages), and what it does to
// the command line; Apply sets Line.Problem for a value it cannot take. Adding an option is
// adding an entry here (and its field to TCommandLine): the parser, --help and the manual pages,
// which are made from --help, follow.
struct TOption {
  // Spelled with their leading dashes, since FindOption compares them with the argument as typed.
  QStringList Names;
  // This steers the parser as well as the help: when it is not empty, "--name=VALUE" is accepted
  // and a bare "--name" takes the next argument as its value.
  QString ValueName;
  const char* Help;
  // A plain function pointer, so the table's lambdas cannot capture anything. An option that takes
  // no value is called with an empty one.
  void (*Apply)(TCommandLine& Line, const QString& Value);
};

// Just records the fault; ReadCommandLine looks at Problem after each argument and sets the action
// to WrongUsage. Problem has to be the Japanese source text, which is the key to the catalogues,
// and Values fill its %1 and %2 in order.
void Refuse(TCommandLine& Line, const char* Problem, const QStringList& Values) {
  Line.Problem = Problem;
  Line.ProblemValues = Values;
}

// Value as a whole number from Lowest to Highest; the line's problem says what is wrong otherwise.
std::optional<int> WholeNumber(const QString& Name, const QString& Value, int Lowest, int Highest,
                               TCommandLine& Line) {
  // toInt returns 0 for text that is no number or does not fit an int, and 0 can also be a proper
  // value, so the flag has to be tested too.
  bool isNumber = false;
  const int number = Value.toInt(&isNumber);
  if (isNumber && number >= Lowest && number <= Highest) return number;
  Refuse(Line, QT_TRANSLATE_NOOP("CommandLine", "オプション %1 の値が正しくありません: %2"),
         {Name, Value});
  // The callers store this none in their field, where it looks like an option that was not given;
  // the recorded problem is what tells the two apart.
  return std::nullopt;
}

// Value as seconds (a decimal point allowed) from Lowest to Highest milliseconds, in
// milliseconds; the line's problem says what is wrong otherwise.
std::optional<int> Seconds(const QString& Name, const QString& Value, int Lowest, int Highest,
                           TCommandLine& Line) {
  bool isNumber = false;
  // The C locale keeps the decimal sign a point whatever the desktop's language. The limits are in
  // milliseconds: "0.5" is compared as 500, and with a Highest of 3000 "3.0001" becomes 3000.1 and
  // is refused, not rounded down to the limit.
  const double milliseconds = QLocale::c().toDouble(Value, &isNumber) * 1000;
  // Compared before rounding, so that a huge value or "nan" is refused, never converted.
  if (isNumber && milliseconds >= Lowest && milliseconds <= Highest)
    return static_cast<int>(std::lround(milliseconds));
  Refuse(Line, QT_TRANSLATE_NOOP("CommandLine", "オプション %1 の値が正しくありません: %2"),
         {Name, Value});
  return std::nullopt;
}

// Built at the first call and kept until the program ends, so FindOption can hand out pointers to
// its entries. The order of the entries is their order in --help.
const QList<TOption>& Options() {
  static const QList<TOption> options = {
      {{u"--camera-file"_s},
       u"PATH"_s,
       QT_TRANSLATE_NOOP("CommandLine",
                         "画像 (PNG, JPEG) か動画のファイルをカメラとして使います。\n"
                         "実際のカメラの後に並びます。何度でも指定できます。\n"
                         "オプションを付けずにファイル名だけを書いても同じです。"),
       [](TCommandLine& Line, const QString& Value) { Line.CameraFiles.append(Value); }},
      {{u"-h"_s, u"--help"_s},
       {},
       QT_TRANSLATE_NOOP("CommandLine", "この説明を表示して終了します。"),
       [](TCommandLine& Line, const QString&) { Line.Action = TCommandLine::TAction::ShowHelp; }},
      {{u"--version"_s},
       {},
       QT_TRANSLATE_NOOP("CommandLine", "バージョンを表示して終了します。"),
       [](TCommandLine& Line, const QString&) {
         // An action other than Run ends the reading, so "--version --bogus" shows the version,
         // while "--bogus --version" is a usage fault.
         Line.Action = TCommandLine::TAction::ShowVersion;
       }},
      {{u"--live"_s},
       {},
       QT_TRANSLATE_NOOP("CommandLine",
                         "なめらか表示: カメラの映像を毎コマ表示し、スタンプが顔を追いかけます。"),
       [](TCommandLine& Line, const QString&) { Line.Live = true; }},
      {{u"--mirror"_s},
       {},
       QT_TRANSLATE_NOOP("CommandLine", "鏡像表示: 映像を左右反転して表示し、そのまま撮影します。"),
       [](TCommandLine& Line, const QString&) { Line.Mirror = true; }},
      {{u"--countdown"_s},
       u"N"_s,
       QT_TRANSLATE_NOOP("CommandLine",
                         "撮影までのカウントダウンの秒数 (0, 3, 5, 10)。0 ですぐに撮影します。"),
       [](TCommandLine& Line, const QString& Value) {
         // The range is a first sieve: "12" is refused here with the general text, while "4" lies
         // in the range and is left to the test of the choices, whose message names them.
         Line.CountdownSeconds = WholeNumber(u"--countdown"_s, Value, 0, 10, Line);
         // After a refusal by WholeNumber there is no number to look at, and its problem must not
         // be replaced, so the optional is tested first.
         if (Line.CountdownSeconds && !IsCountdownChoice(*Line.CountdownSeconds))
           Refuse(Line,
                  QT_TRANSLATE_NOOP("CommandLine",
                                    "オプション --countdown の値は 0, 3, 5, 10 のどれかです: %1"),
                  {Value});
       }},
      {{u"--fullscreen"_s},
       {},
       QT_TRANSLATE_NOOP("CommandLine", "全画面表示で始めます。F11 か Esc で戻ります。"),
       [](TCommandLine& Line, const QString&) { Line.FullScreen = true; }},
      {{u"--burst"_s},
       {},
       QT_TRANSLATE_NOOP("CommandLine",
                         "連写: シャッターで続けて何枚か (既定は 4 枚を 1 秒おきに) 撮り、\n"
                         "縦に並べたストリップ (幅 2 インチ、日付入り) も保存します。"),
       [](TCommandLine& Line, const QString&) { Line.Burst = true; }},
      {{u"--careful"_s},
       {},
       QT_TRANSLATE_NOOP("CommandLine",
                         "丁寧な顔探し: 小さな顔も探し、別の検出器でも確かめた顔か、\n"
                         "多くの当たりが重なった顔にだけスタンプを付けます\n"
                         "(なめらか表示では 2 回続けて見つかった顔に)。"),
       [](TCommandLine& Line, const QString&) { Line.Careful = true; }},
      {{u"--min-neighbours"_s},
       u"N"_s,
       QT_TRANSLATE_NOOP("CommandLine",
                         "検出の重なりが N 個に満たない顔にはスタンプを付けません\n"
                         "(余分なスタンプを減らします。目安は 2)。"),
       [](TCommandLine& Line, const QString& Value) {
         // The lowest value is 1, so "--min-neighbours 0" is a usage fault and not a way to lift
         // the limit.
         Line.MinNeighbours = WholeNumber(u"--min-neighbours"_s, Value, 1, 1000, Line);
       }},
      {{u"--language"_s},
       u"LANG"_s,
       QT_TRANSLATE_NOOP("CommandLine",
                         "表示の言語: ja (日本語)、en (英語)、zh_CN (中国語の簡体字)、\n"
                         "ko (韓国語)、de (ドイツ語)、fr (フランス語)、es (スペイン語)。\n"
                         "選んだ言語は次の起動でも使います。"),
       [](TCommandLine& Line, const QString& Value) {
         if (IsWindowLanguage(Value)) {
           Line.Language = Value;
           return;
         }
         // The message lists the codes from WindowLanguages() and so follows a new language by
         // itself; the help text above names them by hand and has to be changed with it.
         QStringList codes;
         for (const TWindowLanguage& language : WindowLanguages()) codes.append(language.Code);
         Refuse(
             Line,
             QT_TRANSLATE_NOOP("CommandLine", "オプション --language の値は %1 のどれかです: %2"),
             {codes.join(u", "_s), Value});
       }},
      {{u"--record"_s},
       {},
       QT_TRANSLATE_NOOP("CommandLine",
                         "最初の映像が映るとすぐに録画を始めます (キオスク向け)。\n"
                         "録画はプレビューのメニューか Ctrl+Shift+R で止めます。"),
       [](TCommandLine& Line, const QString&) { Line.Record = true; }},
      {{u"--no-sound"_s},
       {},
       QT_TRANSLATE_NOOP("CommandLine", "音声なしで録画します。マイクは開きません。"),
       [](TCommandLine& Line, const QString&) { Line.NoSound = true; }},
      {{u"--max-clip-seconds"_s},
       u"N"_s,
       QT_TRANSLATE_NOOP("CommandLine",
                         "録画の長さの上限の秒数 (1 から 86400、既定は 600)。\n"
                         "上限に達すると録画を終えて保存します。"),
       [](TCommandLine& Line, const QString& Value) {
         // The help text repeats these limits. Changing them means changing that text too, and
         // with it the key under which its translations are found.
         Line.MaxClipSeconds = WholeNumber(u"--max-clip-seconds"_s, Value, 1, 86400, Line);
       }},
      {{u"--burst-count"_s},
       u"N"_s,
       QT_TRANSLATE_NOOP("CommandLine", "連写 (--burst) で撮る枚数 (2 から 6、既定は 4)。"),
       [](TCommandLine& Line, const QString& Value) {
         // Stored whether or not --burst is given: this sets how many pictures a burst has, not
         // that one is taken.
         Line.BurstCount =
             WholeNumber(u"--burst-count"_s, Value, BurstCountMinimum, BurstCountMaximum, Line);
       }},
      {{u"--burst-delay"_s},
       u"SECONDS"_s,
       QT_TRANSLATE_NOOP("CommandLine", "連写の 1 枚ごとの間隔の秒数 (0.5 から 3、既定は 1)。"),
       [](TCommandLine& Line, const QString& Value) {
         // Typed in seconds but kept in milliseconds: "1.5" is stored as 1500.
         Line.BurstDelayMilliseconds =
             Seconds(u"--burst-delay"_s, Value, BurstDelayMinimum, BurstDelayMaximum, Line);
       }},
      {{u"--strip-caption"_s},
       u"TEXT"_s,
       QT_TRANSLATE_NOOP("CommandLine",
                         "連写のストリップの下の行に、日付に続けて書く文字。\n"
                         "空の文字 (\"\") で日付だけにします。次の起動でも使います。"),
       [](TCommandLine& Line, const QString& Value) { Line.StripCaption = Value; }},
      {{u"--no-flash"_s},
       {},
       QT_TRANSLATE_NOOP("CommandLine", "撮影のときにプレビューを白く光らせません。"),
       [](TCommandLine& Line, const QString&) { Line.NoFlash = true; }},
      {{u"--effect"_s},
       u"NAME"_s,
       QT_TRANSLATE_NOOP(
           "CommandLine",
           "映像の効果: none (なし)、mono (モノクロ)、sepia (セピア)、\n"
           "negative (ネガ)、poster (ポスター)、cool (寒色)。スタンプには付きません。"),
       [](TCommandLine& Line, const QString& Value) {
         // The result is stored before it is tested; for an unknown name the field stays none, and
         // the recorded problem keeps that from passing for an option left out.
         Line.Effect = PictureEffectNamed(Value);
         if (Line.Effect) return;
         QStringList names;
         for (TPictureEffect effect : PictureEffects) names.append(PictureEffectName(effect));
         Refuse(Line,
                QT_TRANSLATE_NOOP("CommandLine", "オプション --effect の値は %1 のどれかです: %2"),
                {names.join(u", "_s), Value});
       }},
      {{u"--screenshot"_s},
       u"FILE"_s,
       nullptr,
       [](TCommandLine& Line, const QString& Value) { Line.Screenshot = Value; }},
      {{u"--quit-at-first-frame"_s},
       {},
       nullptr,
       [](TCommandLine& Line, const QString&) { Line.QuitAtFirstFrame = true; }},
  };
  return options;
}

// The options of Qt's application objects (QGuiApplication, QApplication and the X11 platform),
// which they take out of the command line themselves; those of the first list take a value.
const QStringList QtOptionsWithValue = {u"-platform"_s,
                                        u"-platformpluginpath"_s,
                                        u"-platformtheme"_s,
                                        u"-plugin"_s,
                                        u"-qwindowgeometry"_s,
                                        u"-geometry"_s,
                                        u"-qwindowtitle"_s,
                                        u"-title"_s,
                                        u"-qwindowicon"_s,
                                        u"-icon"_s,
                                        u"-session"_s,
                                        u"-style"_s,
                                        u"-stylesheet"_s,
                                        u"-display"_s,
                                        u"-name"_s,
                                        u"-visual"_s};
// The three lists spell the options with one dash; WithoutQtOptions drops the second dash of an
// argument before it looks here.
const QStringList QtOptionsAlone = {u"-reverse"_s, u"-widgetcount"_s, u"-testability"_s,
                                    u"-sync"_s,    u"-nograb"_s,      u"-dograb"_s};
// These are beginnings, not whole names: "-style=fusion" is a single argument, while "-style" is
// in the first list and takes the next argument with it.
const QStringList QtOptionsWithEquals = {u"-qmljsdebugger="_s, u"-style="_s, u"-stylesheet="_s};

// What --help says before and after the options.
const char* const HelpHead =
    QT_TRANSLATE_NOOP("CommandLine",
                      "使い方: pelmora [オプション] [ファイル...]\n"
                      "ウェブカメラの映像の顔にスタンプを付けて撮影する写真ブースです。\n"
                      "写真はピクチャフォルダの中の Pelmora フォルダに保存します。\n"
                      "\n"
                      "オプション:\n");
// The blocks after the options become the manual page's sections of the same names
// (tools/help_to_man.py): the keys are those of the user guide's table.
const char* const HelpTail = QT_TRANSLATE_NOOP(
    "CommandLine",
    "スタンプ: PNG ファイルを ~/.local/share/pelmora/stamps に置くと、次の起動から選べます。\n"
    "プレビューを右クリックするとこれらの設定を変えられます。選んだ設定は\n"
    "~/.config/pelmora/pelmora.conf に記憶され、次の起動で使われます。\n"
    "\n"
    "環境変数:\n"
    "  PELMORA_MICROPHONE  録画の音声の GStreamer のソースを、パイプラインの記述\n"
    "                      （\"pulsesrc device=名前\" など）で指定します。\n"
    "                      指定しなければデスクトップの既定のマイクを使います。\n"
    "\n"
    "ファイル:\n"
    "  ~/Pictures/Pelmora              写真、連写の縦長写真と録画（ピクチャフォルダの\n"
    "                                  中の Pelmora フォルダ）。\n"
    "  ~/.config/pelmora/pelmora.conf  記憶された設定。\n"
    "  ~/.local/share/pelmora/stamps   自分のスタンプ。\n"
    "\n"
    "キー:\n"
    "  Space, Enter      撮影します（撮影ボタンかプレビューにフォーカスがあるとき）。\n"
    "  Alt+T             撮影します。\n"
    "  Esc               カウントダウンを取り消し、連写を終え、\n"
    "                    全画面表示から戻ります。\n"
    "  [, ]              前のスタンプ、次のスタンプ。\n"
    "  Menu, Shift+F10   プレビューのメニューを開きます。\n"
    "  Ctrl+L            なめらか表示 (--live) を切り替えます。\n"
    "  Ctrl+M            鏡像表示 (--mirror) を切り替えます。\n"
    "  Ctrl+K            カウントダウン (--countdown) を、なし、3、5、10 秒の\n"
    "                    順に切り替えます。\n"
    "  F11               全画面表示 (--fullscreen) を切り替えます。\n"
    "  Ctrl+F            全体表示を切り替えます。\n"
    "  Ctrl+D            丁寧な顔探し (--careful) を切り替えます。\n"
    "  Ctrl+Shift+R      録画 (--record) を始め、止めます。\n"
    "  Ctrl+B            連写 (--burst) を切り替えます。\n"
    "  F1                使い方の説明を開きます。\n");

// The option Argument names, and its value when written "--name=VALUE"; nullptr for none.
const TOption* FindOption(const QString& Argument, std::optional<QString>& InlineValue) {
  for (const TOption& option : Options()) {
    for (const QString& name : option.Names) {
      // InlineValue is left untouched here, so the caller's none tells it to look for the value in
      // the next argument.
      if (Argument == name) return &option;
      // "--countdown=5" gives the value "5", and "--countdown=" an empty value, which is not the
      // same as none. "--live=1" finds no entry, because --live takes no value, and is refused as
      // an unknown option.
      if (!option.ValueName.isEmpty() && Argument.startsWith(name + u'=')) {
        InlineValue = Argument.mid(name.size() + 1);
        return &option;
      }
    }
  }
  return nullptr;
}

}  // namespace

// Options is a copy; what the command line does not name comes back unchanged. A switch works in
// one direction, so leaving out --live does not turn off a Live that was already set. CameraFiles,
// Record, Screenshot and QuitAtFirstFrame are not carried over; they are read from the
// TCommandLine itself.
TBoothOptions TCommandLine::AppliedTo(TBoothOptions Options) const {
  if (Live) Options.Live = true;
  if (Mirror) Options.Mirror = true;
  if (FullScreen) Options.FullScreen = true;
  // The test asks whether the option was given, not whether its value is nonzero: "--countdown 0"
  // has to replace an earlier 3.
  if (CountdownSeconds) Options.CountdownSeconds = *CountdownSeconds;
  if (MinNeighbours) Options.MinNeighbours = *MinNeighbours;
  if (Careful) Options.Careful = true;
  if (!Language.isEmpty()) Options.Language = Language;
  if (Burst) Options.Burst = true;
  if (NoSound) Options.Sound = false;
  if (MaxClipSeconds) Options.MaxClipSeconds = *MaxClipSeconds;
  if (BurstCount) Options.BurstCount = *BurstCount;
  if (BurstDelayMilliseconds) Options.BurstDelayMilliseconds = *BurstDelayMilliseconds;
  // Being given counts here, not being empty: an empty caption replaces the earlier one and leaves
  // the date alone on the strip.
  if (StripCaption) Options.StripCaption = *StripCaption;
  if (NoFlash) Options.Flash = false;
  if (Effect) Options.Effect = *Effect;
  return Options;
}

// Goes from left to right and stops at the first fault, --help or --version. Files add up, while
// for a repeated option with a single value the last one wins: "a.png --countdown 3 --countdown=5
// b.png" gives two camera files and a countdown of 5.
TCommandLine ReadCommandLine(const QStringList& Arguments) {
  TCommandLine line;
  bool onlyFiles = false;
  // The first argument is the program's own name.
  for (qsizetype index = 1; index < Arguments.size(); ++index) {
    const QString& argument = Arguments[index];
    std::optional<QString> value;
    // After "--" even a name such as "-face.png" is a file. Before it, a lone "-" counts as an
    // option and is refused as unknown.
    if (onlyFiles || !argument.startsWith(u'-')) {
      line.CameraFiles.append(argument);
    } else if (argument == u"--"_s) {
      onlyFiles = true;
    } else if (const TOption* option = FindOption(argument, value); option == nullptr) {
      Refuse(line, QT_TRANSLATE_NOOP("CommandLine", "不明なオプションです: %1"), {argument});
    } else if (value) {
      option->Apply(line, *value);
    } else if (option->ValueName.isEmpty()) {
      option->Apply(line, {});
    } else if (index + 1 < Arguments.size()) {
      // The next argument is the value whatever it looks like: "--camera-file --live" takes
      // "--live" as a path. The increment keeps the loop from reading it again as an option.
      option->Apply(line, Arguments[++index]);
    } else {
      Refuse(line, QT_TRANSLATE_NOOP("CommandLine", "オプション %1 には値が必要です"), {argument});
    }
    // Tested after each argument, so the first fault is the one reported and no later option can
    // replace it.
    if (line.Problem != nullptr) line.Action = TCommandLine::TAction::WrongUsage;
    if (line.Action != TCommandLine::TAction::Run) return line;
  }
  return line;
}

// Keeps the program name in front, since ReadCommandLine skips the first entry: "pelmora -platform
// offscreen --live" becomes "pelmora --live".
QStringList WithoutQtOptions(const QStringList& Arguments) {
  QStringList kept = Arguments.mid(0, 1);
  for (qsizetype index = 1; index < Arguments.size(); ++index) {
    // Qt reads "--platform" as "-platform"; "--" alone ends the options.
    const QString& argument = Arguments[index];
    // The "--" itself is kept too, because ReadCommandLine needs it to take the rest as files.
    if (argument == u"--"_s) return kept + Arguments.mid(index);
    // This form serves the lookup alone; an argument that is kept goes on as it was typed.
    const QString name = argument.startsWith(u"--"_s) ? argument.mid(1) : argument;
    const bool withEquals =
        std::any_of(QtOptionsWithEquals.begin(), QtOptionsWithEquals.end(),
                    [&](const QString& start) { return name.startsWith(start); });
    // The increment drops the option's value as well; when the option comes last, it just ends the
    // loop.
    if (QtOptionsWithValue.contains(name))
      ++index;
    else if (!QtOptionsAlone.contains(name) && !withEquals)
      kept.append(argument);
  }
  return kept;
}

QString HelpText(const QString& Language) {
  // Each shown option's spellings and value, then its help lines in a column of their own.
  QList<QPair<QString, QStringList>> rows;
  // The column is as wide as the longest label, which is known once all options have been seen, so
  // the rows are gathered first and written afterwards.
  qsizetype width = 0;
  for (const TOption& option : Options()) {
    // Skipped before the label is measured, so a hidden option does not widen the column.
    if (option.Help == nullptr) continue;
    QString label = option.Names.join(u", "_s);
    if (!option.ValueName.isEmpty()) label += u' ' + option.ValueName;
    width = std::max(width, label.size());
    // Translated whole and split afterwards, so a translation may have more or fewer lines than
    // the Japanese text.
    rows.append({label, TranslatedInto(Language, Context, option.Help).split(u'\n')});
  }
  QString text = TranslatedInto(Language, Context, HelpHead);
  for (const auto& [label, help] : rows) {
    // The label stands on the first line alone, and further lines get blanks in its place. The
    // negative width pads on the right: in a column of 12, "--live" is followed by six blanks
    // before the gap.
    for (qsizetype line = 0; line < help.size(); ++line)
      text += u"  %1  %2\n"_s.arg(line == 0 ? label : QString(), -width).arg(help[line]);
  }
  text += u'\n' + TranslatedInto(Language, Context, HelpTail);
  return text;
}

// The environment variable overrides Spoken when it holds a code that IsWindowLanguage accepts;
// another value is passed over without a message.
QString HelpLanguageAsked(const QString& Spoken) {
  const QString asked = qEnvironmentVariable("PELMORA_HELP_LANGUAGE");
  return IsWindowLanguage(asked) ? asked : Spoken;
}

// Empty when the line has no problem. A translation has to keep the markers of the source text, or
// the values are not shown.
QString ProblemText(const TCommandLine& Line, const QString& Language) {
  if (Line.Problem == nullptr) return {};
  QString text = TranslatedInto(Language, Context, Line.Problem);
  // All values in one step, so that a value holding "%2" stays as written.
  if (Line.ProblemValues.size() == 1) return text.arg(Line.ProblemValues[0]);
  // One and two values are handled; a Refuse with three would need a case of its own, as its
  // markers would be left in the text.
  if (Line.ProblemValues.size() == 2) return text.arg(Line.ProblemValues[0], Line.ProblemValues[1]);
  return text;
}

// PELMORA_VERSION has to be a string literal, since the compiler joins the three pieces into one.
QString VersionText() { return QStringLiteral("pelmora " PELMORA_VERSION "\n"); }
