// The capture layer: the description of a device's formats, and the file camera, a still
// picture or a video file served as a camera with one format of its size.
#include <QTemporaryDir>

#include <stdexcept>

#include "capture/file_camera.h"
#include "capture/gst_support.h"
#include "capture/machine_devices.h"
#include "capture/media_description.h"
#include "imaging/jpeg_writer.h"
#include "motion_jpeg_avi.h"
#include "test_main.h"

// Checks two things: how GStreamer caps become the text of a format, and how a file camera moves
// through Build, MediaTypes, SetFormat, Play, Stop and Release. The caps test is table-driven and
// needs no camera. The camera tests write their own picture or clip into a shared temporary
// folder, serve it through a TFileCamera and compare the frames with the source image. Frames
// arrive some time after Play, so the tests poll for the first one.
class TCaptureTest : public QObject {
  Q_OBJECT

 private:
  // Deleted with everything in it when the test object is destroyed, so tests can leave their
  // files behind.
  QTemporaryDir Folder;
  // Set in initTestCase together with Picture; the other tests only read both.
  QString PicturePath;
  QImage Picture;

 private slots:
  // An empty Description means that the caps give no format at all.
  void DescribesDeviceFormats_data() {
    QTest::addColumn<QString>("Caps");
    QTest::addColumn<QString>("Description");
    QTest::newRow("YUY2")
        << "video/x-raw, format=YUY2, width=640, height=480, framerate=30/1"
        << "Major Type: Video - Sub Type: YUY2 Format: VideoInfo YUY2 640X480, 16 bits";
    // A list of frame rates does not make the format ambiguous; the text carries only size and
    // bits.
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
    // The subtype falls back to "UnKnown", followed by two spaces, while the format part still
    // shows GStreamer's own name.
    QTest::newRow("raw without a name")
        << "video/x-raw, format=Y444, width=8, height=6"
        << "Major Type: Video - Sub Type: UnKnown  Format: VideoInfo Y444 8X6, 24 bits";
    // Differs from the BGR row only in byte order, yet that is enough to lose the RGB24 subtype.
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
    // No camera is created here, so GStreamer has to be initialised before the caps are parsed.
    EnsureGstreamer();
    TCapsRef Parsed(gst_caps_from_string(Caps.toUtf8().constData()));
    // Text that does not parse gives null caps, which must not reach gst_caps_get_structure.
    QVERIFY(Parsed);
    const std::optional<TVideoInfo> Info = VideoInfoOf(gst_caps_get_structure(Parsed.get(), 0));
    // No result becomes a null QString, which compares equal to the empty text in the table.
    QCOMPARE(Info ? VideoInfoDescription(*Info) : QString(), Description);
  }

  // Qt Test runs this once before the first test function, wherever it is declared.
  void initTestCase() {
    // An odd size and distinct colours, so that a swap of sides or of red and blue shows.
    Picture = QImage(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < Picture.height(); ++y) {
      // The largest values are 36 * 6 = 216 and 22 * 11 = 242, so no channel exceeds 255.
      for (int x = 0; x < Picture.width(); ++x) Picture.setPixel(x, y, qRgb(x * 6, y * 11, 200));
    }
    PicturePath = Folder.filePath("demo face.png");
    // PNG is lossless, which lets the frames be compared pixel for pixel.
    QVERIFY(Picture.save(PicturePath));
  }

