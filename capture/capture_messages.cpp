/*
 * Turns a capture fault into the Japanese sentence the user reads: Kind picks the template, and
 * Subject, Detail and Seconds fill its places. Detail goes in as it stands, so sentences nest:
 * TCaptureFault::Because calls this for the reason, and the result becomes the tail of the outer
 * fault's sentence. Cause is not read here, since its words are already in Detail. Each text is a
 * literal passed to translate under one context, which returns the literal itself when no
 * translation is installed.
 */
#include "capture/capture_messages.h"

#include <QCoreApplication>

QString CaptureMessage(const TCaptureFault& Fault) {
  const QString& name = Fault.Subject;
  const QString& detail = Fault.Detail;
  using enum TCaptureFaultKind;
  // Without a default label, a compiler that checks switches over enums can point out a kind added
  // without a sentence.
  switch (Fault.Kind) {
    case None:
      return {};
    case GraphNotBuilt:
      return QCoreApplication::translate("CaptureText", "キャプチャグラフが作られていません。");

    case CameraGone:
      return QCoreApplication::translate("CaptureText", "カメラ「%1」は取り外されています。")
          .arg(name);
    case CameraUnplugged:
      return QCoreApplication::translate("CaptureText", "カメラ「%1」が取り外されました。")
          .arg(name);
    // Only the name is shown: a Detail set on this kind does not reach the user.
    case CameraCannotOpen:
      return QCoreApplication::translate("CaptureText", "カメラ「%1」を開けません。").arg(name);
    // Both values go in with one arg call, so a %2 that happens to stand in the camera's name
    // stays as text and is not replaced by detail.
    case CameraCannotStart:
      return QCoreApplication::translate("CaptureText", "カメラ「%1」を開始できません: %2")
          .arg(name, detail);
    case CameraStreamEnded:
      return QCoreApplication::translate("CaptureText", "カメラ「%1」の映像が終わりました。")
          .arg(name);
    // The name's marker appears twice, and one argument fills both places.
    case CameraStreamStopped:
      // The camera is still there: the user is told how to start it again.
      return QCoreApplication::translate("CaptureText",
                                         "カメラ「%1」の映像が止まりました: %2 "
                                         "カメラの一覧で「%1」をクリックすると、もう一度映します。")
          .arg(name, detail);
    // CheckHealth picks this kind while no frame has arrived at all, and CameraStalled once one
    // has. Its seconds are rounded up: a limit of 1500 ms is told as 2.
    case CameraSilent:
      return QCoreApplication::translate("CaptureText",
                                         "カメラ「%1」から %2 秒たっても映像が届きません。")
          .arg(name)
          .arg(Fault.Seconds);
    case CameraStalled:
      return QCoreApplication::translate("CaptureText",
                                         "カメラ「%1」から %2 秒以上映像が届いていません。")
          .arg(name)
          .arg(Fault.Seconds);
    case CameraFramesDamaged:
      return QCoreApplication::translate(
                 "CaptureText",
                 "カメラ「%1」から届く映像が壊れています（USB の接続が不安定かもしれません）。")
          .arg(name);

    case FileMissing:
      return QCoreApplication::translate("CaptureText", "ファイル「%1」がありません。").arg(name);
    case FileNotRegular:
      return QCoreApplication::translate(
                 "CaptureText",
                 "ファイル「%1」は通常のファイルではありません（FIFO やデバイスなど）。"
                 "カメラとして使えるのは画像か動画のファイルだけです。")
          .arg(name);
    case FileNotReadable:
      return QCoreApplication::translate("CaptureText", "ファイル「%1」を読む権限がありません。")
          .arg(name);
    case FileEmpty:
      return QCoreApplication::translate("CaptureText", "ファイル「%1」は空です（0 バイト）。")
          .arg(name);
    case FileCannotRead:
      return QCoreApplication::translate("CaptureText", "ファイル「%1」を読み込めません: %2")
          .arg(name, detail);
    // Because of NoVideoInFile, for example, this reads as the file's name, that it cannot be
    // played, a colon, then the whole NoVideoInFile sentence.
    case FileCannotPlay:
      return QCoreApplication::translate("CaptureText", "ファイル「%1」を再生できません: %2")
          .arg(name, detail);
    case FileShrankWhilePlaying:
      return QCoreApplication::translate(
                 "CaptureText",
                 "ファイル「%1」が再生中に短くなりました（切り詰められたか書き換えられました）。")
          .arg(name);

    case MissingPlugin:
      return QCoreApplication::translate(
                 "CaptureText",
                 "再生に必要なプラグインがありません（%1）。%2 をインストールしてください。")
          .arg(name, detail);
    // Names no file, so that it reads well alone or after the colon of a fault that does.
    case NoVideoInFile:
      return QCoreApplication::translate("CaptureText",
                                         "映像が入っていません（音声だけのファイルなど）。");
    case CannotStartPlaying:
      return QCoreApplication::translate("CaptureText", "再生を開始できません。");
    case CannotRead:
      return QCoreApplication::translate("CaptureText", "読み込めません。");
    case NoFirstPicture:
      return QCoreApplication::translate("CaptureText", "%1 秒たっても最初の映像が届きません。")
          .arg(Fault.Seconds);
    case PictureSizeUnknown:
      return QCoreApplication::translate("CaptureText", "映像の大きさが分かりません。");
    // These two bring their whole sentence in Detail. With an empty Detail the result is empty
    // too, so IsFault, not the text, tells whether there is a fault.
    case PictureTooLarge:
    case SystemError:
      return detail;
    case FrameOutOfMemory:
      return QCoreApplication::translate("CaptureText",
                                         "カメラの映像を受け取るためのメモリが足りません。");
    case ElementsNotLinked:
      return QCoreApplication::translate("CaptureText",
                                         "GStreamer の要素 %1 を %2 につなげません。")
          .arg(name, detail);
    case GstreamerCannotStart:
      return QCoreApplication::translate("CaptureText", "GStreamer を開始できません: %1")
          .arg(detail);
    case GstreamerElementMissing:
      return QCoreApplication::translate(
                 "CaptureText", "GStreamer の要素 %1 がありません。%2 をインストールしてください。")
          .arg(name, detail);
  }
  // Every enumerator returns above; this is reached only by a Kind outside the enum, and gives
  // whatever words came along.
  return detail;
}
