// A picture or video file served as a camera, for demos, tests and machines without a webcam.
// It streams through the same frame pipeline as a webcam, with the file's source and a decoder:
// a still picture is decoded once and shown as every frame; a video plays in a loop. Its one
// format has the size of its pictures, found by prerolling the first one on a worker thread, so
// that a slow file never holds up the window.
#pragma once

#include <future>
#include <memory>
#include <vector>

#include "capture/capture_device.h"
#include "capture/frame_pipeline.h"

class TFileCamera : public TCaptureDevice {
  Q_OBJECT

 public:
  explicit TFileCamera(QString Path);
  ~TFileCamera() override;

  // The file's name without its folder.
  QString FriendlyName() const override;
  // Waits for the format search when it is not done yet (FormatsReady); says why the file
  // cannot serve as Build found it.
  TMediaTypeList MediaTypes() override;
  bool FormatsReady() const override;
  // Also sets the format search going, unless the file is unchanged since the last one.
  void Build() override;
  void Release() override;
  void SetFormat(const TMediaType& Type) override;
  void Play() override;
  void Stop() override;
  TGraphState State() const override;
  std::optional<QImage> NewestFrame() override;

 private:
  void RequireBuilt() const;
  // Throws with a message naming the file when it cannot serve as a camera: missing, not a
  // regular file after following links (a FIFO would block the reader), unreadable or empty.
  void RequireReadableFile() const;
  std::unique_ptr<TFramePipeline> MakePipeline();
  // What the file's first picture told: its size, or why there is none (the whole message).
  struct TFirstPicture {
    QSize Size;
    QString Failure;
  };
  static TFirstPicture FindFirstPicture(const QString& AbsolutePath, const QString& Shown);
  void StartFormatSearch();
  // The file's size and modification time, which tell whether the search is still good.
  QString FileStamp() const;
  void StreamFailed(const QString& Reason);
  void StreamEnded();
  void FailWhilePlaying(const QString& Reason);
  QString Shown() const;

  QString fPath;
  bool fBuilt = false;
  bool fPlaying = false;
  std::unique_ptr<TFramePipeline> fPipeline;
  // The file's size when it began to play, to tell a file cut short from one that just ended.
  qint64 fSizeAtPlay = 0;
  unsigned fFramesAtRewind = 0;
  std::shared_future<TFirstPicture> fFormatSearch;
  // The threads of searches still running, waited for when the camera goes.
  std::vector<std::future<void>> fSearchThreads;
  QString fSearchedStamp;
};
