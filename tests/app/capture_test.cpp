// The capture layer: format descriptions of Qt's pixel formats, and the file camera, a still
// picture or a video file served as a camera with one format of its size.
#include <QTemporaryDir>
#include <QtEndian>

#include <stdexcept>

#include "capture/file_camera.h"
#include "capture/machine_devices.h"
#include "capture/media_description.h"
#include "imaging/jpeg_writer.h"
#include "test_main.h"

namespace {

QByteArray Le32(quint32 Value) {
  char Bytes[4];
  qToLittleEndian(Value, Bytes);
  return QByteArray(Bytes, 4);
}

QByteArray Chunk(const char* FourCc, const QByteArray& Data) {
  return QByteArray(FourCc, 4) + Le32(Data.size()) + Data + (Data.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

QByteArray List(const char* Kind, const QByteArray& Data) { return "LIST" + Le32(Data.size() + 4) + Kind + Data; }

// A motion-JPEG AVI file showing Jpeg Count times, ten frames a second.
QByteArray MotionJpegAvi(const QByteArray& Jpeg, QSize Size, quint32 Count) {
  const quint32 W = Size.width(), H = Size.height();
  // avih: 100 ms a frame, flags (has an index), frames, one stream, buffer size, picture size.
  QByteArray Main;
  for (quint32 Value : {100000u, 0u, 0u, 0x10u, Count, 0u, 1u, quint32(Jpeg.size()), W, H, 0u, 0u, 0u, 0u})
    Main += Le32(Value);
  // strh: video, MJPG, rate 10 / scale 1, Count frames, any quality, the frame rectangle (0, 0, W, H).
  const QByteArray Stream = QByteArray("vidsMJPG") + Le32(0) + Le32(0) + Le32(0) + Le32(1) + Le32(10) + Le32(0) +
                            Le32(Count) + Le32(Jpeg.size()) + Le32(0xFFFFFFFF) + Le32(0) + Le32(0) +
                            Le32(W | H << 16);
  // strf: the bitmap header of a 24-bit MJPG picture.
  const QByteArray Format = Le32(40) + Le32(W) + Le32(H) + Le32(1 | 24 << 16) + "MJPG" + Le32(W * H * 3) +
                      Le32(0) + Le32(0) + Le32(0) + Le32(0);
  QByteArray Frames, Index;
  for (quint32 i = 0, Offset = 4; i < Count; ++i, Offset += 8 + (Jpeg.size() + 1) / 2 * 2) {
    Frames += Chunk("00dc", Jpeg);
    Index += "00dc" + Le32(0x10) + Le32(Offset) + Le32(Jpeg.size());
  }
  const QByteArray Body = "AVI " +
                          List("hdrl", Chunk("avih", Main) + List("strl", Chunk("strh", Stream) + Chunk("strf", Format))) +
                          List("movi", Frames) + Chunk("idx1", Index);
  return "RIFF" + Le32(Body.size()) + Body;
}

}  // namespace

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
    const QColor Left = Frame.pixelColor(8, 24), Right = Frame.pixelColor(56, 24);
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
