// What every device that plays through a TCaptureStream shares: being built or not, and the
// calls that play, stop and read it. A device says what it is and makes its source element; the
// stream does the rest, and its reports become the device's own.
#pragma once

#include "capture/capture_device.h"
#include "capture/capture_stream.h"

class TStreamedDevice : public TCaptureDevice {
  Q_OBJECT

 public:
  explicit TStreamedDevice(TStreamLimits Limits);
  ~TStreamedDevice() override;

  void Build() override;
  void Release() override;
  void Play() override;
  void Stop() override;
  TGraphState State() const override;
  std::optional<QImage> NewestFrame() override;

 protected:
  // Throws TCaptureError when the graph is not built.
  void RequireBuilt() const;
  // Called by Build before the graph counts as built: throws when the device cannot be used.
  virtual void Prepare() {}
  // Called by Play, built: throws when the device cannot be used now.
  virtual void RequireUsable() const {}
  // The source and how its faults are told; throws TCaptureError when it cannot be made.
  virtual TStreamSource MakeSource() = 0;
  // What a stream that did not start (Reason) is reported as.
  virtual TCaptureFault StartFailure(const TCaptureFault& Reason) const = 0;

  TCaptureStream& Stream() { return fStream; }

 private:
  TCaptureStream fStream;
  bool fBuilt = false;
};
