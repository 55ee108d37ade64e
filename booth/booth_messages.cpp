/*
 * Turns events in the booth into sentences for the user. The Japanese source texts are looked up
 * in the "BoothText" context and their numbered markers filled with arg afterwards, so the lookup
 * sees each text with its markers still in it. The functions keep no state and can be called in
 * any order. Two of them pick the sentence from a struct: ClipNotStarted for a clip that never
 * began, ClipEnded for one that did.
 */
#include "booth/booth_messages.h"

#include <QCoreApplication>

#include "capture/capture_messages.h"

namespace BoothText {

// Both values go into one arg call, which fills the markers in a single pass: a folder named "a%2"
// keeps its "%2" instead of having Reason put there.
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
  // The reason goes in brackets inside the sentence, so without a full stop of its own (a camera's
  // reason is a sentence): "（カメラ「…」が取り外されました）。", not "…ました。）。".
  QString reason = Why;
  // Takes off one mark at most, Japanese or Latin: "Lost." becomes "Lost", while an empty reason
  // or one without a mark stays as it is.
  if (reason.endsWith(u'。') || reason.endsWith(u'.')) reason.chop(1);
  return QCoreApplication::translate(
             "BoothText",
             "連写が途中で止まりました（%1）。撮った %2 枚の写真は残します。4 枚そろわないため、"
             "ストリップは作りません")
      .arg(reason)
      .arg(Taken);
}

QString BurstPhotoNotSaved() {
  return QCoreApplication::translate("BoothText",
                                     "連写の写真を保存できなかったため、ストリップは作りません");
}

QString CascadeUnreadable(const QString& Reason) {
  return QCoreApplication::translate(
             "BoothText",
             "顔を探すためのカスケードファイルを読み込めません。顔は探さずにカメラの映像だけを表示"
             "します。\n%1")
      .arg(Reason);
}

// TCameraSession::ChosenDevice throws this text as UTF-8 in a std::runtime_error, and Start
// decodes what() the same way.
QString CameraNotListed() {
  return QCoreApplication::translate("BoothText", "選んだカメラが機器の一覧にありません。");
}

QString ClipStarted() { return QCoreApplication::translate("BoothText", "録画を始めました"); }

QString ClipNotStarted(const QString& Reason) {
  return QCoreApplication::translate("BoothText", "録画を始められません: %1").arg(Reason);
}

QString ClipSilent() {
  return QCoreApplication::translate("BoothText", "マイクが見つからないため、音声なしで録画します");
}

QString NoLivePicture() {
  return QCoreApplication::translate("BoothText", "カメラのライブの映像がありません");
}

QString ClipNotStarted(const TClipRefusal& Refusal) {
  switch (Refusal.Why) {
    case TClipRefusal::TWhy::NoLivePicture:
      // A fault in Trouble has words of its own, which are preferred; the general text serves when
      // Trouble holds none.
      return ClipNotStarted(Refusal.Trouble.IsFault() ? CaptureMessage(Refusal.Trouble)
                                                      : NoLivePicture());
    case TClipRefusal::TWhy::FolderNotMade:
      // Returned unwrapped: the sentence already says which folder could not be made and why.
      return PhotoFolderCannotMake(Refusal.Folder, Refusal.Reason);
    case TClipRefusal::TWhy::FileNotMade:
    case TClipRefusal::TWhy::WriterNotStarted:
      // Both are explained by Refusal.Reason alone, which is used after the switch.
      break;
  }
  return ClipNotStarted(Refusal.Reason);
}

// The order of the checks matters. A clip without a name is dealt with before the name goes into
// any sentence, and a missing end without a WriteFailure before Why is looked at, because most
// sentences chosen by Why say the clip was saved.
QString ClipEnded(const TClipEnd& End) {
  // A clip that could not be named: the naming's words name it and say why.
  if (End.Name.isEmpty()) return End.NameFailure;
  const QString& name = End.Name;
  // Its end could not be written in time: it plays as far as it was written.
  if (!End.Complete && End.WriteFailure.isEmpty())
    return QCoreApplication::translate(
               "BoothText", "録画の終わりを書き込めませんでした。途中まで再生できます: %1")
        .arg(name);
  using enum TClipEnd::TWhy;
  switch (End.Why) {
    case LengthLimit:
      // Each arg call fills the lowest marker left, not the first in the text: name takes %1 at
      // the end, then MaxSeconds takes %2, so 600 reads "上限の 600 秒".
      return QCoreApplication::translate("BoothText",
                                         "録画が上限の %2 秒に達したので保存しました: %1")
          .arg(name)
          .arg(End.MaxSeconds);
    case DiskFull:
      return QCoreApplication::translate(
                 "BoothText", "保存先の空きが少なくなったので録画を終えて保存しました: %1")
          .arg(name);
    case WriteFailed:
      return QCoreApplication::translate(
                 "BoothText", "録画を書き込めなくなったので終了しました（%2）。ここまでの録画: %1")
          .arg(name, End.WriteFailure);
    case CameraFailed:
      return QCoreApplication::translate("BoothText",
                                         "カメラが止まったので録画を終えて保存しました: %1")
          .arg(name);
    case CameraChanged:
      return QCoreApplication::translate("BoothText",
                                         "カメラか形式を切り替えたので録画を終えて保存しました: %1")
          .arg(name);
    case Closed:
      return QCoreApplication::translate("BoothText",
                                         "ウィンドウを閉じるので録画を終えて保存しました: %1")
          .arg(name);
    case Stopped:
      break;
  }
  return QCoreApplication::translate("BoothText", "録画を保存しました: %1").arg(name);
}

QString ClipsRecovered(const QStringList& Names) {
  // All names share one marker: "a" and "b" give "a, b". An empty list would leave the sentence
  // ending at its colon.
  return QCoreApplication::translate(
             "BoothText", "前回の終了時に録画中だった録画を、途中まで再生できる形で残しました: %1")
      .arg(Names.join(QStringLiteral(", ")));
}

}  // namespace BoothText
