#include "command_line.h"

namespace {

// An option that takes a value, given as "--name VALUE" or "--name=VALUE". Returns false when
// Argument is another option; Problem is set when the value is missing.
bool TakeValue(const QStringList& Arguments, int& Index, const QString& Name, QString& Value,
               QString& Problem) {
  const QString& Argument = Arguments[Index];
  if (Argument.startsWith(Name + QLatin1Char('='))) {
    Value = Argument.mid(Name.size() + 1);
    return true;
  }
  if (Argument != Name) return false;
  if (Index + 1 >= Arguments.size()) {
    Problem = QStringLiteral("オプション %1 には値が必要です").arg(Name);
    return true;
  }
  Value = Arguments[++Index];
  return true;
}

}  // namespace

TCommandLine ReadCommandLine(const QStringList& Arguments) {
  TCommandLine Line;
  for (int Index = 1; Index < Arguments.size(); ++Index) {
    const QString& Argument = Arguments[Index];
    QString Value;
    if (Argument == QLatin1String("-h") || Argument == QLatin1String("--help")) {
      Line.Action = TCommandLine::TAction::ShowHelp;
    } else if (Argument == QLatin1String("--version")) {
      Line.Action = TCommandLine::TAction::ShowVersion;
    } else if (TakeValue(Arguments, Index, QStringLiteral("--camera-file"), Value, Line.Problem)) {
      Line.CameraFiles.append(Value);
    } else if (TakeValue(Arguments, Index, QStringLiteral("--screenshot"), Value, Line.Problem)) {
      Line.Screenshot = Value;
    } else if (Argument == QLatin1String("--quit-at-first-frame")) {
      Line.QuitAtFirstFrame = true;
    } else if (Argument.startsWith(QLatin1Char('-'))) {
      Line.Problem = QStringLiteral("不明なオプションです: %1").arg(Argument);
    } else {
      Line.Problem = QStringLiteral("余分な引数です: %1").arg(Argument);
    }
    if (!Line.Problem.isEmpty()) Line.Action = TCommandLine::TAction::WrongUsage;
    if (Line.Action != TCommandLine::TAction::Run) return Line;
  }
  return Line;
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
      "  -h, --help          この説明を表示して終了します。\n"
      "  --version           バージョンを表示して終了します。\n"
      "\n"
      "スタンプ: PNG ファイルを ~/.local/share/pelmora/stamps に置くと、次の起動から選べます。\n");
}

QString VersionText() { return QStringLiteral("pelmora " PELMORA_VERSION "\n"); }
