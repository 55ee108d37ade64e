#include "window_messages.h"

#include <QStringList>

namespace WindowText {

QString PhotoFolderCannotOpen(const QString& Folder) {
  return QStringLiteral(
             "保存先フォルダ「%1」を開けません。フォルダを表示するファイルマネージャーが見つかりま"
             "せん。")
      .arg(Folder);
}

QString StyleMissing() {
  return QStringLiteral("スタイル「Aqua Light Slate」が見つかりません。標準の見た目で続けます。");
}

QString PhotoCannotOpen(const QString& Photo) {
  return QStringLiteral("写真「%1」を開けません。写真を表示するアプリが見つかりません。")
      .arg(Photo);
}

QString UnknownError() { return QStringLiteral("原因の分からないエラーが起きました。"); }

QString OptionsChanged(const TBoothOptions& Old, const TBoothOptions& New) {
  const auto onOff = [](const char* Name, bool On) {
    return QString::fromUtf8(Name) + (On ? QStringLiteral(": オン") : QStringLiteral(": オフ"));
  };
  QStringList changes;
  if (Old.Live != New.Live) changes.append(onOff("なめらか表示", New.Live));
  if (Old.Mirror != New.Mirror) changes.append(onOff("鏡像表示", New.Mirror));
  if (Old.CountdownSeconds != New.CountdownSeconds)
    changes.append(New.CountdownSeconds == 0
                       ? QStringLiteral("カウントダウン: なし")
                       : QStringLiteral("カウントダウン: %1 秒").arg(New.CountdownSeconds));
  if ((Old.MinNeighbours > 1) != (New.MinNeighbours > 1))
    changes.append(onOff("余分なスタンプを減らす", New.MinNeighbours > 1));
  if (Old.FitToWindow != New.FitToWindow) changes.append(onOff("全体表示", New.FitToWindow));
  return changes.join(QStringLiteral("、"));
}

QString FullScreenHint() { return QStringLiteral("撮影: Space　戻る: Esc"); }

QString NoDisplay() {
  return QStringLiteral(
      "pelmora: 画面（ディスプレイ）が見つからないため、ウィンドウを開けません。"
      "デスクトップから起動するか、DISPLAY を設定してください。");
}

}  // namespace WindowText
