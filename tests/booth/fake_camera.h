// A camera of the booth's tests: it plays whatever frame the test hands it, and is unplugged,
// plugged in again or broken down when the test says so. The booth's own tests run without
// GStreamer's cameras (only a clip's writer runs on it); the window's tests run the booth on real
// pipelines.
#pragma once

#include <QImage>

#include <optional>

#include "capture/capture_device.h"

class TFakeCamera : public TCaptureDevice {
  Q_OBJECT

 public:
  explicit TFakeCamera(QString Name, TMediaTypeList Formats)
      : fName(std::move(Name)), fFormats(std::move(Formats)) {}

  QString FriendlyName() const override { return fName; }
  TMediaTypeList MediaTypes() override { return fFormats; }
  void Build() override {
    if (!fPresent) throw std::runtime_error("gone");
    if (fState == TGraphState::Uninitialized) fState = TGraphState::Stopped;
  }
  void Release() override { fState = TGraphState::Uninitialized; }
  void SetFormat(const TMediaType& Type) override { Format = Type.Description; }
  void Play() override {
    if (!fPresent) throw std::runtime_error("gone");
    fState = TGraphState::Playing;
    ++Plays;
  }
  void Stop() override {
    if (fState == TGraphState::Playing) fState = TGraphState::Stopped;
  }
  TGraphState State() const override { return fState; }
  std::optional<QImage> NewestFrame() override {
    if (fState != TGraphState::Playing || fFrame.isNull()) return std::nullopt;
    return fFrame;
  }

  // The camera holds Frame from now on, and says so.
  void Deliver(const QImage& Frame) {
    fFrame = Frame;
    emit FrameArrived();
  }
  // Pulled out while playing: the stream fails, then the system reports it gone.
  void Unplug() {
    fPresent = false;
    if (fState == TGraphState::Playing) {
      fState = TGraphState::Stopped;
      emit Failed({TCaptureFaultKind::SystemError, {}, fName + QStringLiteral(" was unplugged")});
    }
    emit Unplugged();
  }
  void Replug() {
    fPresent = true;
    emit Replugged();
  }
  // Frames stop coming or go bad (a fault), or come good again (no fault).
  void Trouble(const TCaptureFault& Fault) { emit Troubled(Fault); }

  QString Format;
  int Plays = 0;

 private:
  QString fName;
  TMediaTypeList fFormats;
  TGraphState fState = TGraphState::Uninitialized;
  QImage fFrame;
  bool fPresent = true;
};

// The machine of the booth's tests: the cameras a listing finds, made anew for each listing.
class TFakeMachine : public TDeviceSource {
  Q_OBJECT

 public:
  QStringList Names;
  std::vector<TFakeCamera*> Cameras;

  TDeviceList Enumerate() override {
    TDeviceList devices;
    Cameras.clear();
    for (const QString& name : Names) {
      auto camera = std::make_unique<TFakeCamera>(
          name, TMediaTypeList{{QStringLiteral("RGB 64X48"), 64, 48, 0},
                               {QStringLiteral("RGB 32X24"), 32, 24, 1}});
      Cameras.push_back(camera.get());
      devices.push_back(std::move(camera));
    }
    return devices;
  }
  TDeviceList TakePlugged() override { return {}; }
};
