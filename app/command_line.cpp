#include "command_line.h"

namespace {

// An option that takes a value, given as "--name VALUE" or "--name=VALUE". Returns false when
// Argument is another option; Problem is set when the value is missing.
bool TakeValue(const QStringList& Arguments, int& Index, const QString& Name, QString& Value,
               QString& Problem) {
  const QString& argument = Arguments[Index];
  if (argument.startsWith(Name + QLatin1Char('='))) {
    Value = argument.mid(Name.size() + 1);
    return true;
  }
  if (argument != Name) return false;
  if (Index + 1 >= Arguments.size()) {
    Problem = QStringLiteral("オプション %1 には値が必要です").arg(Name);
    return true;
  }
  Value = Arguments[++Index];
  return true;
}

// Value as a whole number from Lowest to Highest; Problem says what is wrong otherwise.
std::optional<int> WholeNumber(const QString& Name, const QString& Value, int Lowest, int Highest,
                               QString& Problem) {
  bool isNumber = false;
  const int number = Value.toInt(&isNumber);
  if (isNumber && number >= Lowest && number <= Highest) return number;
  Problem = QStringLiteral("オプション %1 の値が正しくありません: %2").arg(Name, Value);
  return std::nullopt;
}

}  // namespace

TBoothOptions TCommandLine::AppliedTo(TBoothOptions Options) const {
  if (Live) Options.Live = true;
  if (Mirror) Options.Mirror = true;
  if (FullScreen) Options.FullScreen = true;
  if (CountdownSeconds) Options.CountdownSeconds = *CountdownSeconds;
  if (MinNeighbours) Options.MinNeighbours = *MinNeighbours;
  return Options;
}

TCommandLine ReadCommandLine(const QStringList& Arguments) {
  TCommandLine line;
  for (int index = 1; index < Arguments.size(); ++index) {
    const QString& argument = Arguments[index];
    QString value;
    if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
      line.Action = TCommandLine::TAction::ShowHelp;
    } else if (argument == QLatin1String("--version")) {
      line.Action = TCommandLine::TAction::ShowVersion;
    } else if (TakeValue(Arguments, index, QStringLiteral("--camera-file"), value, line.Problem)) {
      line.CameraFiles.append(value);
    } else if (TakeValue(Arguments, index, QStringLiteral("--screenshot"), value, line.Problem)) {
      line.Screenshot = value;
    } else if (argument == QLatin1String("--live")) {
      line.Live = true;
    } else if (argument == QLatin1String("--mirror")) {
      line.Mirror = true;
    } else if (argument == QLatin1String("--fullscreen")) {
      line.FullScreen = true;
    } else if (TakeValue(Arguments, index, QStringLiteral("--countdown"), value, line.Problem)) {
      if (line.Problem.isEmpty()) {
        line.CountdownSeconds =
            WholeNumber(QStringLiteral("--countdown"), value, 0, 10, line.Problem);
        if (line.CountdownSeconds && !IsCountdownChoice(*line.CountdownSeconds)) {
          line.Problem =
              QStringLiteral("オプション --countdown の値は 0, 3, 5, 10 のどれかです: %1")
                  .arg(value);
        }
      }
    } else if (TakeValue(Arguments, index, QStringLiteral("--min-neighbours"), value,
                         line.Problem)) {
      if (line.Problem.isEmpty())
        line.MinNeighbours =
            WholeNumber(QStringLiteral("--min-neighbours"), value, 1, 1000, line.Problem);
    } else if (argument == QLatin1String("--quit-at-first-frame")) {
      line.QuitAtFirstFrame = true;
    } else if (argument.startsWith(QLatin1Char('-'))) {
      line.Problem = QStringLiteral("不明なオプションです: %1").arg(argument);
    } else {
      line.Problem = QStringLiteral("余分な引数です: %1").arg(argument);
    }
    if (!line.Problem.isEmpty()) line.Action = TCommandLine::TAction::WrongUsage;
    if (line.Action != TCommandLine::TAction::Run) return line;
  }
  return line;
}

QString HelpText() {
  return QStringLiteral(
      "使い方: pelmora [オプション]\n"
      "ウェブカメラの映像の顔にスタンプを付けて撮影する写真ブースです。\n"
      "写真はピクチャフォルダの中の Pelmora フォルダに保存します。\n"
      "\n"
      "オプション:\n"
      "  --camera-file PATH  画像 (PNG, JPEG) か動画のファイルをカメラとして使います。\n"
      "                      実際のカメラの後に並びます。何度でも指定できます。\n"
      "  --live              なめらか表示: カメラの映像を毎コマ表示し、スタンプが顔を\n"
      "                      追いかけます。\n"
      "  --mirror            鏡像表示: 映像を左右反転して表示し、そのまま撮影します。\n"
      "  --countdown N       撮影までのカウントダウンの秒数 (0, 3, 5, 10)。0 ですぐに撮影します。\n"
      "  --fullscreen        全画面表示で始めます。F11 か Esc で戻ります。\n"
      "  --min-neighbours N  検出の重なりが N 個に満たない顔にはスタンプを付けません\n"
      "                      (余分なスタンプを減らします。目安は 2)。\n"
      "  -h, --help          この説明を表示して終了します。\n"
      "  --version           バージョンを表示して終了します。\n"
      "\n"
      "スタンプ: PNG ファイルを ~/.local/share/pelmora/stamps に置くと、次の起動から選べます。\n"
      "プレビューを右クリックするとこれらの設定を変えられます。選んだ設定は\n"
      "~/.config/pelmora/pelmora.conf に記憶され、次の起動で使われます。\n");
}

QString VersionText() { return QStringLiteral("pelmora " PELMORA_VERSION "\n"); }
