// A camera of the machine, as GStreamer's device monitor lists it: its formats come from the
// device's caps, and Play streams it through a frame pipeline (the device's own source element,
// the chosen format, an appsink holding the newest frame).
#pragma once

#include <gst/gst.h>

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

#include "capture/capture_device.h"
#include "capture/frame_pipeline.h"
#include "capture/gst_support.h"

class TWebcam : public TCaptureDevice {
  Q_OBJECT

 public:
  // Keeps a reference to Device.
  explicit TWebcam(GstDevice* Device);
  ~TWebcam() override;

  QString FriendlyName() const override;
  QString Identity() const override;
  TMediaTypeList MediaTypes() override;
  void Build() override;
  void Release() override;
  void SetFormat(const TMediaType& Type) override;
  void Play() override;
  void Stop() override;
  TGraphState State() const override;
  std::optional<QImage> NewestFrame() override;

  GstDevice* Device() const { return fSource.get(); }
  // The device left the machine: a playing stream ends with one message, and whatever the user
  // asks of the camera afterwards is refused with a message.
  void MarkUnplugged();
  bool IsGone() const { return fGone; }
  // Whether Device is this camera: the same device object, or one of the same name at the same
  // place on the machine (plugged in again).
  bool IsSameCamera(GstDevice* Device) const;
  // The camera is back on the machine as Device; it can be chosen again.
  void Replug(GstDevice* Device);

 private:
  void RequireBuilt() const;
  void RequirePresent() const;
  void StreamFailed(const QString& Reason);
  void ReportPendingFailure();
  // Reports, through Troubled, a stream that has sent nothing, or nothing good, for a while.
  void CheckHealth();
  // Stops the stream and reports Reason once; nothing happens unless the camera is playing.
  void FailWhilePlaying(const QString& Reason);

  TGstRef<GstDevice> fSource;
  QString fName;
  QString fPath;
  bool fBuilt = false;
  bool fPlaying = false;
  bool fGone = false;
  TCapsRef fChosen;
  std::unique_ptr<TFramePipeline> fPipeline;
  QTimer fHealthWatch;
  QElapsedTimer fSinceFrame;
  QElapsedTimer fSinceGood;
  unsigned fSeenArrived = 0;
  unsigned fSeenWhole = 0;
  QString fTrouble;
  // A stream error waiting to see whether the device is being unplugged.
  QTimer fFailureGrace;
  QString fPendingFailure;
};
