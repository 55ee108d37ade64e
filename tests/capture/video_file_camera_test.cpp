// Video files served as cameras: whatever their container, they play in a loop for ever while
// frames are taken as fast as the live preview takes them; and a file camera whose frames stop is
// reported as any camera's are.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "capture/capture_messages.h"
#include "capture/file_camera.h"
#include "capture/gst_support.h"
#include "imaging/jpeg_writer.h"
#include "motion_jpeg_avi.h"
#include "test_main.h"

namespace {

constexpr int Frames = 80;
// The first frames of each pass are red, the rest blue: a pass begins where red follows blue.
constexpr int RedFrames = 8;
constexpr int FramesPerSecond = 80;

QByteArray RedThenBlueAvi() {
  QImage red(64, 48, QImage::Format_BGR888), blue(64, 48, QImage::Format_BGR888);
  red.fill(Qt::red);
  blue.fill(Qt::blue);
  const QByteArray redJpeg = EncodeJpeg(red, PhotoJpegQuality);
  const QByteArray blueJpeg = EncodeJpeg(blue, PhotoJpegQuality);
  QList<QByteArray> frames;
  for (int i = 0; i < Frames; ++i) frames.append(i < RedFrames ? redJpeg : blueJpeg);
  return MotionJpegAvi(frames, red.size(), FramesPerSecond);
}

bool WriteFile(const QString& Path, const QByteArray& Bytes) {
  QFile file(Path);
  return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size();
}

bool HasElements(const QStringList& Factories) {
  for (const QString& name : Factories) {
    TGstRef<GstElementFactory> factory(gst_element_factory_find(name.toUtf8().constData()));
    if (!factory) return false;
  }
  return true;
}

// Runs Description (a gst-launch line) to its end; the error's text when it fails.
QString RunToEnd(const QString& Description) {
  GError* error = nullptr;
  TGstRef<GstElement> pipeline(gst_parse_launch(Description.toUtf8().constData(), &error));
  if (error) {
    const QString text = QString::fromUtf8(error->message);
    g_error_free(error);
    return text;
  }
  gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
  TGstRef<GstBus> bus(gst_element_get_bus(pipeline.get()));
  TMessageRef message(gst_bus_timed_pop_filtered(
      bus.get(), 60 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
  QString failure;
  if (!message) {
    failure = QStringLiteral("no end within 60 s");
  } else if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR) {
    failure = ErrorTextOf(message.get());
  }
  gst_element_set_state(pipeline.get(), GST_STATE_NULL);
  return failure;
}

enum class TColour { Red, Blue, Other };

TColour ColourOf(const QImage& Frame) {
  const QColor middle = Frame.pixelColor(Frame.width() / 2, Frame.height() / 2);
  if (middle.red() > 150 && middle.blue() < 100) return TColour::Red;
  if (middle.blue() > 150 && middle.red() < 100) return TColour::Blue;
  return TColour::Other;
}

}  // namespace

class TVideoFileCameraTest : public QObject {
  Q_OBJECT

  QTemporaryDir Folder;
  QString AviPath;

 private slots:
  void initTestCase() {
    EnsureGstreamer();
    AviPath = Folder.filePath("clip.avi");
    QVERIFY(WriteFile(AviPath, RedThenBlueAvi()));
  }

  void LoopsForEverWhateverTheContainer_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Encoding");
    QTest::addColumn<QStringList>("Needs");
    const QString decoded = QStringLiteral(
        "filesrc location=\"%1\" ! avidemux ! jpegdec ! "
        "videoconvert ! ");
    QTest::newRow("motion-JPEG AVI") << "clip.avi" << QString() << QStringList{};
    QTest::newRow("WebM, VP8") << "clip.webm"
                               << decoded + "vp8enc deadline=1 ! webmmux ! filesink location=\"%2\""
                               << QStringList{"vp8enc", "webmmux", "vp8dec", "matroskademux"};
    QTest::newRow("MP4, H.264") << "clip h264.mp4"
                                << decoded + "x264enc ! mp4mux ! filesink location=\"%2\""
                                << QStringList{"x264enc", "mp4mux", "avdec_h264", "qtdemux"};
    QTest::newRow("MP4, MPEG-4") << "clip.mp4"
                                 << decoded + "avenc_mpeg4 ! mp4mux ! filesink location=\"%2\""
                                 << QStringList{"avenc_mpeg4", "mp4mux", "avdec_mpeg4", "qtdemux"};
    QTest::newRow("QuickTime, motion JPEG")
        << "clip.mov"
        << "filesrc location=\"%1\" ! avidemux ! qtmux ! filesink location=\"%2\""
        << QStringList{"qtmux", "qtdemux"};
    QTest::newRow("Matroska, motion JPEG")
        << "clip.mkv"
        << "filesrc location=\"%1\" ! avidemux ! matroskamux ! filesink location=\"%2\""
        << QStringList{"matroskamux", "matroskademux"};
  }

