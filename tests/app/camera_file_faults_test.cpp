// Camera files that cannot serve as a camera, each reported with a message that names the file
// and says why (never a black, frozen preview or a hang): missing, a FIFO or a folder, a link to
// a FIFO, empty, sound only, a codec whose decoder is not installed; a video cut short while it
// plays (reported once); and a very large still picture, which works.
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "capture/file_camera.h"
#include "capture/gst_support.h"
#include "capture/machine_devices.h"
#include "data_folders.h"
#include "imaging/jpeg_writer.h"
#include "main_window.h"
#include "motion_jpeg_avi.h"
#include "scripted_camera.h"
#include "test_main.h"
#include "widgets/image.h"

namespace {

// One second of 8 kHz mono silence as a WAV file: sound and no picture.
QByteArray SilentWav() {
  constexpr quint32 Rate = 8000, Bytes = Rate * 2;
  return "RIFF" + AviFile::Le32(36 + Bytes) + "WAVEfmt " + AviFile::Le32(16) +
         QByteArray("\x01\x00\x01\x00", 4) + AviFile::Le32(Rate) + AviFile::Le32(Rate * 2) +
         QByteArray("\x02\x00\x10\x00", 4) + "data" + AviFile::Le32(Bytes) +
         QByteArray(Bytes, '\0');
}

QByteArray SmallClip(quint32 Frames) {
  QImage Clip(64, 48, QImage::Format_BGR888);
  Clip.fill(Qt::green);
  return MotionJpegAvi(EncodeJpeg(Clip, PhotoJpegQuality), Clip.size(), Frames);
}

bool WriteFile(const QString& Path, const QByteArray& Bytes) {
  QFile File(Path);
  return File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size();
}

// The message the file camera gives when its formats are read, or none.
QString ListingMessage(const QString& Path) {
  TFileCamera Camera(Path);
  Camera.Build();
  try {
    Camera.MediaTypes();
  } catch (const std::exception& Error) {
    return QString::fromUtf8(Error.what());
  }
  return {};
}

// Sets every installed decoder of JPEG aside for as long as it lives, as on a machine without them.
class TWithoutJpegDecoders {
 public:
  TWithoutJpegDecoders() {
    GList* Decoders =
        gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_DECODER, GST_RANK_NONE);
    TCapsRef Jpeg(gst_caps_from_string("image/jpeg"));
    Set = gst_element_factory_list_filter(Decoders, Jpeg.get(), GST_PAD_SINK, FALSE);
    gst_plugin_feature_list_free(Decoders);
    for (GList* Item = Set; Item; Item = Item->next) {
      Ranks.push_back(gst_plugin_feature_get_rank(GST_PLUGIN_FEATURE(Item->data)));
      gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(Item->data), GST_RANK_NONE);
    }
  }
  ~TWithoutJpegDecoders() {
    size_t i = 0;
    for (GList* Item = Set; Item; Item = Item->next)
      gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(Item->data), Ranks[i++]);
    gst_plugin_feature_list_free(Set);
  }
  bool Any() const { return Set != nullptr; }

 private:
  GList* Set = nullptr;
  std::vector<guint> Ranks;
};

}  // namespace

class TCameraFileFaultsTest : public QObject {
  Q_OBJECT

  QTemporaryDir Folder;

 private slots:
  void initTestCase() { EnsureGstreamer(); }

