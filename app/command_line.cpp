#include "command_line.h"

#include <QList>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// One option of the program: its spellings, the name of its value (empty: it takes none), the
// lines --help shows for it in Japanese and in English (none: a hidden option, for the tests and
// the docs' pictures), and what it does to the command line; Apply sets Line.Problem for a value
// it cannot take. Adding an option is adding an entry here (and its field to TCommandLine): the
// parser, --help and the manual pages, which are made from --help, follow.
struct TOption {
  QStringList Names;
  QString ValueName;
  QStringList Help;
  QStringList EnglishHelp;
  void (*Apply)(TCommandLine& Line, const QString& Value);
};

void Refuse(TCommandLine& Line, const QString& Japanese, const QString& English) {
  Line.Problem = Japanese;
  Line.EnglishProblem = English;
}

// Value as a whole number from Lowest to Highest; the line's problem says what is wrong otherwise.
std::optional<int> WholeNumber(const QString& Name, const QString& Value, int Lowest, int Highest,
                               TCommandLine& Line) {
  bool isNumber = false;
  const int number = Value.toInt(&isNumber);
  if (isNumber && number >= Lowest && number <= Highest) return number;
  Refuse(Line, u"オプション %1 の値が正しくありません: %2"_s.arg(Name, Value),
         u"wrong value for option %1: %2"_s.arg(Name, Value));
  return std::nullopt;
}

// Value as seconds (a decimal point allowed) from Lowest to Highest milliseconds, in
// milliseconds; the line's problem says what is wrong otherwise.
std::optional<int> Seconds(const QString& Name, const QString& Value, int Lowest, int Highest,
                           TCommandLine& Line) {
  bool isNumber = false;
  const double milliseconds = QLocale::c().toDouble(Value, &isNumber) * 1000;
  // Compared before rounding, so that a huge value or "nan" is refused, never converted.
  if (isNumber && milliseconds >= Lowest && milliseconds <= Highest)
    return static_cast<int>(std::lround(milliseconds));
  Refuse(Line, u"オプション %1 の値が正しくありません: %2"_s.arg(Name, Value),
         u"wrong value for option %1: %2"_s.arg(Name, Value));
  return std::nullopt;
}

