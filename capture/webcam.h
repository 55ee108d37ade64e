// A camera of the machine, as GStreamer's device monitor lists it: its formats come from the
// device's caps, and it plays through a capture stream (the device's own source element, the
// chosen format).
#pragma once

#include <gst/gst.h>

#include "capture/gst_support.h"
#include "capture/streamed_device.h"

class TWebcam : public TStreamedDevice {
  Q_OBJECT

 public:
  // Keeps a reference to Device.
  explicit TWebcam(GstDevice* Device, TStreamLimits Limits = {});
  ~TWebcam() override;

  QString FriendlyName() const override;
  QString Identity() const override;
  TMediaTypeList MediaTypes() override;
  // Also forgets the format chosen.
  void Release() override;
  void SetFormat(const TMediaType& Type) override;

  GstDevice* Device() const { return fSource.get(); }
  // The device left the machine: a playing stream ends with one message, and whatever the user
  // asks of the camera afterwards is refused with a message.
  void MarkUnplugged();
  bool IsGone() const { return fGone; }
  // Whether Device is this camera: the same device object, or one of the same name at the same
  // place on the machine (plugged in again).
  bool IsSameCamera(GstDevice* Device) const;
  // Whether the system tells where the camera sits (a port, a node): only then can a device
  // announced while this one is still listed be told to be this one.
  bool HasPlace() const { return !fPath.isEmpty(); }
  // The camera is back on the machine as Device; it can be chosen again.
  void Replug(GstDevice* Device);

 protected:
  void Prepare() override;
  void RequireUsable() const override;
  TStreamSource MakeSource() override;
  TCaptureFault StartFailure(const TCaptureFault& Reason) const override;

 private:
  TCaptureFault About(TCaptureFaultKind Kind) const { return {Kind, fName}; }

  TGstRef<GstDevice> fSource;
  QString fName;
  QString fPath;
  bool fGone = false;
  TCapsRef fChosen;
};
