// The devices the window offers: the machine's cameras as GStreamer's device monitor lists them
// ("Video/Source"), each once, then one file camera for each file named on the command line.
// The monitor keeps watching: a camera plugged in later is handed over through Plugged, and one
// that is unplugged is told so (TWebcam::MarkUnplugged), and told again when it comes back.
#pragma once

#include <gst/gst.h>

#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

#include "capture/bus_watch.h"
#include "capture/capture_device.h"
#include "capture/gst_support.h"
#include "capture/stream_limits.h"
#include "capture/webcam.h"

class TMachineDevices : public TDeviceSource {
  Q_OBJECT

 public:
  // Every device it makes plays with Limits.
  explicit TMachineDevices(QStringList CameraFiles, TStreamLimits Limits = {});
  ~TMachineDevices() override;

  TDeviceList Enumerate() override;
  TDeviceList TakePlugged() override;

 private:
  void StartMonitor();
  // A webcam for Device, or none when it is already listed (a provider may announce a device it
  // had already listed) or is a camera that was unplugged and now comes back, which takes its
  // old place (TWebcam::Replug).
  std::unique_ptr<TWebcam> Adopt(GstDevice* Device);
  void Handle(GstMessage* Message);

  QStringList fCameraFiles;
  TStreamLimits fLimits;
  TGstRef<GstDeviceMonitor> fMonitor;
  bool fStarted = false;
  std::unique_ptr<TBusWatch> fWatch;
  // The webcams handed out, each with its device (TWebcam::Device); gone once the window lets go.
  std::vector<QPointer<TWebcam>> fKnown;
  // Plugged in, not yet taken.
  std::vector<std::unique_ptr<TWebcam>> fPending;
};
