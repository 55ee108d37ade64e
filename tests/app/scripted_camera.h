// A scripted stand-in for the machine's cameras: devices with names and formats, cameras that
// cannot be opened or fail while playing, and frames on demand. Every call is logged.
#pragma once

#include <QStringList>

#include <memory>
#include <vector>

#include "capture/capture_device.h"
#include "error_boundary.h"

struct TCameraScript {
  QString Name;
  TMediaTypeList Types;
  bool FailsToOpen = false;
  // The formats are found late, as a camera file's are: not ready until FindFormats.
  bool FormatsLate = false;
};

class TScriptedCamera : public TCaptureDevice {
  Q_OBJECT

 public:
  TScriptedCamera(TCameraScript Script, QStringList& Log);
  ~TScriptedCamera() override;

  QString FriendlyName() const override { return Script.Name; }
  TMediaTypeList MediaTypes() override;
  bool FormatsReady() const override { return !Script.FormatsLate || FormatsFoundYet; }
  void Build() override;
  void Release() override;
  void SetFormat(const TMediaType& Type) override;
  void Play() override;
  void Stop() override;
  TGraphState State() const override { return Current; }
  std::optional<QImage> NewestFrame() override;

  // The frame the camera holds from now on.
  void DeliverFrame(const QImage& Frame) {
    HeldFrame = Frame;
    emit FrameArrived();
  }
  // The late formats are found now.
  void FindFormats();
  // The camera says it is in trouble (Text, as the fault's words), or no longer (an empty Text).
  void Trouble(const QString& Text) {
    emit Troubled(Text.isEmpty() ? TCaptureFault{}
                                 : TCaptureFault{TCaptureFaultKind::SystemError, {}, Text});
  }
  // The camera breaks down while playing.
  void BreakDown(const QString& Reason);

 private:
  void Record(const QString& Entry) { Log.append(Script.Name + QLatin1Char(' ') + Entry); }

  TCameraScript Script;
  QStringList& Log;
  TGraphState Current = TGraphState::Uninitialized;
  QImage HeldFrame;
  bool FormatsFoundYet = false;
};

// The machine the window lists: its devices are made anew for each listing from Scripts.
class TScriptedMachine : public TDeviceSource {
  Q_OBJECT

 public:
  std::vector<TCameraScript> Scripts;
  // The cameras of the latest listing, owned by the window.
  std::vector<TScriptedCamera*> Cameras;
  // Calls on the cameras, "<name> <call>", in order.
  QStringList Log;

  TDeviceList Enumerate() override;
  TDeviceList TakePlugged() override { return {}; }
};

class TRecordingReporter : public TErrorReporter {
 public:
  void Report(const QString& Text) override { Reports.append(Text); }
  QStringList Reports;
};

// A VideoInfo format as a camera describes it, e.g. VideoType("YUY2", 640, 480, 16, 0).
TMediaType VideoType(const QString& SubType, int32_t Width, int32_t Height, int BitCount,
                     int NativeIndex);
