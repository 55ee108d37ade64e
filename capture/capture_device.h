// The capture layer the window talks to: one video input device, its formats, and the "graph"
// that streams it (built, stopped or playing), holding the newest frame.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "capture/capture_fault.h"
#include "capture/owner_thread.h"

// One picture format a device offers, as the format list shows and the graph is set to.
struct TMediaType {
  QString
      Description;  // "Major Type: Video - Sub Type: YUY2 Format: VideoInfo YUY2 640X480, 16 bits"
  int32_t Width = 0;     // the bitmap header's width
  int32_t Height = 0;    // the bitmap header's height, as stored (negative for a top-down format)
  int NativeIndex = -1;  // which of the device's own formats this is; meaningful to the device only
  int FramesPerSecond = 0;  // the frame rate the device is asked for, 0 when not known
};

using TMediaTypeList = std::vector<TMediaType>;

enum class TGraphState { Uninitialized, Stopped, Playing };

class TCaptureDevice : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~TCaptureDevice() override = default;

  virtual QString FriendlyName() const = 0;
  // What tells this device from others of the same name across runs (for a webcam the system's
  // place of it, such as its USB port); by default the name.
  virtual QString Identity() const { return FriendlyName(); }

  // The device's formats, in its own order; reading them never starts a stream. Throws
  // TCaptureError (a std::runtime_error whose what() is the user's sentence) when the device cannot
  // be opened (in use, gone) or the graph is not built.
  virtual TMediaTypeList MediaTypes() = 0;
  // Whether MediaTypes answers at once. A device whose formats take a while to find (a camera
  // file, whose first picture is decoded) finds them off the window's thread from Build on, and
  // signals FormatsFound when they are there.
  virtual bool FormatsReady() const { return true; }

  // Build readies the device for MediaTypes, SetFormat and Play: it checks that the device can
  // still be used (a camera still plugged in, a camera file still readable) and opens no stream;
  // the stream itself is made by Play. Release stops and lets go of everything Build, SetFormat
  // and Play made; releasing a graph that is not built does nothing.
  virtual void Build() = 0;
  virtual void Release() = 0;

  // Asks the device for a format before it plays. A refused format is not an error: the device
  // then streams in a format of its own choice. Throws when the graph is not built or the device
  // cannot be opened.
  virtual void SetFormat(const TMediaType& Type) = 0;

  // Play throws when the device does not start; Stop leaves a graph that is not built alone.
  virtual void Play() = 0;
  virtual void Stop() = 0;

  virtual TGraphState State() const = 0;

  // The newest frame as 24-bit BGR, or none when nothing has arrived while playing.
  virtual std::optional<QImage> NewestFrame() = 0;

 signals:
  // The device failed or disappeared while playing; the graph has already left Playing.
  // CaptureMessage(Fault) says it in words.
  void Failed(const TCaptureFault& Fault);
  // The formats that Build set out to find are there: MediaTypes answers at once.
  void FormatsFound();
  // The device is gone from the machine (unplugged), playing or not.
  void Unplugged();
  // The device is back on the machine after Unplugged, and can be chosen again.
  void Replugged();
  // While playing: the frames stopped coming, or none that came could be shown, for a while
  // (Trouble names the device and says which); a Trouble of kind None when good frames flow
  // again.
  void Troubled(const TCaptureFault& Trouble);
  // One or more frames arrived since the last FrameArrived: NewestFrame has a new one.
  void FrameArrived();

 protected:
  // Called from any thread (a streaming thread) when a frame arrived. FrameArrived follows on
  // the device's own thread, once for all the frames that arrive before it is delivered, so
  // that a fast camera never floods the event loop.
  void NoteFrameArrived() {
    if (fArrivalPending.exchange(true)) return;
    PostToOwnerThread(this, [this] {
      fArrivalPending = false;
      emit FrameArrived();
    });
  }

 private:
  std::atomic<bool> fArrivalPending{false};
};

// The machine's video input devices in enumeration order, owned by the list.
using TDeviceList = std::vector<std::unique_ptr<TCaptureDevice>>;

// Where the window's devices come from: one listing at start-up, then the devices plugged in later.
class TDeviceSource : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~TDeviceSource() override = default;

  // The devices present now, in the system's order.
  virtual TDeviceList Enumerate() = 0;
  // The devices plugged in since the last Enumerate or TakePlugged, in the order they came.
  virtual TDeviceList TakePlugged() = 0;

 signals:
  // Devices wait in TakePlugged.
  void Plugged();
};
