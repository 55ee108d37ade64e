// The webcam on the real capture path: the window over GStreamer's device monitor, with virtual
// cameras that the monitor lists like USB webcams. Listing, formats, playing, switching, cold
// start-ups, a stream that breaks, a camera that sends nothing, unplugging and plugging in.
#include <QListWidget>

#include <memory>

#include "capture/machine_devices.h"
#include "data_folders.h"
#include "list_text.h"
#include "main_window.h"
#include "scripted_camera.h"
#include "test_main.h"
#include "virtual_camera.h"
#include "widgets/image.h"

namespace {

const QString ThreeFormats = QStringLiteral(
    "video/x-raw, format=YUY2, width=640, height=480, framerate=30/1; "
    "image/jpeg, width=1280, height=720, framerate={ 30/1, 15/1 }; "
    "video/x-raw, format=NV12, width=320, height=240, framerate=[ 5/1, 30/1 ]");
const QString OneFormat =
    QStringLiteral("video/x-raw, format=I420, width=352, height=288, framerate=15/1");

// Frames arrive within this time of Play, or the camera counts as not live.
constexpr int LiveMilliseconds = 2000;

QStringList Entries(const QListWidget* List) {
  QStringList Texts;
  for (int i = 0; i < List->count(); ++i) Texts.append(List->item(i)->text());
  return Texts;
}

// The window as the program makes it, over the machine's devices.
struct TWebcamWindow {
  std::shared_ptr<TRecordingReporter> Reporter = std::make_shared<TRecordingReporter>();
  std::unique_ptr<TF_Pelmora> Window;

  TWebcamWindow() {
    Window = std::make_unique<TF_Pelmora>(
        TWindowServices{std::make_shared<TMachineDevices>(QStringList{}), Reporter,
                        QStringLiteral(PELMORA_SHARE_DIR), UserStampFolder()});
    Window->Timer_FirstTimer();
  }
  QListWidget* Videos() const {
    return Window->findChild<QListWidget*>(QStringLiteral("lb_video"));
  }
  QListWidget* Formats() const {
    return Window->findChild<QListWidget*>(QStringLiteral("lb_media"));
  }
  const QImage& Shown() const {
    return Window->findChild<TImage*>(QStringLiteral("ImgVideo"))->Picture();
  }
  // Waits until the preview shows a frame of Size; false when none comes within Milliseconds.
  bool ShowsFrameOf(QSize Size, int Milliseconds = LiveMilliseconds) const {
    return QTest::qWaitFor([&] { return Shown().size() == Size; }, Milliseconds);
  }
};

}  // namespace

class TWebcamTest : public QObject {
  Q_OBJECT

  GstDevice* CamA = nullptr;
  GstDevice* CamB = nullptr;

 private slots:
  void initTestCase() { VirtualCameras::Register(); }

  void init() {
    CamA = VirtualCameras::Plug(QStringLiteral("Virtual Cam A"), ThreeFormats);
    CamB = VirtualCameras::Plug(QStringLiteral("Virtual Cam B"), OneFormat);
  }

  void cleanup() { VirtualCameras::UnplugAll(); }

  // The cameras in the monitor's order, each once; the first one's formats, one row per format
  // of the device in its order; the first format plays. Reading the formats starts no stream:
  // the one stream made is the preview's.
  void ListsCamerasAndFormatsAndPlaysTheFirst() {
    TWebcamWindow Booth;
    QCOMPARE(Entries(Booth.Videos()), (QStringList{"Virtual Cam A", "Virtual Cam B"}));
    QCOMPARE(Booth.Videos()->currentRow(), 0);
    QCOMPARE(Entries(Booth.Formats()),
             (QStringList{" YUY2 Format: VideoInfo YUY2 640X480, 16 bits",
                          " MJPG Format: VideoInfo MJPG 1280X720, 24 bits",
                          " NV12 Format: VideoInfo NV12 320X240, 12 bits"}));
    QCOMPARE(Booth.Formats()->currentRow(), 0);
    QCOMPARE(Booth.Window->GraphState(), TGraphState::Playing);
    QVERIFY(Booth.ShowsFrameOf(QSize(640, 480)));
    QCOMPARE(VirtualCameras::StreamsMade(CamA), 1);
    QCOMPARE(VirtualCameras::StreamsMade(CamB), 0);
    QVERIFY2(Booth.Reporter->Reports.isEmpty(), qPrintable(Booth.Reporter->Reports.join('\n')));
  }

  // Each format plays at its own size, raw and motion-JPEG alike, and so does the other camera.
  void SwitchesFormatsAndCameras() {
    TWebcamWindow Booth;
    QVERIFY(Booth.ShowsFrameOf(QSize(640, 480)));
    for (const auto& [Row, Size] :
         {std::pair{1, QSize(1280, 720)}, {2, QSize(320, 240)}, {0, QSize(640, 480)}}) {
      Booth.Formats()->setCurrentRow(Row);
      Booth.Window->lb_mediaClick();
      QCOMPARE(QSize(Booth.Window->PictureWidth(), Booth.Window->PictureHeight()), Size);
      QVERIFY2(Booth.ShowsFrameOf(Size), qPrintable(QStringLiteral("format row %1").arg(Row)));
    }
    Booth.Videos()->setCurrentRow(1);
    Booth.Window->lb_videoClick();
    QCOMPARE(Booth.Formats()->count(), 1);
    QVERIFY(Booth.ShowsFrameOf(QSize(352, 288)));
    QVERIFY2(Booth.Reporter->Reports.isEmpty(), qPrintable(Booth.Reporter->Reports.join('\n')));
  }

