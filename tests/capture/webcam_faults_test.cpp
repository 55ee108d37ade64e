// Cameras as they really behave, on the real capture path with virtual cameras: damaged
// motion-JPEG and raw frames, frames without Huffman tables, raw widths with padded rows, a
// camera that stalls, a stream that fails just before its camera is unplugged, a camera plugged
// in again, and the first camera of an empty list.
#include <QAbstractItemView>
#include <QDir>
#include <QLabel>
#include <QStatusBar>

#include <memory>

#include "capture/capture_messages.h"
#include "capture/machine_devices.h"
#include "data_folders.h"
#include "list_entries.h"
#include "main_window.h"
#include "scripted_camera.h"
#include "test_main.h"
#include "virtual_camera.h"
#include "webcam_window.h"
#include "widgets/image.h"

using VirtualCameras::TDefect;

namespace {

const QString CamFormats = QStringLiteral(
    "image/jpeg, width=640, height=480, framerate=30/1; "
    "video/x-raw, format=YUY2, width=640, height=480, framerate=30/1; "
    "video/x-raw, format=I420, width=318, height=238, framerate=30/1; "
    "video/x-raw, format=YUY2, width=318, height=240, framerate=30/1");
const QString SmallFormat =
    QStringLiteral("video/x-raw, format=I420, width=352, height=288, framerate=15/1");

// Damage and stalls are reported after the short limits; the wait leaves room for a slow machine.
constexpr int ReportMilliseconds = 6000;

QString Said(TCaptureFault Fault, int Seconds = 0) {
  Fault.Seconds = Seconds;
  return CaptureMessage(Fault);
}

QStringList PhotoFiles() {
  return QDir(QDir::home().filePath(QStringLiteral("Pictures/Pelmora"))).entryList(QDir::Files);
}

}  // namespace

class TWebcamFaultsTest : public QObject {
  Q_OBJECT

  GstDevice* Cam = nullptr;
  GstDevice* Other = nullptr;

 private slots:
  void initTestCase() { VirtualCameras::Register(); }

  void init() {
    Cam = VirtualCameras::Plug(QStringLiteral("Virtual Cam"), CamFormats,
                               QStringLiteral("properties, device.path=/dev/video4"));
    Other = VirtualCameras::Plug(QStringLiteral("Other Cam"), SmallFormat,
                                 QStringLiteral("properties, device.path=/dev/video6"));
  }

  void cleanup() { VirtualCameras::UnplugAll(); }

  void DamagedFramesAreDroppedAndReportedOnTheLine_data() {
    QTest::addColumn<int>("FormatRow");
    QTest::addColumn<TDefect>("Defect");
    QTest::newRow("MJPG cut short") << 0 << TDefect::CutShort;
    QTest::newRow("MJPG random bytes") << 0 << TDefect::RandomBytes;
    QTest::newRow("MJPG header, then garbage") << 0 << TDefect::HeaderThenGarbage;
    QTest::newRow("MJPG of another size") << 0 << TDefect::OtherSize;
    QTest::newRow("MJPG of 0 bytes") << 0 << TDefect::Empty;
    QTest::newRow("MJPG of one byte") << 0 << TDefect::OneByte;
    QTest::newRow("MJPG claiming 30000 x 20000") << 0 << TDefect::HugeHeader;
    QTest::newRow("YUY2 shorter than its format") << 1 << TDefect::CutShort;
  }

  // Damaged frames never reach the preview or a message box: the last good frame stays until
  // the damage has lasted a few seconds; then one line over the preview (and in the status bar)
  // names the camera, the picture is dimmed and the shutter saves nothing. Good frames clear it.
  void DamagedFramesAreDroppedAndReportedOnTheLine() {
    QFETCH(int, FormatRow);
    QFETCH(TDefect, Defect);
    TWebcamWindow booth(ShortLimits());
    booth.Choose(0, FormatRow);
    QVERIFY(booth.ShowsLiveFrameOf(QSize(640, 480)));

    VirtualCameras::SendDefects(Cam, Defect);
    QVERIFY(QTest::qWaitFor([&] { return !booth.Window->CameraProblem().isEmpty(); },
                            ReportMilliseconds));
    QVERIFY2(booth.Reporter->Reports.isEmpty(), qPrintable(booth.Reporter->Reports.join('\n')));
    QVERIFY(VirtualCameras::DefectiveFrames(Cam) > 10);
    const QString problem = booth.Window->CameraProblem();
    QCOMPARE(problem, Said({TCaptureFaultKind::CameraFramesDamaged, "Virtual Cam"}));
    QCOMPARE(booth.Status(), problem);
    QVERIFY(booth.Control<QLabel>("l_CameraTrouble")->isVisibleTo(booth.Window.get()));
    QCOMPARE(booth.Preview().size(), QSize(640, 480));
    QVERIFY(booth.Window->ShownPicture().isNull());

    booth.Window->B_TakePictureClick();
    QVERIFY(PhotoFiles().isEmpty());
    QVERIFY2(booth.Status().contains(problem), qPrintable(booth.Status()));

    VirtualCameras::SendDefects(Cam, TDefect::None);
    QVERIFY(booth.ShowsLiveFrameOf(QSize(640, 480)));
    QVERIFY(!booth.Control<QLabel>("l_CameraTrouble")->isVisibleTo(booth.Window.get()));
    QVERIFY2(booth.Reporter->Reports.isEmpty(), qPrintable(booth.Reporter->Reports.join('\n')));
  }

