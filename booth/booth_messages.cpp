#include "booth/booth_messages.h"

#include <QCoreApplication>

namespace BoothText {

QString PhotoFolderCannotMake(const QString& Folder, const QString& Reason) {
  return QCoreApplication::translate("BoothText", "写真の保存先フォルダ「%1」を作れません: %2")
      .arg(Folder, Reason);
}

QString PhotoNotTaken(const QString& Why) {
  return QCoreApplication::translate("BoothText",
                                     "撮影しませんでした（ライブの映像がありません）。%1")
      .arg(Why);
}

QString ChoicesMovedAside(const QString& File, const QString& Aside) {
  return QCoreApplication::translate(
             "BoothText", "設定ファイル %1 が読めなかったため %2 に移し、新しく書き始めます")
      .arg(File, Aside);
}

QString ChoicesUnusable(const QString& File) {
  return QCoreApplication::translate("BoothText",
                                     "設定ファイル %1 が読めないため、今回は選択を覚えません")
      .arg(File);
}

QString ChoicesNotWritten(const QString& File) {
  return QCoreApplication::translate(
             "BoothText", "設定ファイル %1 に書き込めません。選択は次回に引き継がれません")
      .arg(File);
}

QString UnknownFailure() {
  return QCoreApplication::translate("BoothText", "原因の分からないエラーが起きました。");
}

QString PhotoSaved(const QString& FileName) {
  return QCoreApplication::translate("BoothText", "%1 ファイルを保存しました").arg(FileName);
}

QString PhotoNotSaved() {
  return QCoreApplication::translate("BoothText", "写真を保存できませんでした");
}

QString StripSaved(const QString& FileName) {
  return QCoreApplication::translate("BoothText", "%1 ファイル（連写のストリップ）を保存しました")
      .arg(FileName);
}

QString StripNotSaved() {
  return QCoreApplication::translate("BoothText", "連写のストリップを保存できませんでした");
}

QString BurstCancelled(int Taken) {
  return QCoreApplication::translate(
             "BoothText",
             "連写を取り消しました。撮った %1 枚の写真は残します。4 枚そろわないため、ストリップは"
             "作りません")
      .arg(Taken);
}

QString BurstStopped(const QString& Why, int Taken) {
  return QCoreApplication::translate(
             "BoothText",
             "連写が途中で止まりました（%1）。撮った %2 枚の写真は残します。4 枚そろわないため、"
             "ストリップは作りません")
      .arg(Why)
      .arg(Taken);
}

QString BurstPhotoNotSaved() {
  return QCoreApplication::translate("BoothText",
                                     "連写の写真を保存できなかったため、ストリップは作りません");
}

QString NoLivePicture() {
  return QCoreApplication::translate("BoothText", "カメラの映像が止まっています");
}

QString CascadeUnreadable(const QString& Reason) {
  return QCoreApplication::translate(
             "BoothText",
             "顔を探すためのカスケードファイルを読み込めません。顔は探さずにカメラの映像だけを表示"
             "します。\n%1")
      .arg(Reason);
}

QString CameraNotListed() {
  return QCoreApplication::translate("BoothText", "選んだカメラが機器の一覧にありません。");
}

}  // namespace BoothText
