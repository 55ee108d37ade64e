#include "booth/booth_messages.h"

namespace BoothText {

QString PhotoFolderCannotMake(const QString& Folder, const QString& Reason) {
  return QStringLiteral("写真の保存先フォルダ「%1」を作れません: %2").arg(Folder, Reason);
}

QString PhotoNotTaken(const QString& Why) {
  return QStringLiteral("撮影しませんでした（ライブの映像がありません）。%1").arg(Why);
}

QString ChoicesMovedAside(const QString& File, const QString& Aside) {
  return QStringLiteral("設定ファイル %1 が読めなかったため %2 に移し、新しく書き始めます")
      .arg(File, Aside);
}

QString ChoicesUnusable(const QString& File) {
  return QStringLiteral("設定ファイル %1 が読めないため、今回は選択を覚えません").arg(File);
}

QString ChoicesNotWritten(const QString& File) {
  return QStringLiteral("設定ファイル %1 に書き込めません。選択は次回に引き継がれません").arg(File);
}

QString UnknownFailure() { return QStringLiteral("原因の分からないエラーが起きました。"); }

QString PhotoSaved(const QString& FileName) {
  return FileName + QStringLiteral(" ファイルを保存しました");
}

QString PhotoNotSaved() { return QStringLiteral("写真を保存できませんでした"); }

QString CascadeUnreadable(const QString& Reason) {
  return QStringLiteral(
             "顔を探すためのカスケードファイルを読み込めません。顔は探さずにカメラの映像だけを表示"
             "します。\n%1")
      .arg(Reason);
}

QString CameraNotListed() { return QStringLiteral("選んだカメラが機器の一覧にありません。"); }

}  // namespace BoothText
