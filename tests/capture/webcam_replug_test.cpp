// A camera unplugged and plugged in again, over and over, in live mode, with damaged frames,
// stalls, broken streams and clicks between, and with the system announcing it back before or
// after it reports it gone: as long as the system lists it, it has its one row and plays when
// chosen.
#include <QAbstractItemView>

#include "capture/capture_messages.h"
#include "capture/machine_devices.h"
#include "list_entries.h"
#include "main_window.h"
#include "scripted_camera.h"
#include "test_main.h"
#include "virtual_camera.h"
#include "webcam_window.h"

using VirtualCameras::TDefect;

namespace {

const QString CamFormats = QStringLiteral(
    "image/jpeg, width=640, height=480, framerate=30/1; "
    "video/x-raw, format=YUY2, width=640, height=480, framerate=30/1");
const QString CamPlace = QStringLiteral("properties, device.path=/dev/video4");
const QString OtherFormat =
    QStringLiteral("video/x-raw, format=I420, width=352, height=288, framerate=15/1");

// What happens to the playing camera just before it is unplugged.
enum class TBefore { Nothing, Damage, Stall, BrokenStream };
// Whether the system reports it gone before it announces it back, or the other way round.
enum class TOrder { GoneThenBack, BackThenGone };

}  // namespace

class TWebcamReplugTest : public QObject {
  Q_OBJECT

  GstDevice* Cam = nullptr;

 private slots:
  void initTestCase() { VirtualCameras::Register(); }

  void init() {
    Cam = VirtualCameras::Plug(QStringLiteral("Virtual Cam"), CamFormats, CamPlace);
    VirtualCameras::Plug(QStringLiteral("Other Cam"), OtherFormat,
                         QStringLiteral("properties, device.path=/dev/video6"));
  }

  void cleanup() { VirtualCameras::UnplugAll(); }

  void ComesBackEveryTime() {
    TWebcamWindow booth(ShortLimits());
    booth.Window->SetOptions({.Live = true});
    QVERIFY(booth.ShowsLiveFrameOf(QSize(640, 480)));
    int cycle = 0;
    for (TOrder order : {TOrder::GoneThenBack, TOrder::BackThenGone}) {
      for (TBefore before : {TBefore::Nothing, TBefore::Damage, TBefore::Stall,
                             TBefore::BrokenStream, TBefore::Damage}) {
        ++cycle;
        const QString where = QStringLiteral("cycle %1").arg(cycle);
        switch (before) {
          case TBefore::Nothing:
            break;
          case TBefore::Damage:
            VirtualCameras::SendDefects(Cam, TDefect::RandomBytes);
            QTRY_VERIFY_WITH_TIMEOUT(!booth.Window->CameraProblem().isEmpty(), 6000);
            break;
          case TBefore::Stall:
            VirtualCameras::HoldFrames(Cam, true);
            QTRY_VERIFY_WITH_TIMEOUT(!booth.Window->CameraProblem().isEmpty(), 6000);
            break;
          case TBefore::BrokenStream:
            VirtualCameras::BreakStream(Cam);
            QTRY_COMPARE(booth.Window->GraphState(), TGraphState::Stopped);
            break;
        }
        const qsizetype reports = booth.Reporter->Reports.size();
        if (order == TOrder::GoneThenBack) {
          VirtualCameras::Unplug(Cam);
          QTRY_VERIFY2(booth.Reporter->Reports.size() > reports, qPrintable(where));
          // A click on its row while it is away: a message, nothing else.
          booth.Choose(0);
          VirtualCameras::SendDefects(Cam, TDefect::None);
          VirtualCameras::HoldFrames(Cam, false);
          VirtualCameras::Replug(Cam);
        } else {
          // The same camera at the same place as a new device, before the old one is gone.
          GstDevice* back =
              VirtualCameras::Plug(QStringLiteral("Virtual Cam"), CamFormats, CamPlace);
          VirtualCameras::Unplug(Cam);
          Cam = back;
          QTRY_VERIFY2(booth.Reporter->Reports.size() > reports, qPrintable(where));
        }
        QCOMPARE(Entries(booth.Videos()), (QStringList{"Virtual Cam", "Other Cam"}));
        // No further news comes from the system: the camera must be back without it.
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
              booth.Choose(0);
              return booth.ShowsLiveFrameOf(QSize(640, 480), 1000);
            }(),
            qPrintable(where + ": " + booth.Window->CameraProblem()), 8000);
        QCOMPARE(Entries(booth.Videos()), (QStringList{"Virtual Cam", "Other Cam"}));
        // The other camera, and back.
        booth.Choose(1);
        QVERIFY2(booth.ShowsLiveFrameOf(QSize(352, 288)), qPrintable(where));
        booth.Choose(0);
        QVERIFY2(booth.ShowsLiveFrameOf(QSize(640, 480)), qPrintable(where));
      }
    }
  }
};

PELMORA_TEST_MAIN(TWebcamReplugTest)
#include "webcam_replug_test.moc"