  // Many UVC cameras send motion-JPEG without Huffman tables; those frames show as any other.
  void FramesWithoutHuffmanTablesShow() {
    VirtualCameras::SendDefects(Cam, TDefect::WithoutHuffmanTables);
    TWebcamWindow booth(ShortLimits());
    QVERIFY(booth.ShowsLiveFrameOf(QSize(640, 480)));
    QVERIFY(VirtualCameras::DefectiveFrames(Cam) > 0);
    // Long enough for damage to be reported, were these frames dropped.
    QVERIFY(QTest::qWaitFor([&] { return VirtualCameras::DefectiveFrames(Cam) > 60; }, 8000));
    QVERIFY2(booth.Window->CameraProblem().isEmpty(), qPrintable(booth.Window->CameraProblem()));
    QVERIFY2(booth.Reporter->Reports.isEmpty(), qPrintable(booth.Reporter->Reports.join('\n')));
    // The picture is the camera's, not a grey or smeared one: it has light and dark parts.
    const QImage shown = booth.Window->ShownPicture().convertToFormat(QImage::Format_Grayscale8);
    int darkest = 255, lightest = 0;
    for (int y = 0; y < shown.height(); y += 8)
      for (int x = 0; x < shown.width(); x += 8) {
        darkest = std::min<int>(darkest, shown.constScanLine(y)[x]);
        lightest = std::max<int>(lightest, shown.constScanLine(y)[x]);
      }
    QVERIFY2(darkest < 40 && lightest > 200,
             qPrintable(QString("%1..%2").arg(darkest).arg(lightest)));
  }

  // Raw widths that are not a multiple of 8 come with padded rows: every row is read at its
  // stride, and the frames are not taken for short ones.
  void RawWidthsWithPaddedRowsShow() {
    TWebcamWindow booth(ShortLimits());
    for (const auto& [Row, Size] : {std::pair{2, QSize(318, 238)}, {3, QSize(318, 240)}}) {
      booth.Choose(0, Row);
      QVERIFY2(booth.ShowsLiveFrameOf(Size), qPrintable(QString("format row %1").arg(Row)));
    }
    QVERIFY2(booth.Reporter->Reports.isEmpty(), qPrintable(booth.Reporter->Reports.join('\n')));
  }

  // A camera that stops sending: after five seconds one line names it, the picture is dimmed
  // and the shutter says why it saves nothing; frames that resume clear it.
  void StallIsReportedAndClears() {
    TWebcamWindow booth(ShortLimits());
    QVERIFY(booth.ShowsLiveFrameOf(QSize(640, 480)));
    const QRgb live = booth.Preview().pixel(320, 240);
    VirtualCameras::HoldFrames(Cam, true);
    QVERIFY(QTest::qWaitFor([&] { return !booth.Window->CameraProblem().isEmpty(); },
                            ReportMilliseconds));
    const QString problem = booth.Window->CameraProblem();
    QCOMPARE(problem, Said({TCaptureFaultKind::CameraStalled, "Virtual Cam"}, 2));
    QVERIFY(booth.Reporter->Reports.isEmpty());
    QVERIFY(booth.Window->ShownPicture().isNull());
    QVERIFY(qGray(booth.Preview().pixel(320, 240)) < qGray(live) || qGray(live) == 0);

    booth.Window->B_TakePictureClick();
    QVERIFY(PhotoFiles().isEmpty());
    QVERIFY2(booth.Status().contains(problem), qPrintable(booth.Status()));

    VirtualCameras::HoldFrames(Cam, false);
    QVERIFY(booth.ShowsLiveFrameOf(QSize(640, 480), ReportMilliseconds));
    QVERIFY(booth.Reporter->Reports.isEmpty());
  }

