// The webcam on the real capture path: the window over GStreamer's device monitor, with virtual
// cameras that the monitor lists like USB webcams. Listing, formats, playing, switching, cold
// start-ups, a stream that breaks, a camera that sends nothing, unplugging and plugging in.
#include <QAbstractItemView>
#include <QRegularExpression>
#include <QStatusBar>

#include <memory>

#include "booth/list_text.h"
#include "capture/machine_devices.h"
#include "data_folders.h"
#include "list_entries.h"
#include "main_window.h"
#include "scripted_camera.h"
#include "test_main.h"
#include "virtual_camera.h"
#include "webcam_window.h"
#include "widgets/image.h"

namespace {

const QString ThreeFormats = QStringLiteral(
    "video/x-raw, format=YUY2, width=640, height=480, framerate=30/1; "
    "image/jpeg, width=1280, height=720, framerate={ 30/1, 15/1 }; "
    "video/x-raw, format=NV12, width=320, height=240, framerate=[ 5/1, 30/1 ]");
const QString OneFormat =
    QStringLiteral("video/x-raw, format=I420, width=352, height=288, framerate=15/1");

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
  // of the device in its order, said in people's words with the frame rate asked for, the
  // device's description in the row's tooltip; the first format plays. Reading the formats starts
  // no stream: the one stream made is the preview's.
  void ListsCamerasAndFormatsAndPlaysTheFirst() {
    TWebcamWindow booth(ShortLimits());
    QCOMPARE(Entries(booth.Videos()), (QStringList{"Virtual Cam A", "Virtual Cam B"}));
    QCOMPARE(CurrentRow(booth.Videos()), 0);
    QCOMPARE(Entries(booth.Formats()),
             (QStringList{"YUY2 640 × 480、毎秒 30 コマ", "MJPEG 1280 × 720、毎秒 30 コマ",
                          "NV12 320 × 240、毎秒 30 コマ"}));
    QStringList tooltips;
    for (int row = 0; row < RowCount(booth.Formats()); ++row)
      tooltips.append(booth.Formats()->model()->index(row, 0).data(Qt::ToolTipRole).toString());
    QCOMPARE(tooltips, (QStringList{" YUY2 Format: VideoInfo YUY2 640X480, 16 bits",
                                    " MJPG Format: VideoInfo MJPG 1280X720, 24 bits",
                                    " NV12 Format: VideoInfo NV12 320X240, 12 bits"}));
    QCOMPARE(CurrentRow(booth.Formats()), 0);
    QCOMPARE(booth.Window->GraphState(), TGraphState::Playing);
    QVERIFY(booth.ShowsFrameOf(QSize(640, 480)));
    QCOMPARE(VirtualCameras::StreamsMade(CamA), 1);
    QCOMPARE(VirtualCameras::StreamsMade(CamB), 0);
    QVERIFY2(booth.Reporter->Reports.isEmpty(), qPrintable(booth.Reporter->Reports.join('\n')));
  }

  // Each format plays at its own size, raw and motion-JPEG alike, and so does the other camera.
  void SwitchesFormatsAndCameras() {
    TWebcamWindow booth(ShortLimits());
    QVERIFY(booth.ShowsFrameOf(QSize(640, 480)));
    for (const auto& [Row, Size] :
         {std::pair{1, QSize(1280, 720)}, {2, QSize(320, 240)}, {0, QSize(640, 480)}}) {
      SetCurrentRow(booth.Formats(), Row);
      booth.Window->lb_mediaClick();
      QCOMPARE(QSize(booth.Window->PictureWidth(), booth.Window->PictureHeight()), Size);
      QVERIFY2(booth.ShowsFrameOf(Size), qPrintable(QStringLiteral("format row %1").arg(Row)));
    }
    SetCurrentRow(booth.Videos(), 1);
    booth.Window->lb_videoClick();
    QCOMPARE(RowCount(booth.Formats()), 1);
    QVERIFY(booth.ShowsFrameOf(QSize(352, 288)));
    QVERIFY2(booth.Reporter->Reports.isEmpty(), qPrintable(booth.Reporter->Reports.join('\n')));
  }

  // Every cold start of the window, one after another, shows live frames.
  void TwentyColdStartsAllLive() {
    int live = 0;
    for (int start = 0; start < 20; ++start) {
      TWebcamWindow booth(ShortLimits());
      if (booth.ShowsFrameOf(QSize(640, 480)) && booth.Reporter->Reports.isEmpty()) ++live;
    }
    QCOMPARE(live, 20);
  }