const QList<TOption>& Options() {
  static const QList<TOption> options = {
      {{u"--camera-file"_s},
       u"PATH"_s,
       {u"画像 (PNG, JPEG) か動画のファイルをカメラとして使います。"_s,
        u"実際のカメラの後に並びます。何度でも指定できます。"_s,
        u"オプションを付けずにファイル名だけを書いても同じです。"_s},
       {u"Uses a picture (PNG, JPEG) or video file as a camera,"_s,
        u"listed after the real cameras. May be given many times."_s,
        u"A file name alone, without the option, does the same."_s},
       [](TCommandLine& Line, const QString& Value) { Line.CameraFiles.append(Value); }},
      {{u"-h"_s, u"--help"_s},
       {},
       {u"この説明を表示して終了します。"_s},
       {u"Shows this help and exits."_s},
       [](TCommandLine& Line, const QString&) { Line.Action = TCommandLine::TAction::ShowHelp; }},
      {{u"--version"_s},
       {},
       {u"バージョンを表示して終了します。"_s},
       {u"Shows the version and exits."_s},
       [](TCommandLine& Line, const QString&) {
         Line.Action = TCommandLine::TAction::ShowVersion;
       }},
      {{u"--live"_s},
       {},
       {u"なめらか表示: カメラの映像を毎コマ表示し、スタンプが顔を追いかけます。"_s},
       {u"Smooth view: every frame of the camera is shown, and the"_s,
        u"stamps follow the faces."_s},
       [](TCommandLine& Line, const QString&) { Line.Live = true; }},
      {{u"--mirror"_s},
       {},
       {u"鏡像表示: 映像を左右反転して表示し、そのまま撮影します。"_s},
       {u"Mirror view: the picture is shown flipped left to right,"_s, u"and photographed so."_s},
       [](TCommandLine& Line, const QString&) { Line.Mirror = true; }},
      {{u"--countdown"_s},
       u"N"_s,
       {u"撮影までのカウントダウンの秒数 (0, 3, 5, 10)。0 ですぐに撮影します。"_s},
       {u"Seconds of countdown before a photo (0, 3, 5, 10);"_s, u"0 takes the photo at once."_s},
       [](TCommandLine& Line, const QString& Value) {
         Line.CountdownSeconds = WholeNumber(u"--countdown"_s, Value, 0, 10, Line);
         if (Line.CountdownSeconds && !IsCountdownChoice(*Line.CountdownSeconds))
           Refuse(Line, u"オプション --countdown の値は 0, 3, 5, 10 のどれかです: %1"_s.arg(Value),
                  u"the value of option --countdown is one of 0, 3, 5, 10: %1"_s.arg(Value));
       }},
      {{u"--fullscreen"_s},
       {},
       {u"全画面表示で始めます。F11 か Esc で戻ります。"_s},
       {u"Starts in full screen; F11 or Esc leaves it."_s},
       [](TCommandLine& Line, const QString&) { Line.FullScreen = true; }},
      {{u"--burst"_s},
       {},
       {u"連写: シャッターで続けて何枚か (既定は 4 枚を 1 秒おきに) 撮り、"_s,
        u"縦に並べたストリップ (幅 2 インチ、日付入り) も保存します。"_s},
       {u"Burst: the shutter takes a few photos in a row (four,"_s,
        u"a second apart, by default) and also saves a strip of"_s,
        u"them, stacked (2 inches wide, dated)."_s},
       [](TCommandLine& Line, const QString&) { Line.Burst = true; }},
      {{u"--careful"_s},
       {},
       {u"丁寧な顔探し: 小さな顔も探し、別の検出器でも確かめた顔か、"_s,
        u"多くの当たりが重なった顔にだけスタンプを付けます"_s,
        u"(なめらか表示では 2 回続けて見つかった顔に)。"_s},
       {u"Careful face search: also looks for smaller faces, and stamps only"_s,
        u"the faces a second detector confirms or many hits make (in the live"_s,
        u"preview, those found by two searches in a row)."_s},
       [](TCommandLine& Line, const QString&) { Line.Careful = true; }},
      {{u"--min-neighbours"_s},
       u"N"_s,
       {u"検出の重なりが N 個に満たない顔にはスタンプを付けません"_s,
        u"(余分なスタンプを減らします。目安は 2)。"_s},
       {u"Puts no stamp on a face found by fewer than N overlapping"_s,
        u"detections (fewer stray stamps; 2 is a good start)."_s},
       [](TCommandLine& Line, const QString& Value) {
         Line.MinNeighbours = WholeNumber(u"--min-neighbours"_s, Value, 1, 1000, Line);
       }},
      {{u"--language"_s},
       u"LANG"_s,
       {u"表示の言語: ja (日本語) か en (英語)。選んだ言語は次の起動でも使います。"_s},
       {u"The language of the window: ja (Japanese) or en (English);"_s,
        u"it is kept for the next start."_s},
       [](TCommandLine& Line, const QString& Value) {
         if (Value == LanguageJapanese || Value == LanguageEnglish)
           Line.Language = Value;
         else
           Refuse(Line, u"オプション --language の値は ja か en です: %1"_s.arg(Value),
                  u"the value of option --language is ja or en: %1"_s.arg(Value));
       }},
      {{u"--record"_s},
       {},
       {u"最初の映像が映るとすぐに録画を始めます (キオスク向け)。"_s,
        u"録画はプレビューのメニューか Ctrl+Shift+R で止めます。"_s},
       {u"Starts recording a clip as soon as the first picture shows"_s,
        u"(for a kiosk); the preview's menu or Ctrl+Shift+R stops it."_s},
       [](TCommandLine& Line, const QString&) { Line.Record = true; }},
      {{u"--no-sound"_s},
       {},
       {u"音声なしで録画します。マイクは開きません。"_s},
       {u"Records clips without sound; the microphone is not opened."_s},
       [](TCommandLine& Line, const QString&) { Line.NoSound = true; }},
      {{u"--max-clip-seconds"_s},
       u"N"_s,
       {u"録画の長さの上限の秒数 (1 から 86400、既定は 600)。"_s,
        u"上限に達すると録画を終えて保存します。"_s},
       {u"The longest clip in seconds (1 to 86400, 600 by default);"_s,
        u"a clip that reaches it is ended and saved."_s},
       [](TCommandLine& Line, const QString& Value) {
         Line.MaxClipSeconds = WholeNumber(u"--max-clip-seconds"_s, Value, 1, 86400, Line);
       }},
      {{u"--burst-count"_s},
       u"N"_s,
       {u"連写 (--burst) で撮る枚数 (2 から 6、既定は 4)。"_s},
       {u"The photos of a burst (--burst), 2 to 6 (4 by default)."_s},
       [](TCommandLine& Line, const QString& Value) {
         Line.BurstCount =
             WholeNumber(u"--burst-count"_s, Value, BurstCountMinimum, BurstCountMaximum, Line);
       }},
      {{u"--burst-delay"_s},
       u"SECONDS"_s,
       {u"連写の 1 枚ごとの間隔の秒数 (0.5 から 3、既定は 1)。"_s},
       {u"Seconds between the photos of a burst, 0.5 to 3"_s, u"(1 by default)."_s},
       [](TCommandLine& Line, const QString& Value) {
         Line.BurstDelayMilliseconds =
             Seconds(u"--burst-delay"_s, Value, BurstDelayMinimum, BurstDelayMaximum, Line);
       }},
      {{u"--strip-caption"_s},
       u"TEXT"_s,
       {u"連写のストリップの下の行に、日付に続けて書く文字。"_s,
        u"空の文字 (\"\") で日付だけにします。次の起動でも使います。"_s},
       {u"The text after the date on the bottom line of a"_s,
        u"burst's strip; an empty text (\"\") leaves the date"_s,
        u"alone. It is kept for the next start."_s},
       [](TCommandLine& Line, const QString& Value) { Line.StripCaption = Value; }},
      {{u"--no-flash"_s},
       {},
       {u"撮影のときにプレビューを白く光らせません。"_s},
       {u"No white flash over the preview when a photo is taken."_s},
       [](TCommandLine& Line, const QString&) { Line.NoFlash = true; }},
      {{u"--effect"_s},
       u"NAME"_s,
       {u"映像の効果: none (なし)、mono (モノクロ)、sepia (セピア)、"_s,
        u"negative (ネガ)、poster (ポスター)、cool (寒色)。スタンプには付きません。"_s},
       {u"The picture effect: none, mono, sepia, negative, poster or cool"_s,
        u"(a cool tint); the stamps keep their colours."_s},
       [](TCommandLine& Line, const QString& Value) {
         Line.Effect = PictureEffectNamed(Value);
         if (Line.Effect) return;
         QStringList names;
         for (TPictureEffect effect : PictureEffects) names.append(PictureEffectName(effect));
         Refuse(Line,
                u"オプション --effect の値は %1 のどれかです: %2"_s.arg(names.join(u", "_s), Value),
                u"the value of option --effect is one of %1: %2"_s.arg(names.join(u", "_s), Value));
       }},
      {{u"--screenshot"_s},
       u"FILE"_s,
       {},
       {},
       [](TCommandLine& Line, const QString& Value) { Line.Screenshot = Value; }},
      {{u"--quit-at-first-frame"_s},
       {},
       {},
       {},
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
const QStringList QtOptionsAlone = {u"-reverse"_s, u"-widgetcount"_s, u"-testability"_s,
                                    u"-sync"_s,    u"-nograb"_s,      u"-dograb"_s};
const QStringList QtOptionsWithEquals = {u"-qmljsdebugger="_s, u"-style="_s, u"-stylesheet="_s};

// What --help says before and after the options, in each language.
const QString JapaneseHelpHead =
    u"使い方: pelmora [オプション] [ファイル...]\n"
    "ウェブカメラの映像の顔にスタンプを付けて撮影する写真ブースです。\n"
    "写真はピクチャフォルダの中の Pelmora フォルダに保存します。\n"
    "\n"
    "オプション:\n"_s;
// The blocks after the options become the manual page's sections of the same names
// (tools/help_to_man.py): the keys are those of the user guide's table.
const QString JapaneseHelpTail =
    u"\nスタンプ: PNG ファイルを ~/.local/share/pelmora/stamps に置くと、次の起動から選べます。\n"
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
    "  F1                使い方の説明を開きます。\n"_s;
const QString EnglishHelpHead =
    u"usage: pelmora [options] [file...]\n"
    "A photo booth that puts stamps on the faces in the webcam's picture.\n"
    "Photos are saved in the Pelmora folder of the Pictures folder.\n"
    "\n"
    "options:\n"_s;
const QString EnglishHelpTail =
    u"\nStamps: PNG files placed in ~/.local/share/pelmora/stamps can be chosen from\n"
    "the next start on. A right click on the preview changes these settings; the\n"
    "choices are remembered in ~/.config/pelmora/pelmora.conf for the next start.\n"
    "\n"
    "Environment:\n"
    "  PELMORA_MICROPHONE  The GStreamer source of a clip's sound, as a pipeline\n"
    "                      description (such as \"pulsesrc device=NAME\"), in place\n"
    "                      of the desktop's default microphone.\n"
    "\n"
    "Files:\n"
    "  ~/Pictures/Pelmora              The photos, the bursts' strips and the clips\n"
    "                                  (the Pelmora folder of the Pictures folder).\n"
    "  ~/.config/pelmora/pelmora.conf  The remembered choices.\n"
    "  ~/.local/share/pelmora/stamps   Your own stamps.\n"
    "\n"
    "Keys:\n"
    "  Space, Enter      Takes a photo (while the shutter or the preview has\n"
    "                    the focus).\n"
    "  Alt+T             Takes a photo.\n"
    "  Esc               Cancels the countdown, ends a burst, leaves full screen.\n"
    "  [, ]              The previous stamp, the next stamp.\n"
    "  Menu, Shift+F10   Opens the preview's menu.\n"
    "  Ctrl+L            Turns smooth view (--live) on or off.\n"
    "  Ctrl+M            Turns mirror (--mirror) on or off.\n"
    "  Ctrl+K            Steps the countdown (--countdown): none, 3, 5, 10 seconds.\n"
    "  F11               Turns full screen (--fullscreen) on or off.\n"
    "  Ctrl+F            Turns whole view on or off.\n"
    "  Ctrl+D            Turns the careful face search (--careful) on or off.\n"
    "  Ctrl+Shift+R      Starts and stops a clip (--record).\n"
    "  Ctrl+B            Turns burst (--burst) on or off.\n"
    "  F1                Opens the user's guide.\n"_s;

// The option Argument names, and its value when written "--name=VALUE"; nullptr for none.
const TOption* FindOption(const QString& Argument, std::optional<QString>& InlineValue) {
  for (const TOption& option : Options()) {
    for (const QString& name : option.Names) {
      if (Argument == name) return &option;
      if (!option.ValueName.isEmpty() && Argument.startsWith(name + u'=')) {
        InlineValue = Argument.mid(name.size() + 1);
        return &option;
      }
    }
  }
  return nullptr;
}

}  // namespace

TBoothOptions TCommandLine::AppliedTo(TBoothOptions Options) const {
  if (Live) Options.Live = true;
  if (Mirror) Options.Mirror = true;
  if (FullScreen) Options.FullScreen = true;
  if (CountdownSeconds) Options.CountdownSeconds = *CountdownSeconds;
  if (MinNeighbours) Options.MinNeighbours = *MinNeighbours;
  if (Careful) Options.Careful = true;
  if (!Language.isEmpty()) Options.Language = Language;
  if (Burst) Options.Burst = true;
  if (NoSound) Options.Sound = false;
  if (MaxClipSeconds) Options.MaxClipSeconds = *MaxClipSeconds;
  if (BurstCount) Options.BurstCount = *BurstCount;
  if (BurstDelayMilliseconds) Options.BurstDelayMilliseconds = *BurstDelayMilliseconds;
  if (StripCaption) Options.StripCaption = *StripCaption;
  if (NoFlash) Options.Flash = false;
  if (Effect) Options.Effect = *Effect;
  return Options;
}

TCommandLine ReadCommandLine(const QStringList& Arguments) {
  TCommandLine line;
  bool onlyFiles = false;
  for (qsizetype index = 1; index < Arguments.size(); ++index) {
    const QString& argument = Arguments[index];
    std::optional<QString> value;
    if (onlyFiles || !argument.startsWith(u'-')) {
      line.CameraFiles.append(argument);
    } else if (argument == u"--"_s) {
      onlyFiles = true;
    } else if (const TOption* option = FindOption(argument, value); option == nullptr) {
      Refuse(line, u"不明なオプションです: %1"_s.arg(argument),
             u"unknown option: %1"_s.arg(argument));
    } else if (value) {
      option->Apply(line, *value);
    } else if (option->ValueName.isEmpty()) {
      option->Apply(line, {});
    } else if (index + 1 < Arguments.size()) {
      option->Apply(line, Arguments[++index]);
    } else {
      Refuse(line, u"オプション %1 には値が必要です"_s.arg(argument),
             u"option %1 needs a value"_s.arg(argument));
    }
    if (!line.Problem.isEmpty()) line.Action = TCommandLine::TAction::WrongUsage;
    if (line.Action != TCommandLine::TAction::Run) return line;
  }
  return line;
}

QStringList WithoutQtOptions(const QStringList& Arguments) {
  QStringList kept = Arguments.mid(0, 1);
  for (qsizetype index = 1; index < Arguments.size(); ++index) {
    // Qt reads "--platform" as "-platform"; "--" alone ends the options.
    const QString& argument = Arguments[index];
    if (argument == u"--"_s) return kept + Arguments.mid(index);
    const QString name = argument.startsWith(u"--"_s) ? argument.mid(1) : argument;
    const bool withEquals =
        std::any_of(QtOptionsWithEquals.begin(), QtOptionsWithEquals.end(),
                    [&](const QString& start) { return name.startsWith(start); });
    if (QtOptionsWithValue.contains(name))
      ++index;
    else if (!QtOptionsAlone.contains(name) && !withEquals)
      kept.append(argument);
  }
  return kept;
}

QString HelpText(THelpLanguage Language) {
  const bool english = Language == THelpLanguage::English;
  // Each shown option's spellings and value, then its help lines in a column of their own.
  QList<QPair<QString, QStringList>> rows;
  qsizetype width = 0;
  for (const TOption& option : Options()) {
    if (option.Help.isEmpty()) continue;
    QString label = option.Names.join(u", "_s);
    if (!option.ValueName.isEmpty()) label += u' ' + option.ValueName;
    width = std::max(width, label.size());
    rows.append({label, english ? option.EnglishHelp : option.Help});
  }
  QString text = english ? EnglishHelpHead : JapaneseHelpHead;
  for (const auto& [label, help] : rows) {
    for (qsizetype line = 0; line < help.size(); ++line)
      text += u"  %1  %2\n"_s.arg(line == 0 ? label : QString(), -width).arg(help[line]);
  }
  text += english ? EnglishHelpTail : JapaneseHelpTail;
  return text;
}

THelpLanguage HelpLanguageAsked(const QString& Spoken) {
  const QString asked = qEnvironmentVariable("PELMORA_HELP_LANGUAGE");
  const QString language = asked.isEmpty() ? Spoken : asked;
  return language == LanguageEnglish ? THelpLanguage::English : THelpLanguage::Japanese;
}

QString ProblemText(const TCommandLine& Line, THelpLanguage Language) {
  return Language == THelpLanguage::English ? Line.EnglishProblem : Line.Problem;
}

QString VersionText() { return QStringLiteral("pelmora " PELMORA_VERSION "\n"); }