  // A camera pulled out fails its stream before the device monitor reports it gone: the user
  // reads that it was unplugged, once, and not the stream's error.
  void StreamErrorThenUnplugIsReportedAsTheUnplug() {
    TWebcamWindow booth(ShortLimits());
    QVERIFY(booth.ShowsLiveFrameOf(QSize(640, 480)));
    VirtualCameras::BreakStream(Cam);
    QTRY_COMPARE(booth.Window->GraphState(), TGraphState::Stopped);
    VirtualCameras::Unplug(Cam);
    QTRY_COMPARE(booth.Reporter->Reports.size(), 1);
    QCOMPARE(booth.Reporter->Reports[0], Said({TCaptureFaultKind::CameraUnplugged, "Virtual Cam"}));
    QCOMPARE(booth.Window->CameraProblem(), booth.Reporter->Reports[0]);
    QVERIFY(booth.Window->ShownPicture().isNull());
  }

  // The playing camera unplugged and plugged in again, several times: it keeps its one row, and
  // choosing it plays. An idle camera that comes back gets its row back, once.
  void ReplugTakesTheOldRowBack() {
    TWebcamWindow booth(ShortLimits());
    QVERIFY(booth.ShowsLiveFrameOf(QSize(640, 480)));
    for (int cycle = 1; cycle <= 3; ++cycle) {
      VirtualCameras::Unplug(Cam);
      QTRY_COMPARE(booth.Reporter->Reports.size(), cycle);
      VirtualCameras::Replug(Cam);
      // A camera plugged in after it shows that the monitor's news up to then has arrived.
      GstDevice* marker = VirtualCameras::Plug(QStringLiteral("Marker %1").arg(cycle), SmallFormat);
      QTRY_VERIFY(Entries(booth.Videos()).contains(QStringLiteral("Marker %1").arg(cycle)));
      VirtualCameras::Unplug(marker);
      QTRY_VERIFY(!Entries(booth.Videos()).contains(QStringLiteral("Marker %1").arg(cycle)));
      QCOMPARE(Entries(booth.Videos()), (QStringList{"Virtual Cam", "Other Cam"}));
      booth.Choose(0);
      QVERIFY2(booth.ShowsLiveFrameOf(QSize(640, 480)), qPrintable(QString("cycle %1").arg(cycle)));
    }
    QCOMPARE(booth.Reporter->Reports.size(), 3);

    VirtualCameras::Unplug(Other);
    QTRY_COMPARE(Entries(booth.Videos()), QStringList{"Virtual Cam"});
    VirtualCameras::Replug(Other);
    QTRY_COMPARE(Entries(booth.Videos()), (QStringList{"Virtual Cam", "Other Cam"}));
    booth.Choose(1);
    QVERIFY(booth.ShowsLiveFrameOf(QSize(352, 288)));
  }

  // A camera that comes back as a new device of the same name at the same place takes the old
  // row; one of the same name elsewhere (a second camera of the same model) gets a row of its own.
  void SameNameAndPathIsTheSameCamera() {
    TWebcamWindow booth(ShortLimits());
    QVERIFY(booth.ShowsLiveFrameOf(QSize(640, 480)));
    VirtualCameras::Unplug(Cam);
    QTRY_COMPARE(booth.Reporter->Reports.size(), 1);
    VirtualCameras::Plug(QStringLiteral("Virtual Cam"), CamFormats,
                         QStringLiteral("properties, device.path=/dev/video4"));
    VirtualCameras::Plug(QStringLiteral("Virtual Cam"), CamFormats,
                         QStringLiteral("properties, device.path=/dev/video8"));
    QTRY_COMPARE(Entries(booth.Videos()), (QStringList{"Virtual Cam", "Other Cam", "Virtual Cam"}));
    booth.Choose(0);
    QVERIFY(booth.ShowsLiveFrameOf(QSize(640, 480)));
    QVERIFY2(booth.Reporter->Reports.size() == 1, qPrintable(booth.Reporter->Reports.join('\n')));
  }

  // A camera plugged in while the list is empty is chosen and plays, as the first listing does;
  // the no-camera hint goes.
  void FirstCameraOfAnEmptyListPlays() {
    VirtualCameras::UnplugAll();
    TWebcamWindow booth(ShortLimits());
    QVERIFY(booth.Control<QLabel>("l_NoCamera")->isVisibleTo(booth.Window.get()));
    VirtualCameras::Plug(QStringLiteral("Late Cam"), SmallFormat);
    QTRY_COMPARE(Entries(booth.Videos()), QStringList{"Late Cam"});
    QVERIFY(booth.ShowsLiveFrameOf(QSize(352, 288)));
    QCOMPARE(CurrentRow(booth.Videos()), 0);
    QVERIFY(!booth.Control<QLabel>("l_NoCamera")->isVisibleTo(booth.Window.get()));
    QVERIFY2(booth.Reporter->Reports.isEmpty(), qPrintable(booth.Reporter->Reports.join('\n')));
  }
};

PELMORA_TEST_MAIN(TWebcamFaultsTest)
#include "webcam_faults_test.moc"