  // A stream that breaks down: one message naming the camera and the reason, the graph stopped,
  // and the frame timer goes on ticking without a crash. The picture left is shown as dead: the
  // line over it gives the reason and the shutter says why it saves nothing.
  void BrokenStreamReportedOnce() {
    TWebcamWindow booth(ShortLimits());
    QVERIFY(booth.ShowsFrameOf(QSize(640, 480)));
    // GStreamer's English words go to the log, not into the user's Japanese sentence, which
    // says how to start the camera again.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("GStreamer error .*: Virtual camera broke down"));
    VirtualCameras::BreakStream(CamA);
    QTRY_COMPARE(booth.Reporter->Reports.size(), 1);
    QVERIFY2(booth.Reporter->Reports[0].contains("Virtual Cam A") &&
                 booth.Reporter->Reports[0].contains(QStringLiteral("映像を読み込めません")) &&
                 booth.Reporter->Reports[0].contains(
                     QStringLiteral("カメラの一覧で「Virtual Cam A」をクリックすると")) &&
                 !booth.Reporter->Reports[0].contains("Virtual camera broke down"),
             qPrintable(booth.Reporter->Reports[0]));
    QCOMPARE(booth.Window->GraphState(), TGraphState::Stopped);
    QCOMPARE(booth.Window->CameraProblem(), booth.Reporter->Reports[0]);
    QVERIFY(booth.Window->ShownPicture().isNull());
    booth.Window->B_TakePictureClick();
    QVERIFY(booth.Window->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))
                ->currentMessage()
                .contains(booth.Reporter->Reports[0]));
    // The stream is at NULL and its camera no longer playing: whatever was still on its way is
    // delivered now, and must not add a message.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(booth.Reporter->Reports.size(), 1);
    // As the message says, a click on its row plays it again.
    booth.Choose(0);
    QVERIFY(booth.ShowsLiveFrameOf(QSize(640, 480)));
    QCOMPARE(booth.Reporter->Reports.size(), 1);
  }

  // A camera that sends nothing is reported once after a few seconds, on the line over the
  // preview rather than in a box; it keeps playing, so frames that come late still show and
  // clear the line.
  void SilentCameraReportedOnce() {
    VirtualCameras::HoldFrames(CamA, true);
    TWebcamWindow booth(ShortLimits());
    QCOMPARE(booth.Window->GraphState(), TGraphState::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(!booth.Window->CameraProblem().isEmpty(), 8000);
    QVERIFY2(booth.Window->CameraProblem().contains("Virtual Cam A"),
             qPrintable(booth.Window->CameraProblem()));
    QVERIFY(booth.Preview().isNull());
    VirtualCameras::HoldFrames(CamA, false);
    QVERIFY(booth.ShowsFrameOf(QSize(640, 480)));
    QTRY_VERIFY(booth.Window->CameraProblem().isEmpty());
    QVERIFY2(booth.Reporter->Reports.isEmpty(), qPrintable(booth.Reporter->Reports.join('\n')));
  }

  // Unplugging the playing camera: one message, the graph stopped. Clicking its row or a format
  // row afterwards gives a message each time and never touches the vanished device.
  void UnplugWhilePlaying() {
    TWebcamWindow booth(ShortLimits());
    QVERIFY(booth.ShowsFrameOf(QSize(640, 480)));
    VirtualCameras::Unplug(CamA);
    QTRY_COMPARE(booth.Reporter->Reports.size(), 1);
    QVERIFY2(booth.Reporter->Reports[0].contains("Virtual Cam A"),
             qPrintable(booth.Reporter->Reports[0]));
    QCOMPARE(booth.Window->GraphState(), TGraphState::Stopped);
    QCOMPARE(Entries(booth.Videos()), (QStringList{"Virtual Cam A", "Virtual Cam B"}));

    SetCurrentRow(booth.Formats(), 1);
    booth.Window->lb_mediaClick();
    SetCurrentRow(booth.Videos(), 0);
    booth.Window->lb_videoClick();
    QCOMPARE(booth.Reporter->Reports.size(), 3);
    for (const QString& report : booth.Reporter->Reports.mid(1))
      QVERIFY2(report.contains("Virtual Cam A"), qPrintable(report));
    QVERIFY(booth.Window->GraphState() != TGraphState::Playing);

    // The other camera still works.
    SetCurrentRow(booth.Videos(), 1);
    booth.Window->lb_videoClick();
    QVERIFY(booth.ShowsFrameOf(QSize(352, 288)));
  }

  // A camera plugged in later is added at the end, with no other row moving and the preview
  // playing on; an idle camera that is unplugged leaves the list.
  void HotPlugAddsAtTheEndAndRemovesIdle() {
    TWebcamWindow booth(ShortLimits());
    QVERIFY(booth.ShowsFrameOf(QSize(640, 480)));
    VirtualCameras::Plug(QStringLiteral("Virtual Cam C"), OneFormat);
    QTRY_COMPARE(Entries(booth.Videos()),
                 (QStringList{"Virtual Cam A", "Virtual Cam B", "Virtual Cam C"}));
    QCOMPARE(CurrentRow(booth.Videos()), 0);
    QCOMPARE(booth.Window->GraphState(), TGraphState::Playing);

    VirtualCameras::Unplug(CamB);
    QTRY_COMPARE(Entries(booth.Videos()), (QStringList{"Virtual Cam A", "Virtual Cam C"}));
    QCOMPARE(CurrentRow(booth.Videos()), 0);
    QCOMPARE(booth.Window->GraphState(), TGraphState::Playing);

    SetCurrentRow(booth.Videos(), 1);
    booth.Window->lb_videoClick();
    QVERIFY(booth.ShowsFrameOf(QSize(352, 288)));
    QVERIFY2(booth.Reporter->Reports.isEmpty(), qPrintable(booth.Reporter->Reports.join('\n')));
  }
};

PELMORA_TEST_MAIN(TWebcamTest)
#include "webcam_test.moc"
