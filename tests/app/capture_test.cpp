// The capture layer: format descriptions of Qt's pixel formats, and the file camera, a still
// picture served as a camera with one format of its size.
#include <QTemporaryDir>

#include <stdexcept>

#include "capture/file_camera.h"
#include "capture/media_description.h"
#include "capture/machine_devices.h"
#include "test_main.h"

class TCaptureTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir Folder;
  QString PicturePath;
  QImage Picture;

 private slots:
  void DescribesQtPixelFormats_data() {
    QTest::addColumn<int>("Format");
    QTest::addColumn<QString>("Description");
    QTest::newRow("YUY2") << int(QVideoFrameFormat::Format_YUYV)
                          << "Major Type: Video - Sub Type: YUY2 Format: VideoInfo YUY2 640X480, 16 bits";
    QTest::newRow("MJPG") << int(QVideoFrameFormat::Format_Jpeg)
                          << "Major Type: Video - Sub Type: MJPG Format: VideoInfo MJPG 640X480, 24 bits";
    QTest::newRow("NV12") << int(QVideoFrameFormat::Format_NV12)
                          << "Major Type: Video - Sub Type: NV12 Format: VideoInfo NV12 640X480, 12 bits";
    QTest::newRow("RGB32") << int(QVideoFrameFormat::Format_XRGB8888)
                           << "Major Type: Video - Sub Type: RGB32 Format: VideoInfo RGB 640X480, 32 bits";
    QTest::newRow("no name") << int(QVideoFrameFormat::Format_SamplerRect)
                             << "Major Type: Video - Sub Type: UnKnown  Format: VideoInfo ???? 640X480, 0 bits";
  }

  void DescribesQtPixelFormats() {
    QFETCH(int, Format);
    QFETCH(QString, Description);
    const auto PixelFormat = static_cast<QVideoFrameFormat::PixelFormat>(Format);
    QCOMPARE(VideoInfoDescription(VideoInfoOf(PixelFormat, QSize(640, 480))), Description);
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
    TFileCamera Camera(PicturePath);
    QCOMPARE(Camera.FriendlyName(), QString("demo face.png"));
    QCOMPARE(Camera.State(), TGraphState::Uninitialized);

    Camera.Build();
    const TMediaTypeList Types = Camera.MediaTypes();
    QCOMPARE(Types.size(), size_t{1});
    QCOMPARE(Types[0].Description, QString("Major Type: Video - Sub Type: RGB24 Format: VideoInfo RGB 37X23, 24 bits"));
    QCOMPARE(QSize(Types[0].Width, Types[0].Height), Picture.size());
    QVERIFY(!Camera.NewestFrame());

    Camera.SetFormat(Types[0]);
    Camera.Play();
    QCOMPARE(Camera.State(), TGraphState::Playing);
    for (int Tick = 0; Tick < 2; ++Tick) {
      const std::optional<QImage> Frame = Camera.NewestFrame();
      QVERIFY(Frame);
      QCOMPARE(Frame->format(), QImage::Format_BGR888);
      QCOMPARE(Frame->size(), Picture.size());
      QCOMPARE(Frame->pixel(36, 22), Picture.pixel(36, 22));
      QCOMPARE(Frame->pixel(5, 1), Picture.pixel(5, 1));
    }

    Camera.Stop();
    QCOMPARE(Camera.State(), TGraphState::Stopped);
    QVERIFY(!Camera.NewestFrame());
    Camera.Release();
    QCOMPARE(Camera.State(), TGraphState::Uninitialized);
  }

  void MissingFileCannotBeOpened() {
    TFileCamera Camera(Folder.filePath("gone.png"));
    Camera.Build();
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, Camera.MediaTypes());
  }

  // File cameras come after the machine's own cameras, one for each file, named after it.
  void ListedAfterTheMachinesCameras() {
    const TDeviceList Devices = MachineDevices({PicturePath, PicturePath})();
    QVERIFY(Devices.size() >= 2);
    QCOMPARE(Devices[Devices.size() - 1]->FriendlyName(), QString("demo face.png"));
    QCOMPARE(Devices[Devices.size() - 2]->FriendlyName(), QString("demo face.png"));
  }
};

PELMORA_TEST_MAIN(TCaptureTest)
#include "capture_test.moc"