  // Every cold start of the window, one after another, shows live frames.
  void TwentyColdStartsAllLive() {
    int Live = 0;
    for (int Start = 0; Start < 20; ++Start) {
      TWebcamWindow Booth;
      if (Booth.ShowsFrameOf(QSize(640, 480)) && Booth.Reporter->Reports.isEmpty()) ++Live;
    }
    QCOMPARE(Live, 20);
  }

  // A stream that breaks down: one message naming the camera and the reason, the graph stopped,
  // and the frame timer goes on ticking without a crash.
  void BrokenStreamReportedOnce() {
    TWebcamWindow Booth;
    QVERIFY(Booth.ShowsFrameOf(QSize(640, 480)));
    VirtualCameras::BreakStream(CamA);
    QTRY_COMPARE(Booth.Reporter->Reports.size(), 1);
    QVERIFY2(Booth.Reporter->Reports[0].contains("Virtual Cam A") &&
                 Booth.Reporter->Reports[0].contains("Virtual camera broke down"),
             qPrintable(Booth.Reporter->Reports[0]));
    QCOMPARE(Booth.Window->GraphState(), TGraphState::Stopped);
    QTest::qWait(700);
    QCOMPARE(Booth.Reporter->Reports.size(), 1);
  }

  // A camera that sends nothing is reported once after a few seconds; it keeps playing, so
  // frames that come late still show.
  void SilentCameraReportedOnce() {
    VirtualCameras::HoldFrames(CamA, true);
    TWebcamWindow Booth;
    QCOMPARE(Booth.Window->GraphState(), TGraphState::Playing);
    QTRY_COMPARE_WITH_TIMEOUT(Booth.Reporter->Reports.size(), 1, 8000);
    QVERIFY2(Booth.Reporter->Reports[0].contains("Virtual Cam A"),
             qPrintable(Booth.Reporter->Reports[0]));
    QVERIFY(Booth.Shown().isNull());
    VirtualCameras::HoldFrames(CamA, false);
    QVERIFY(Booth.ShowsFrameOf(QSize(640, 480)));
    QCOMPARE(Booth.Reporter->Reports.size(), 1);
  }

  // Unplugging the playing camera: one message, the graph stopped. Clicking its row or a format
  // row afterwards gives a message each time and never touches the vanished device.
  void UnplugWhilePlaying() {
    TWebcamWindow Booth;
    QVERIFY(Booth.ShowsFrameOf(QSize(640, 480)));
    VirtualCameras::Unplug(CamA);
    QTRY_COMPARE(Booth.Reporter->Reports.size(), 1);
    QVERIFY2(Booth.Reporter->Reports[0].contains("Virtual Cam A"),
             qPrintable(Booth.Reporter->Reports[0]));
    QCOMPARE(Booth.Window->GraphState(), TGraphState::Stopped);
    QCOMPARE(Entries(Booth.Videos()), (QStringList{"Virtual Cam A", "Virtual Cam B"}));

    Booth.Formats()->setCurrentRow(1);
    Booth.Window->lb_mediaClick();
    Booth.Videos()->setCurrentRow(0);
    Booth.Window->lb_videoClick();
    QCOMPARE(Booth.Reporter->Reports.size(), 3);
    for (const QString& Report : Booth.Reporter->Reports.mid(1))
      QVERIFY2(Report.contains("Virtual Cam A"), qPrintable(Report));
    QVERIFY(Booth.Window->GraphState() != TGraphState::Playing);

    // The other camera still works.
    Booth.Videos()->setCurrentRow(1);
    Booth.Window->lb_videoClick();
    QVERIFY(Booth.ShowsFrameOf(QSize(352, 288)));
  }

  // A camera plugged in later is added at the end, with no other row moving and the preview
  // playing on; an idle camera that is unplugged leaves the list.
  void HotPlugAddsAtTheEndAndRemovesIdle() {
    TWebcamWindow Booth;
    QVERIFY(Booth.ShowsFrameOf(QSize(640, 480)));
    VirtualCameras::Plug(QStringLiteral("Virtual Cam C"), OneFormat);
    QTRY_COMPARE(Entries(Booth.Videos()),
                 (QStringList{"Virtual Cam A", "Virtual Cam B", "Virtual Cam C"}));
    QCOMPARE(Booth.Videos()->currentRow(), 0);
    QCOMPARE(Booth.Window->GraphState(), TGraphState::Playing);

    VirtualCameras::Unplug(CamB);
    QTRY_COMPARE(Entries(Booth.Videos()), (QStringList{"Virtual Cam A", "Virtual Cam C"}));
    QCOMPARE(Booth.Videos()->currentRow(), 0);
    QCOMPARE(Booth.Window->GraphState(), TGraphState::Playing);

    Booth.Videos()->setCurrentRow(1);
    Booth.Window->lb_videoClick();
    QVERIFY(Booth.ShowsFrameOf(QSize(352, 288)));
    QVERIFY2(Booth.Reporter->Reports.isEmpty(), qPrintable(Booth.Reporter->Reports.join('\n')));
  }
};

PELMORA_TEST_MAIN(TWebcamTest)
#include "webcam_test.moc"
