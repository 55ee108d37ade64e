// A webcam through Qt Multimedia: QCamera in a QMediaCaptureSession feeding a QVideoSink.
#pragma once

#include <QCamera>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QVideoFrame>

#include <memory>

#include "capture/capture_device.h"

class QMediaCaptureSession;
class QVideoSink;

class TQtCamera : public TCaptureDevice {
  Q_OBJECT

 public:
  explicit TQtCamera(const QCameraDevice& Device);
  ~TQtCamera() override;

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
  // The device as the machine lists it now; throws when it is gone.
  QCameraDevice PresentDevice() const;
  void RequireBuilt() const;
  void KeepFrame(const QVideoFrame& Frame);
  void CameraError(QCamera::Error Error, const QString& Text);
  void DevicesChanged();
  void FailWhilePlaying(const QString& Reason);

  QCameraDevice Device;
  QMediaDevices Devices;
  std::unique_ptr<QCamera> Camera;
  std::unique_ptr<QVideoSink> Sink;
  std::unique_ptr<QMediaCaptureSession> Session;
  QVideoFrame Newest;
  bool Playing = false;
};

// The machine's cameras, in Qt's enumeration order.
TDeviceList EnumerateQtCameras();
