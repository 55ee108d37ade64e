// A window over a scripted machine, with a recording error reporter, started as the program
// starts it: construction, then the first tick of Timer_First.
#pragma once

#include <memory>

#include "data_folders.h"
#include "main_window.h"
#include "scripted_camera.h"

struct TWindowFixture {
  TScriptedMachine Machine;
  std::shared_ptr<TRecordingReporter> Reporter = std::make_shared<TRecordingReporter>();
  std::unique_ptr<TF_Pelmora> Window;

  // Creates the window with the shipped data of the build tree (the cascade and stamps/) and the
  // user's stamps folder under the test's home, unless a test says otherwise.
  TF_Pelmora& Create(const QString& DataFolder = QStringLiteral(PELMORA_SHARE_DIR),
                     const QString& UserStamps = UserStampFolder()) {
    // The window shares the machine without owning it.
    const std::shared_ptr<TDeviceSource> Devices(std::shared_ptr<void>(), &Machine);
    Window =
        std::make_unique<TF_Pelmora>(TWindowServices{Devices, Reporter, DataFolder, UserStamps});
    return *Window;
  }
  // Creates the window and runs its first camera listing.
  TF_Pelmora& Start() {
    Create();
    Window->Timer_FirstTimer();
    return *Window;
  }

  // Starts the window on one camera that plays Frame, and runs one frame tick, so that the
  // preview shows it.
  TF_Pelmora& StartShowing(const QImage& Frame) {
    Machine.Scripts = {{"Cam", {VideoType("YUY2", Frame.width(), Frame.height(), 16, 0)}, false}};
    Start();
    Machine.Cameras[0]->DeliverFrame(Frame);
    Window->TimerGrabTimer();
    return *Window;
  }

  template <class T>
  T* Control(const char* Name) const {
    return Window->findChild<T*>(QLatin1String(Name));
  }
};
