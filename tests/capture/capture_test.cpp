// The capture layer: the description of a device's formats, and the file camera, a still
// picture or a video file served as a camera with one format of its size.
#include <QSignalSpy>
#include <QTemporaryDir>

#include <stdexcept>

#include "capture/capture_messages.h"
#include "capture/file_camera.h"
#include "capture/frame_pipeline.h"
#include "capture/gst_error_text.h"
#include "capture/gst_support.h"
#include "capture/machine_devices.h"
#include "capture/media_description.h"
#include "imaging/jpeg_writer.h"
#include "imaging/message_catalogue.h"
#include "motion_jpeg_avi.h"
#include "test_main.h"

class TCaptureTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir Folder;
  QString PicturePath;
  QImage Picture;

 private slots:
  void DescribesDeviceFormats_data() {
    QTest::addColumn<QString>("Caps");
    QTest::addColumn<QString>("Description");
    QTest::newRow("YUY2")
        << "video/x-raw, format=YUY2, width=640, height=480, framerate=30/1"
        << "Major Type: Video - Sub Type: YUY2 Format: VideoInfo YUY2 640X480, 16 bits";
    QTest::newRow("MJPG")
        << "image/jpeg, width=1280, height=720, framerate={ 30/1, 15/1 }"
        << "Major Type: Video - Sub Type: MJPG Format: VideoInfo MJPG 1280X720, 24 bits";
    QTest::newRow("NV12")
        << "video/x-raw, format=NV12, width=320, height=240"
        << "Major Type: Video - Sub Type: NV12 Format: VideoInfo NV12 320X240, 12 bits";
    QTest::newRow("I420")
        << "video/x-raw, format=I420, width=352, height=288"
        << "Major Type: Video - Sub Type: I420 Format: VideoInfo I420 352X288, 12 bits";
    QTest::newRow("BGR, no FOURCC")
        << "video/x-raw, format=BGR, width=8, height=6"
        << "Major Type: Video - Sub Type: RGB24 Format: VideoInfo RGB 8X6, 24 bits";
    QTest::newRow("BGRx, no FOURCC")
        << "video/x-raw, format=BGRx, width=8, height=6"
        << "Major Type: Video - Sub Type: RGB32 Format: VideoInfo RGB 8X6, 32 bits";
    QTest::newRow("raw without a name")
        << "video/x-raw, format=Y444, width=8, height=6"
        << "Major Type: Video - Sub Type: UnKnown  Format: VideoInfo Y444 8X6, 24 bits";
    QTest::newRow("RGB byte order, no name")
        << "video/x-raw, format=RGB, width=8, height=6"
        << "Major Type: Video - Sub Type: UnKnown  Format: VideoInfo RGB 8X6, 24 bits";
    QTest::newRow("unknown media")
        << "video/x-bayer, format=rggb, width=8, height=6"
        << "Major Type: Video - Sub Type: UnKnown  Format: VideoInfo ???? 8X6, 0 bits";
    QTest::newRow("size range: not a format")
        << "video/x-raw, format=YUY2, width=[ 1, 640 ], height=480"
        << "";
  }

  // One row per structure with a fixed size, described as the format list shows it.
  void DescribesDeviceFormats() {
    QFETCH(QString, Caps);
    QFETCH(QString, Description);
    EnsureGstreamer();
    TCapsRef parsed(gst_caps_from_string(Caps.toUtf8().constData()));
    QVERIFY(parsed);
    const std::optional<TVideoInfo> info = VideoInfoOf(gst_caps_get_structure(parsed.get(), 0));
    QCOMPARE(info ? VideoInfoDescription(*info) : QString(), Description);
  }

  // GStreamer's errors read in Japanese: its own catalogue's text where it has one, else a sentence
  // for the kind of failure alone (GStreamer's English goes to the log, not into the sentence).
  void ErrorsReadInJapanese() {
    GError* known = g_error_new_literal(GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_READ,
                                        "Could not read from resource.");
    GError* specific = g_error_new_literal(GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_READ,
                                           "Could not read from virtual camera 0.");
    GError* silent = g_error_new_literal(GST_STREAM_ERROR, GST_STREAM_ERROR_DECODE, "");
    QCOMPARE(ReasonOf(*known), QStringLiteral("リソースから読み込むことができません"));
    QCOMPARE(ReasonOf(*specific), QStringLiteral("映像を読み込めません。"));
    QCOMPARE(ReasonOf(*silent), QStringLiteral("映像を復号できません。"));
    // When the window speaks English, GStreamer's own English is the reason.
    SetSystemMessageLanguage(QStringLiteral("en"));
    QCOMPARE(ReasonOf(*known), QStringLiteral("Could not read from resource."));
    QCOMPARE(ReasonOf(*specific), QStringLiteral("Could not read from virtual camera 0."));
    SetSystemMessageLanguage(QStringLiteral("ja"));
    for (GError* error : {known, specific, silent}) g_error_free(error);
  }

  void initTestCase() {
    // An odd size and distinct colours, so that a swap of sides or of red and blue shows.
    Picture = QImage(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < Picture.height(); ++y) {
      for (int x = 0; x < Picture.width(); ++x) Picture.setPixel(x, y, qRgb(x * 6, y * 11, 200));
    }
    PicturePath = Folder.filePath("demo face.png");
    QVERIFY(Picture.save(PicturePath));
  }

  void ServesThePictureAtItsSize() {
    TFileCamera camera(PicturePath);
    QCOMPARE(camera.FriendlyName(), QString("demo face.png"));
    QCOMPARE(camera.State(), TGraphState::Uninitialized);

    camera.Build();
    const TMediaTypeList types = camera.MediaTypes();
    QCOMPARE(types.size(), size_t{1});
    QCOMPARE(types[0].Description,
             QString("Major Type: Video - Sub Type: RGB24 Format: VideoInfo RGB 37X23, 24 bits"));
    QCOMPARE(QSize(types[0].Width, types[0].Height), Picture.size());
    QVERIFY(!camera.NewestFrame());

    camera.SetFormat(types[0]);
    camera.Play();
    QCOMPARE(camera.State(), TGraphState::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(camera.NewestFrame().has_value(), 5000);
    for (int tick = 0; tick < 2; ++tick) {
      const std::optional<QImage> frame = camera.NewestFrame();
      QVERIFY(frame);
      QCOMPARE(frame->format(), QImage::Format_BGR888);
      QCOMPARE(frame->size(), Picture.size());
      QCOMPARE(frame->pixel(36, 22), Picture.pixel(36, 22));
      QCOMPARE(frame->pixel(5, 1), Picture.pixel(5, 1));
    }

    camera.Stop();
    QCOMPARE(camera.State(), TGraphState::Stopped);
    QVERIFY(!camera.NewestFrame());
    camera.Release();
    QCOMPARE(camera.State(), TGraphState::Uninitialized);
  }

  // A JPEG picture is decoded whole (not in pieces of the file) and shows as every frame.
  void ServesAJpegPicture() {
    const QString jpegPath = Folder.filePath("demo face.jpg");
    QVERIFY(Picture.save(jpegPath, "JPEG", 95));
    TFileCamera camera(jpegPath);
    camera.Build();
    const TMediaTypeList types = camera.MediaTypes();
    QCOMPARE(QSize(types.at(0).Width, types.at(0).Height), Picture.size());
    camera.SetFormat(types[0]);
    camera.Play();
    QTRY_VERIFY_WITH_TIMEOUT(camera.NewestFrame().has_value(), 5000);
    const QImage frame = camera.NewestFrame().value();
    QCOMPARE(frame.size(), Picture.size());
    const QColor shown = frame.pixelColor(30, 20), saved = Picture.pixelColor(30, 20);
    QVERIFY2(qAbs(shown.red() - saved.red()) < 24 && qAbs(shown.blue() - saved.blue()) < 24,
             qPrintable(shown.name()));
  }

  // A video file plays through the media player, on the same graph that was asked for its format:
  // that format has the size of its pictures, and the frames arrive as 24-bit BGR with red and
  // blue where they belong.
  void ServesAVideoFileAtItsSize() {
    QImage clip(64, 48, QImage::Format_BGR888);
    clip.fill(Qt::red);
    for (int y = 0; y < clip.height(); ++y)
      for (int x = clip.width() / 2; x < clip.width(); ++x) clip.setPixelColor(x, y, Qt::blue);
    QFile avi(Folder.filePath("demo clip.avi"));
    QVERIFY(avi.open(QIODevice::WriteOnly));
    avi.write(MotionJpegAvi(EncodeJpeg(clip, PhotoJpegQuality), clip.size(), 5));
    avi.close();

    TFileCamera camera(avi.fileName());
    camera.Build();
    const TMediaTypeList types = camera.MediaTypes();
    QCOMPARE(types.size(), size_t{1});
    QCOMPARE(QSize(types[0].Width, types[0].Height), clip.size());
    QVERIFY(!camera.NewestFrame());

    camera.SetFormat(types[0]);
    camera.Play();
    QCOMPARE(camera.State(), TGraphState::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(camera.NewestFrame().has_value(), 10000);
    const QImage frame = camera.NewestFrame().value();
    QCOMPARE(frame.format(), QImage::Format_BGR888);
    QCOMPARE(frame.size(), clip.size());
    const QColor left = frame.pixelColor(8, 24), right = frame.pixelColor(56, 24);
    QVERIFY2(left.red() > 200 && left.blue() < 60, qPrintable(left.name()));
    QVERIFY2(right.blue() > 200 && right.red() < 60, qPrintable(right.name()));

    camera.Stop();
    QCOMPARE(camera.State(), TGraphState::Stopped);
    QVERIFY(!camera.NewestFrame());
    camera.Release();
    QCOMPARE(camera.State(), TGraphState::Uninitialized);
  }

  // The size is found by a search that Build sets going, and that reports through the event loop;
  // the same file is not searched again, a rewritten one is.
  void FindsItsSizeAfterBuild() {
    const QString path = Folder.filePath("rewritten.png");
    QVERIFY(Picture.save(path));
    TFileCamera camera(path);
    QSignalSpy found(&camera, &TCaptureDevice::FormatsFound);
    camera.Build();
    QCOMPARE(found.count(), 0);
    QVERIFY(found.wait(10000));
    QVERIFY(camera.FormatsReady());
    QCOMPARE(QSize(camera.MediaTypes().at(0).Width, camera.MediaTypes().at(0).Height),
             Picture.size());

    camera.Release();
    camera.Build();
    QVERIFY(camera.FormatsReady());

    const QImage smaller = Picture.scaled(20, 10);
    QVERIFY(smaller.save(path));
    camera.Release();
    camera.Build();
    QVERIFY(found.wait(10000));
    QCOMPARE(QSize(camera.MediaTypes().at(0).Width, camera.MediaTypes().at(0).Height),
             smaller.size());
  }

  void MissingFileCannotBeOpened() {
    TFileCamera camera(Folder.filePath("gone.png"));
    camera.Build();
    try {
      camera.MediaTypes();
      QFAIL("no fault");
    } catch (const TCaptureError& error) {
      QCOMPARE(error.Fault().Kind, TCaptureFaultKind::FileMissing);
      QCOMPARE(QString::fromUtf8(error.what()), CaptureMessage(error.Fault()));
    }
  }

  // Two elements that cannot be linked are refused with both their names.
  void FailedLinkNamesBothElements() {
    EnsureGstreamer();
    GstElement* source = MakeElement("videotestsrc", "gstreamer1.0-plugins-base");
    gst_element_set_name(source, "picture source");
    try {
      TFramePipeline pipeline(source, gst_caps_from_string("audio/x-raw"), false, true, {});
      QFAIL("linked");
    } catch (const TCaptureError& error) {
      QCOMPARE(error.Fault().Kind, TCaptureFaultKind::ElementsNotLinked);
      QCOMPARE(error.Fault().Subject, QString("picture source"));
      QVERIFY2(error.Fault().Detail.startsWith("capsfilter"), qPrintable(error.Fault().Detail));
    }
  }

  // The sentences the user reads, for faults with and without a cause underneath.
  void FaultsReadAsSentences_data() {
    QTest::addColumn<TCaptureFault>("Fault");
    QTest::addColumn<QString>("Sentence");
    using enum TCaptureFaultKind;
    TCaptureFault stalled(CameraStalled, "Cam");
    stalled.Seconds = 5;
    QTest::newRow("stall") << stalled << "カメラ「Cam」から 5 秒以上映像が届いていません。";
    QTest::newRow("damage")
        << TCaptureFault(CameraFramesDamaged, "Cam")
        << "カメラ「Cam」から届く映像が壊れています（USB の接続が不安定かもしれません）。";
    QTest::newRow("unplugged") << TCaptureFault(CameraUnplugged, "Cam")
                               << "カメラ「Cam」が取り外されました。";
    QTest::newRow("file without a picture")
        << TCaptureFault::Because(FileCannotRead, "/tmp/a.wav", TCaptureFault(NoVideoInFile))
        << "ファイル「/tmp/a.wav」を読み込めません: "
           "映像が入っていません（音声だけのファイルなど）。";
    QTest::newRow("missing plug-in")
        << TCaptureFault(MissingPlugin, "JPEG", "gstreamer1.0-plugins-good")
        << "再生に必要なプラグインがありません（JPEG）。gstreamer1.0-plugins-good "
           "をインストールしてください。";
    QTest::newRow("no fault") << TCaptureFault() << "";
  }

  void FaultsReadAsSentences() {
    QFETCH(TCaptureFault, Fault);
    QFETCH(QString, Sentence);
    QCOMPARE(CaptureMessage(Fault), Sentence);
  }

  // File cameras come after the machine's own cameras, one for each file, named after it.
  void ListedAfterTheMachinesCameras() {
    const TDeviceList devices = TMachineDevices({PicturePath, PicturePath}).Enumerate();
    QVERIFY(devices.size() >= 2);
    QCOMPARE(devices[devices.size() - 1]->FriendlyName(), QString("demo face.png"));
    QCOMPARE(devices[devices.size() - 2]->FriendlyName(), QString("demo face.png"));
  }
};

PELMORA_TEST_MAIN(TCaptureTest)
#include "capture_test.moc"
