#include "capture/capture_messages.h"

namespace CaptureText {

QString GraphNotBuilt() { return QStringLiteral("キャプチャグラフが作られていません。"); }

QString CameraGone(const QString& Name) {
  return QStringLiteral("カメラ「%1」は取り外されています。").arg(Name);
}

QString CameraUnplugged(const QString& Name) {
  return QStringLiteral("カメラ「%1」が取り外されました。").arg(Name);
}

QString CameraCannotOpen(const QString& Name) {
  return QStringLiteral("カメラ「%1」を開けません。").arg(Name);
}

QString CameraCannotStart(const QString& Name, const QString& Reason) {
  return QStringLiteral("カメラ「%1」を開始できません: %2").arg(Name, Reason);
}

QString CameraStreamEnded(const QString& Name) {
  return QStringLiteral("カメラ「%1」の映像が終わりました。").arg(Name);
}

QString CameraStreamStopped(const QString& Name, const QString& Reason) {
  return QStringLiteral("カメラ「%1」の映像が止まりました: %2").arg(Name, Reason);
}

QString CameraSilent(const QString& Name, int Seconds) {
  return QStringLiteral("カメラ「%1」から %2 秒たっても映像が届きません。").arg(Name).arg(Seconds);
}

QString CameraStalled(const QString& Name, int Seconds) {
  return QStringLiteral("カメラ「%1」から %2 秒以上映像が届いていません。").arg(Name).arg(Seconds);
}

QString CameraFramesDamaged(const QString& Name) {
  return QStringLiteral(
             "カメラ「%1」から届く映像が壊れています（USB の接続が不安定かもしれません）。")
      .arg(Name);
}

QString FileMissing(const QString& Name) {
  return QStringLiteral("ファイル「%1」がありません。").arg(Name);
}

QString FileNotRegular(const QString& Name) {
  return QStringLiteral(
             "ファイル「%1」は通常のファイルではありません（FIFO やデバイスなど）。"
             "カメラとして使えるのは画像か動画のファイルだけです。")
      .arg(Name);
}

QString FileNotReadable(const QString& Name) {
  return QStringLiteral("ファイル「%1」を読む権限がありません。").arg(Name);
}

QString FileEmpty(const QString& Name) {
  return QStringLiteral("ファイル「%1」は空です（0 バイト）。").arg(Name);
}

QString FileCannotRead(const QString& Name, const QString& Reason) {
  return QStringLiteral("ファイル「%1」を読み込めません: %2").arg(Name, Reason);
}

QString FileCannotPlay(const QString& Name, const QString& Reason) {
  return QStringLiteral("ファイル「%1」を再生できません: %2").arg(Name, Reason);
}

QString FileShrankWhilePlaying(const QString& Name) {
  return QStringLiteral(
             "ファイル「%1」が再生中に短くなりました（切り詰められたか書き換えられました）。")
      .arg(Name);
}

QString MissingPlugin(const QString& What, const QString& Package) {
  return QStringLiteral("再生に必要なプラグインがありません（%1）。%2 をインストールしてください。")
      .arg(What, Package);
}

QString NoVideoInFile() {
  return QStringLiteral("映像が入っていません（音声だけのファイルなど）。");
}

QString CannotStartPlaying() { return QStringLiteral("再生を開始できません。"); }

QString CannotRead() { return QStringLiteral("読み込めません。"); }

QString NoFirstPicture(int Seconds) {
  return QStringLiteral("%1 秒たっても最初の映像が届きません。").arg(Seconds);
}

QString PictureSizeUnknown() { return QStringLiteral("映像の大きさが分かりません。"); }

QString FrameOutOfMemory() {
  return QStringLiteral("カメラの映像を受け取るためのメモリが足りません。");
}

QString GstreamerCannotStart(const QString& Reason) {
  return QStringLiteral("GStreamer を開始できません: %1").arg(Reason);
}

QString GstreamerElementMissing(const QString& Element, const QString& Package) {
  return QStringLiteral("GStreamer の要素 %1 がありません。%2 をインストールしてください。")
      .arg(Element, Package);
}

}  // namespace CaptureText
