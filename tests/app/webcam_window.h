// The window as the program makes it, over the machine's devices (GStreamer's device monitor),
// for the tests with virtual cameras.
#pragma once

#include <QAbstractItemView>
#include <QStatusBar>
#include <QTest>

#include <memory>

#include "capture/machine_devices.h"
#include "data_folders.h"
#include "list_entries.h"
#include "main_window.h"
#include "scripted_camera.h"
#include "widgets/image.h"

// Limits short enough for tests that wait for a stall, damage or a failure to be reported, and
// long enough for a loaded machine (or a sanitizer build) to start a stream within them.
inline TStreamLimits ShortLimits() {
  using namespace std::chrono_literals;
  return {.Stall = 1500ms, .Damage = 800ms, .UnplugGrace = 1000ms, .HealthCheck = 100ms};
}

struct TWebcamWindow {
  std::shared_ptr<TRecordingReporter> Reporter = std::make_shared<TRecordingReporter>();
  std::unique_ptr<TF_Pelmora> Window;

  explicit TWebcamWindow(TStreamLimits Limits = {}) {
    Window = std::make_unique<TF_Pelmora>(
        TWindowServices{std::make_shared<TMachineDevices>(QStringList{}, Limits), Reporter,
                        QStringLiteral(PELMORA_SHARE_DIR), UserStampFolder()});
    Window->Timer_FirstTimer();
  }
  template <class T>
  T* Control(const char* Name) const {
    return Window->findChild<T*>(QLatin1String(Name));
  }
  QAbstractItemView* Videos() const { return Control<QAbstractItemView>("lb_video"); }
  QAbstractItemView* Formats() const { return Control<QAbstractItemView>("lb_media"); }
  const QImage& Preview() const { return Control<TImage>("ImgVideo")->Picture(); }
  QString Status() const { return Control<QStatusBar>("StatusBar1")->currentMessage(); }
  // Waits until the preview shows a frame of Size; false when none comes within Milliseconds.
  bool ShowsFrameOf(QSize Size, int Milliseconds = 2000) const {
    return QTest::qWaitFor([&] { return Preview().size() == Size; }, Milliseconds);
  }
  // The same, and the frame is live: shown by the booth, with no camera problem on the line.
  bool ShowsLiveFrameOf(QSize Size, int Milliseconds = 3000) const {
    return QTest::qWaitFor(
        [&] {
          return Window->CameraProblem().isEmpty() && !Window->ShownPicture().isNull() &&
                 Preview().size() == Size;
        },
        Milliseconds);
  }
  void Choose(int CameraRow, int FormatRow = 0) {
    SetCurrentRow(Videos(), CameraRow);
    Window->lb_videoClick();
    if (FormatRow == 0) return;
    SetCurrentRow(Formats(), FormatRow);
    Window->lb_mediaClick();
  }
};