  void RefusedWithAMessage_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QString>("Why");
    QTest::newRow("missing") << "gone.jpg"
                             << "ありません";
    QTest::newRow("FIFO") << "fifo.png"
                          << "通常のファイルではありません";
    QTest::newRow("link to a FIFO") << "link to fifo.png"
                                    << "通常のファイルではありません";
    QTest::newRow("folder") << "folder.avi"
                            << "通常のファイルではありません";
    QTest::newRow("empty") << "empty.avi"
                           << "空です";
    QTest::newRow("sound only") << "sound.wav"
                                << "映像が入っていません";
  }

  // Each message names the file (with its folder) and says why it cannot serve; none hangs.
  void RefusedWithAMessage() {
    QFETCH(QString, Name);
    QFETCH(QString, Why);
    QVERIFY(mkfifo(QFile::encodeName(Folder.filePath("fifo.png")).constData(), 0600) == 0 ||
            QFile::exists(Folder.filePath("fifo.png")));
    QFile::link(Folder.filePath("fifo.png"), Folder.filePath("link to fifo.png"));
    QDir(Folder.path()).mkdir("folder.avi");
    QVERIFY(WriteFile(Folder.filePath("empty.avi"), {}));
    QVERIFY(WriteFile(Folder.filePath("sound.wav"), SilentWav()));

    const QString Path = Folder.filePath(Name);
    const QString Message = ListingMessage(Path);
    QVERIFY2(Message.contains(QDir::toNativeSeparators(Path)) && Message.contains(Why),
             qPrintable(Message));
  }

  // A codec without its decoder: the message names the file, the decoder and the package.
  void MissingDecoderNamesWhatToInstall() {
    const QString Path = Folder.filePath("clip.avi");
    QVERIFY(WriteFile(Path, SmallClip(5)));
    TWithoutJpegDecoders Without;
    QVERIFY(Without.Any());
    const QString Message = ListingMessage(Path);
    QVERIFY2(Message.contains(Path) && Message.contains("gstreamer1.0-plugins-good") &&
                 Message.contains("JPEG"),
             qPrintable(Message));
  }

  // In the window, a FIFO given as the camera file gives a message at start-up; no preview plays.
  void FifoInTheWindowGivesAMessage() {
    const QString Path = Folder.filePath("window fifo.png");
    QVERIFY(mkfifo(QFile::encodeName(Path).constData(), 0600) == 0);
    auto Reporter = std::make_shared<TRecordingReporter>();
    TF_Pelmora Window(TWindowServices{std::make_shared<TMachineDevices>(QStringList{Path}),
                                      Reporter, QStringLiteral(PELMORA_SHARE_DIR),
                                      UserStampFolder()});
    Window.Timer_FirstTimer();
    QCOMPARE(Reporter->Reports.size(), 1);
    QVERIFY2(Reporter->Reports[0].contains(Path), qPrintable(Reporter->Reports[0]));
    QVERIFY(Window.GraphState() != TGraphState::Playing);
  }

  // A video cut short while it plays: one message naming the file, and the graph stopped.
  void VideoCutShortWhilePlayingReportedOnce() {
    const QString Path = Folder.filePath("cut.avi");
    QVERIFY(WriteFile(Path, SmallClip(40)));
    TFileCamera Camera(Path);
    QStringList Reports;
    connect(&Camera, &TCaptureDevice::Failed, this,
            [&](const QString& Reason) { Reports.append(Reason); });
    Camera.Build();
    Camera.SetFormat(Camera.MediaTypes().at(0));
    Camera.Play();
    QTRY_VERIFY_WITH_TIMEOUT(Camera.NewestFrame().has_value(), 5000);
    QVERIFY(QFile::resize(Path, QFileInfo(Path).size() / 3));
    QTRY_COMPARE_WITH_TIMEOUT(Reports.size(), 1, 8000);
    QVERIFY2(Reports[0].contains(Path), qPrintable(Reports[0]));
    QCOMPARE(Camera.State(), TGraphState::Stopped);
    QTest::qWait(500);
    QCOMPARE(Reports.size(), 1);
  }

  // An 8000 x 6000 (48 megapixel) photo serves as a camera at its full size.
  void LargeStillPictureWorks() {
    const QString Path = Folder.filePath("large.jpg");
    {
      QImage Large(8000, 6000, QImage::Format_RGB888);
      Large.fill(QColor(30, 90, 200));
      QVERIFY(Large.save(Path, "JPEG", 80));
    }
    TFileCamera Camera(Path);
    Camera.Build();
    const TMediaTypeList Types = Camera.MediaTypes();
    QCOMPARE(QSize(Types.at(0).Width, Types.at(0).Height), QSize(8000, 6000));
    Camera.SetFormat(Types[0]);
    Camera.Play();
    QTRY_VERIFY_WITH_TIMEOUT(Camera.NewestFrame().has_value(), 10000);
    const QImage Frame = Camera.NewestFrame().value();
    QCOMPARE(Frame.size(), QSize(8000, 6000));
    const QColor Middle = Frame.pixelColor(4000, 3000);
    QVERIFY2(qAbs(Middle.blue() - 200) < 12 && qAbs(Middle.red() - 30) < 12,
             qPrintable(Middle.name()));
  }
};

PELMORA_TEST_MAIN(TCameraFileFaultsTest)
#include "camera_file_faults_test.moc"
