// A picture or video file served as a camera, for demos, tests and machines without a webcam.
// It plays through the same capture stream as a webcam, with the file's source and a decoder:
// a still picture is decoded once and shown as every frame; a video plays in a loop. Its one
// format has the size of its pictures, found by prerolling the first one on a worker thread, so
// that a slow file never holds up the window.
#pragma once

#include <future>
#include <memory>
#include <vector>

#include "capture/streamed_device.h"

class TFileCamera : public TStreamedDevice {
  Q_OBJECT

 public:
  explicit TFileCamera(QString Path, TStreamLimits Limits = {});
  ~TFileCamera() override;

  // The file's name without its folder.
  QString FriendlyName() const override;
  // Waits for the format search when it is not done yet (FormatsReady); says why the file
  // cannot serve as Build found it.
  TMediaTypeList MediaTypes() override;
  bool FormatsReady() const override;
  void SetFormat(const TMediaType& Type) override;

 protected:
  // Sets the format search going, unless the file is unchanged since the last one.
  void Prepare() override;
  // Throws with a message naming the file when it cannot serve as a camera: missing, not a
  // regular file after following links (a FIFO would block the reader), unreadable or empty.
  void RequireUsable() const override;
  TStreamSource MakeSource() override;
  TCaptureFault StartFailure(const TCaptureFault& Reason) const override;

 private:
  // What the file's first picture told: its size, or why there is none.
  struct TFirstPicture {
    QSize Size;
    TCaptureFault Failure;
  };
  static TFirstPicture FindFirstPicture(const QString& AbsolutePath, const QString& Shown);
  // The file's size and modification time, which tell whether the search is still good.
  QString FileStamp() const;
  // At the end of the file: a fault when it was cut short while playing, else none.
  TCaptureFault EndOfFile() const;
  QString Shown() const;
  TCaptureFault About(TCaptureFaultKind Kind) const { return {Kind, Shown()}; }

  QString fPath;
  // The file's size when it began to play, to tell a file cut short from one that just ended.
  qint64 fSizeAtPlay = 0;
  std::shared_future<TFirstPicture> fFormatSearch;
  // The threads of searches still running, waited for when the camera goes.
  std::vector<std::future<void>> fSearchThreads;
  QString fSearchedStamp;
};
