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

}  // namespace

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
      "  -h, --help          この説明を表示して終了します。\n"
      "  --version           バージョンを表示して終了します。\n"
      "\n"
      "スタンプ: PNG ファイルを ~/.local/share/pelmora/stamps に置くと、次の起動から選べます。\n");
}

QString VersionText() { return QStringLiteral("pelmora " PELMORA_VERSION "\n"); }
