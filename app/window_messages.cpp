#include "window_messages.h"

namespace WindowText {

QString PhotoSaved(const QString& FileName) {
  return FileName + QStringLiteral(" ファイルを保存しました");
}

QString PhotoNotSaved() { return QStringLiteral("写真を保存できませんでした"); }

QString PhotoFolderCannotOpen(const QString& Folder) {
  return QStringLiteral(
             "保存先フォルダ「%1」を開けません。フォルダを表示するファイルマネージャーが見つかりま"
             "せん。")
      .arg(Folder);
}

QString PhotoCannotOpen(const QString& Photo) {
  return QStringLiteral("写真「%1」を開けません。写真を表示するアプリが見つかりません。")
      .arg(Photo);
}

QString CascadeUnreadable(const QString& Reason) {
  return QStringLiteral(
             "顔を探すためのカスケードファイルを読み込めません。顔は探さずにカメラの映像だけを表示"
             "します。\n%1")
      .arg(Reason);
}

QString CameraNotListed() { return QStringLiteral("選んだカメラが機器の一覧にありません。"); }

QString StyleMissing() {
  return QStringLiteral("スタイル「Aqua Light Slate」が見つかりません。標準の見た目で続けます。");
}

QString UnknownError() { return QStringLiteral("原因の分からないエラーが起きました。"); }

}  // namespace WindowText