  void ServesThePictureAtItsSize() {
    TFileCamera Camera(PicturePath);
    QCOMPARE(Camera.FriendlyName(), QString("demo face.png"));
    QCOMPARE(Camera.State(), TGraphState::Uninitialized);

    Camera.Build();
    const TMediaTypeList Types = Camera.MediaTypes();
    QCOMPARE(Types.size(), size_t{1});
    QCOMPARE(Types[0].Description,
             QString("Major Type: Video - Sub Type: RGB24 Format: VideoInfo RGB 37X23, 24 bits"));
    QCOMPARE(QSize(Types[0].Width, Types[0].Height), Picture.size());
    QVERIFY(!Camera.NewestFrame());

    Camera.SetFormat(Types[0]);
    Camera.Play();
    QCOMPARE(Camera.State(), TGraphState::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(Camera.NewestFrame().has_value(), 5000);
    // The second read follows at once, so a frame must still be there after the first.
    for (int Tick = 0; Tick < 2; ++Tick) {
      const std::optional<QImage> Frame = Camera.NewestFrame();
      QVERIFY(Frame);
      QCOMPARE(Frame->format(), QImage::Format_BGR888);
      QCOMPARE(Frame->size(), Picture.size());
      // The last pixel, (216, 242, 200), shows row padding errors: 37 * 3 = 111 bytes are padded
      // to 112, so ignoring that would be 22 bytes off in row 22.
      QCOMPARE(Frame->pixel(36, 22), Picture.pixel(36, 22));
      QCOMPARE(Frame->pixel(5, 1), Picture.pixel(5, 1));
    }

    Camera.Stop();
    QCOMPARE(Camera.State(), TGraphState::Stopped);
    QVERIFY(!Camera.NewestFrame());
    Camera.Release();
    QCOMPARE(Camera.State(), TGraphState::Uninitialized);
  }

  // A JPEG picture is decoded whole (not in pieces of the file) and shows as every frame.
  void ServesAJpegPicture() {
    const QString JpegPath = Folder.filePath("demo face.jpg");
    QVERIFY(Picture.save(JpegPath, "JPEG", 95));
    TFileCamera Camera(JpegPath);
    Camera.Build();
    const TMediaTypeList Types = Camera.MediaTypes();
    QCOMPARE(QSize(Types.at(0).Width, Types.at(0).Height), Picture.size());
    Camera.SetFormat(Types[0]);
    Camera.Play();
    QTRY_VERIFY_WITH_TIMEOUT(Camera.NewestFrame().has_value(), 5000);
    const QImage Frame = Camera.NewestFrame().value();
    QCOMPARE(Frame.size(), Picture.size());
    const QColor Shown = Frame.pixelColor(30, 20), Saved = Picture.pixelColor(30, 20);
    // JPEG is lossy, so each channel may differ by up to 23 from the saved red 180 and blue 200.
    QVERIFY2(qAbs(Shown.red() - Saved.red()) < 24 && qAbs(Shown.blue() - Saved.blue()) < 24,
             qPrintable(Shown.name()));
  }

  // A video file plays through the media player, on the same graph that was asked for its format:
  // that format has the size of its pictures, and the frames arrive as 24-bit BGR with red and
  // blue where they belong.
  void ServesAVideoFileAtItsSize() {
    QImage Clip(64, 48, QImage::Format_BGR888);
    Clip.fill(Qt::red);
    for (int y = 0; y < Clip.height(); ++y)
      for (int x = Clip.width() / 2; x < Clip.width(); ++x) Clip.setPixelColor(x, y, Qt::blue);
    QFile Avi(Folder.filePath("demo clip.avi"));
    QVERIFY(Avi.open(QIODevice::WriteOnly));
    Avi.write(MotionJpegAvi(EncodeJpeg(Clip, PhotoJpegQuality), Clip.size(), 5));
    // Closing flushes the clip to disk before the camera opens it by name.
    Avi.close();

    TFileCamera Camera(Avi.fileName());
    Camera.Build();
    const TMediaTypeList Types = Camera.MediaTypes();
    QCOMPARE(Types.size(), size_t{1});
    QCOMPARE(QSize(Types[0].Width, Types[0].Height), Clip.size());
    QVERIFY(!Camera.NewestFrame());

    Camera.SetFormat(Types[0]);
    Camera.Play();
    QCOMPARE(Camera.State(), TGraphState::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(Camera.NewestFrame().has_value(), 10000);
    const QImage Frame = Camera.NewestFrame().value();
    QCOMPARE(Frame.format(), QImage::Format_BGR888);
    QCOMPARE(Frame.size(), Clip.size());
    // Both points lie 24 pixels from the colour border at x = 32, clear of compression blur.
    const QColor Left = Frame.pixelColor(8, 24), Right = Frame.pixelColor(56, 24);
    // Loose limits allow for compression and colour conversion, while swapped channels would still
    // fail.
    QVERIFY2(Left.red() > 200 && Left.blue() < 60, qPrintable(Left.name()));
    QVERIFY2(Right.blue() > 200 && Right.red() < 60, qPrintable(Right.name()));

    Camera.Stop();
    QCOMPARE(Camera.State(), TGraphState::Stopped);
    QVERIFY(!Camera.NewestFrame());
    Camera.Release();
    QCOMPARE(Camera.State(), TGraphState::Uninitialized);
  }

  void MissingFileCannotBeOpened() {
    TFileCamera Camera(Folder.filePath("gone.png"));
    // Build must not throw even though the file is absent; the error is expected only when the
    // formats are asked for.
    Camera.Build();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Camera.MediaTypes());
  }

  // File cameras come after the machine's own cameras, one for each file, named after it.
  void ListedAfterTheMachinesCameras() {
    // The same path twice must give two cameras. The TMachineDevices temporary ends with this
    // statement, so the listed devices have to outlive it.
    const TDeviceList Devices = TMachineDevices({PicturePath, PicturePath}).Enumerate();
    // Also keeps the unsigned size() - 2 below from wrapping around.
    QVERIFY(Devices.size() >= 2);
    // Counted from the end because the number of real cameras depends on the machine.
    QCOMPARE(Devices[Devices.size() - 1]->FriendlyName(), QString("demo face.png"));
    QCOMPARE(Devices[Devices.size() - 2]->FriendlyName(), QString("demo face.png"));
  }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
PELMORA_TEST_MAIN(TCaptureTest)
#include "capture_test.moc"