  // Four passes and more, the newest frame looked at as each arrives, with no fault and no
  // trouble on the way.
  void LoopsForEverWhateverTheContainer() {
    QFETCH(QString, Name);
    QFETCH(QString, Encoding);
    QFETCH(QStringList, Needs);
    if (!HasElements(Needs)) QSKIP(qPrintable(Needs.join(' ') + " not all installed"));
    const QString path = Folder.filePath(Name);
    if (!Encoding.isEmpty()) {
      const QString failure = RunToEnd(Encoding.arg(AviPath, path));
      QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    TFileCamera camera(path);
    QSignalSpy failed(&camera, &TCaptureDevice::Failed);
    QSignalSpy troubled(&camera, &TCaptureDevice::Troubled);
    QSignalSpy arrived(&camera, &TCaptureDevice::FrameArrived);
    camera.Build();
    camera.SetFormat(camera.MediaTypes().at(0));
    camera.Play();
    int passes = 0;
    TColour last = TColour::Other;
    QElapsedTimer clock;
    clock.start();
    // A pass takes one second; eight give room for a slow machine.
    while (passes < 5 && !clock.hasExpired(8000 + 4000 * passes)) {
      if (!arrived.wait(1000)) continue;
      const std::optional<QImage> frame = camera.NewestFrame();
      if (!frame) continue;
      const TColour colour = ColourOf(*frame);
      if (colour == TColour::Red && last == TColour::Blue) ++passes;
      if (colour != TColour::Other) last = colour;
    }
    QVERIFY2(passes >= 4,
             qPrintable(QStringLiteral("%1 passes in %2 ms").arg(passes).arg(clock.elapsed())));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(troubled.count(), 0);
    QCOMPARE(camera.State(), TGraphState::Playing);
  }

  // A file camera whose frames stop coming for longer than the stall limit (here a video of one
  // frame a second) is reported as any camera is, by its name; the next frame clears the report.
  // A still picture, shown once and kept, is never reported.
  void StoppedFileReportedStillPictureNot() {
    using namespace std::chrono_literals;
    const TStreamLimits limits{
        .Stall = 400ms, .Damage = 300ms, .UnplugGrace = 0ms, .HealthCheck = 50ms};
    QImage green(64, 48, QImage::Format_BGR888);
    green.fill(Qt::green);
    const QString slowPath = Folder.filePath("slow.avi");
    QVERIFY(WriteFile(slowPath,
                      MotionJpegAvi(QList<QByteArray>(4, EncodeJpeg(green, 90)), green.size(), 1)));
    TFileCamera slow(slowPath, limits);
    std::vector<TCaptureFault> troubles;
    connect(&slow, &TCaptureDevice::Troubled, this,
            [&](const TCaptureFault& Trouble) { troubles.push_back(Trouble); });
    slow.Build();
    slow.SetFormat(slow.MediaTypes().at(0));
    slow.Play();
    QTRY_VERIFY_WITH_TIMEOUT(troubles.size() >= 2, 10000);
    QCOMPARE(troubles[0].Kind, TCaptureFaultKind::CameraStalled);
    QCOMPARE(troubles[0].Subject, QString("slow.avi"));
    QCOMPARE(troubles[1].Kind, TCaptureFaultKind::None);
    QCOMPARE(slow.State(), TGraphState::Playing);

    const QString stillPath = Folder.filePath("still.png");
    QVERIFY(green.save(stillPath));
    TFileCamera still(stillPath, limits);
    QSignalSpy stillTroubled(&still, &TCaptureDevice::Troubled);
    still.Build();
    still.SetFormat(still.MediaTypes().at(0));
    still.Play();
    QTRY_VERIFY_WITH_TIMEOUT(still.NewestFrame().has_value(), 5000);
    // Nothing is to come: the test waits well past the stall limit.
    QTest::qWait(1500);
    QCOMPARE(stillTroubled.count(), 0);
    QVERIFY(still.NewestFrame().has_value());
  }
};

PELMORA_TEST_MAIN(TVideoFileCameraTest)
#include "video_file_camera_test.moc"
