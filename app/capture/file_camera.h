// A picture or video file served as a camera, for demos, tests and machines without a webcam.
// A still picture (PNG, JPEG...) has one format of its own size and shows itself as every frame;
// a video file plays in a loop through QMediaPlayer into a QVideoSink.
#pragma once

#include <QVideoFrame>

#include <memory>

#include "capture/capture_device.h"

class QMediaPlayer;
class QVideoSink;

class TFileCamera : public TCaptureDevice {
  Q_OBJECT

 public:
  explicit TFileCamera(QString Path);
  ~TFileCamera() override;

  // The file's name without its folder.
  QString FriendlyName() const override;
  TMediaTypeList MediaTypes() override;
  void Build() override;
  void Release() override;
  void SetFormat(const TMediaType& Type) override;
  void Play() override;
  void Stop() override;
  TGraphState State() const override;
  std::optional<QImage> NewestFrame() override;

 private:
  bool IsPicture() const;
  void RequireBuilt() const;
  QSize VideoSize();
  void KeepFrame(const QVideoFrame& Frame);
  void PlayerError();
  void MediaStatusChanged();

  QString Path;
  bool Built = false;
  bool Playing = false;
  QImage Still;  // the picture, while playing
  std::unique_ptr<QVideoSink> Sink;
  std::unique_ptr<QMediaPlayer> Player;
  QVideoFrame Newest;
};
