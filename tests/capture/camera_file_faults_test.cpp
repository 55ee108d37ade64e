// Camera files that cannot serve as a camera, each reported with a message that names the file
// and says why (never a black, frozen preview or a hang): missing, a FIFO or a folder, a link to
// a FIFO, empty, sound only, a codec whose decoder is not installed; a video cut short while it
// plays (reported once); and a very large still picture, which works.
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "capture/capture_messages.h"
#include "capture/file_camera.h"
#include "capture/gst_support.h"
#include "capture/machine_devices.h"
#include "data_folders.h"
#include "imaging/imaging_messages.h"
#include "imaging/jpeg_writer.h"
#include "imaging/picture_reading.h"
#include "main_window.h"
#include "motion_jpeg_avi.h"
#include "scripted_camera.h"
#include "test_main.h"
#include "widgets/image.h"

namespace {

// One second of 8 kHz mono silence as a WAV file: sound and no picture.
QByteArray SilentWav() {
  constexpr quint32 rate = 8000, bytes = rate * 2;
  return "RIFF" + AviFile::Le32(36 + bytes) + "WAVEfmt " + AviFile::Le32(16) +
         QByteArray("\x01\x00\x01\x00", 4) + AviFile::Le32(rate) + AviFile::Le32(rate * 2) +
         QByteArray("\x02\x00\x10\x00", 4) + "data" + AviFile::Le32(bytes) +
         QByteArray(bytes, '\0');
}

QByteArray SmallClip(quint32 Frames) {
  QImage clip(64, 48, QImage::Format_BGR888);
  clip.fill(Qt::green);
  return MotionJpegAvi(EncodeJpeg(clip, PhotoJpegQuality), clip.size(), Frames);
}

bool WriteFile(const QString& Path, const QByteArray& Bytes) {
  QFile file(Path);
  return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size();
}

// The fault the file camera gives when its formats are read, or none.
TCaptureFault ListingFault(const QString& Path) {
  TFileCamera camera(Path);
  camera.Build();
  try {
    camera.MediaTypes();
  } catch (const TCaptureError& error) {
    return error.Fault();
  }
  return {};
}

// Sets every installed decoder of JPEG aside for as long as it lives, as on a machine without them.
class TWithoutJpegDecoders {
 public:
  TWithoutJpegDecoders() {
    GList* decoders =
        gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_DECODER, GST_RANK_NONE);
    TCapsRef jpeg(gst_caps_from_string("image/jpeg"));
    Set = gst_element_factory_list_filter(decoders, jpeg.get(), GST_PAD_SINK, FALSE);
    gst_plugin_feature_list_free(decoders);
    for (GList* item = Set; item; item = item->next) {
      Ranks.push_back(gst_plugin_feature_get_rank(GST_PLUGIN_FEATURE(item->data)));
      gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(item->data), GST_RANK_NONE);
    }
  }
  ~TWithoutJpegDecoders() {
    size_t i = 0;
    for (GList* item = Set; item; item = item->next)
      gst_plugin_feature_set_rank(GST_PLUGIN_FEATURE(item->data), Ranks[i++]);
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
    QTest::addColumn<TCaptureFaultKind>("Kind");
    QTest::addColumn<TCaptureFaultKind>("Cause");
    using enum TCaptureFaultKind;
    QTest::newRow("missing") << "gone.jpg" << FileMissing << None;
    QTest::newRow("FIFO") << "fifo.png" << FileNotRegular << None;
    QTest::newRow("link to a FIFO") << "link to fifo.png" << FileNotRegular << None;
    QTest::newRow("folder") << "folder.avi" << FileNotRegular << None;
    QTest::newRow("empty") << "empty.avi" << FileEmpty << None;
    QTest::newRow("sound only") << "sound.wav" << FileCannotRead << NoVideoInFile;
  }

  // Each message names the file (with its folder) and says why it cannot serve; none hangs.
  void RefusedWithAMessage() {
    QFETCH(QString, Name);
    QFETCH(TCaptureFaultKind, Kind);
    QFETCH(TCaptureFaultKind, Cause);
    QVERIFY(mkfifo(QFile::encodeName(Folder.filePath("fifo.png")).constData(), 0600) == 0 ||
            QFile::exists(Folder.filePath("fifo.png")));
    QFile::link(Folder.filePath("fifo.png"), Folder.filePath("link to fifo.png"));
    QDir(Folder.path()).mkdir("folder.avi");
    QVERIFY(WriteFile(Folder.filePath("empty.avi"), {}));
    QVERIFY(WriteFile(Folder.filePath("sound.wav"), SilentWav()));

    const QString path = Folder.filePath(Name);
    const TCaptureFault fault = ListingFault(path);
    QCOMPARE(fault.Kind, Kind);
    QCOMPARE(fault.Cause, Cause);
    QCOMPARE(fault.Subject, QDir::toNativeSeparators(path));
  }

  // A codec without its decoder: the message names the file, the decoder and the package.
  void MissingDecoderNamesWhatToInstall() {
    const QString path = Folder.filePath("clip.avi");
    QVERIFY(WriteFile(path, SmallClip(5)));
    TWithoutJpegDecoders without;
    QVERIFY(without.Any());
    const TCaptureFault fault = ListingFault(path);
    QCOMPARE(fault.Kind, TCaptureFaultKind::FileCannotRead);
    QCOMPARE(fault.Cause, TCaptureFaultKind::MissingPlugin);
    QCOMPARE(fault.Subject, path);
    QVERIFY2(fault.Detail.contains("gstreamer1.0-plugins-good") && fault.Detail.contains("JPEG"),
             qPrintable(fault.Detail));
  }

  // In the window, a FIFO given as the camera file gives a message at start-up; no preview plays.
  void FifoInTheWindowGivesAMessage() {
    const QString path = Folder.filePath("window fifo.png");
    QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    auto reporter = std::make_shared<TRecordingReporter>();
    TF_Pelmora window(TWindowServices{std::make_shared<TMachineDevices>(QStringList{path}),
                                      reporter, QStringLiteral(PELMORA_SHARE_DIR),
                                      UserStampFolder()});
    window.Timer_FirstTimer();
    QCOMPARE(reporter->Reports.size(), 1);
    QVERIFY2(reporter->Reports[0].contains(path), qPrintable(reporter->Reports[0]));
    QVERIFY(window.GraphState() != TGraphState::Playing);
  }

  // A video cut short while it plays: one message naming the file, and the graph stopped.
  void VideoCutShortWhilePlayingReportedOnce() {
    const QString path = Folder.filePath("cut.avi");
    QVERIFY(WriteFile(path, SmallClip(40)));
    TFileCamera camera(path);
    std::vector<TCaptureFault> reports;
    connect(&camera, &TCaptureDevice::Failed, this,
            [&](const TCaptureFault& Fault) { reports.push_back(Fault); });
    camera.Build();
    camera.SetFormat(camera.MediaTypes().at(0));
    camera.Play();
    QTRY_VERIFY_WITH_TIMEOUT(camera.NewestFrame().has_value(), 5000);
    QVERIFY(QFile::resize(path, QFileInfo(path).size() / 3));
    QTRY_COMPARE_WITH_TIMEOUT(reports.size(), size_t{1}, 8000);
    // Cut short as the demuxer reads it, or found shorter at its end.
    QVERIFY2(reports[0].Kind == TCaptureFaultKind::FileShrankWhilePlaying ||
                 reports[0].Kind == TCaptureFaultKind::FileCannotPlay,
             qPrintable(CaptureMessage(reports[0])));
    QCOMPARE(reports[0].Subject, path);
    QCOMPARE(camera.State(), TGraphState::Stopped);
    // The stream is at NULL: whatever was still on its way is delivered now, and must not add a
    // message.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(reports.size(), size_t{1});
  }

  // A picture whose header claims more than any picture may take (an 897-byte JPEG that would
  // decode to gigabytes) is refused before it is decoded, with the size and the limit in Japanese.
  void PictureOverTheLimitRefusedBeforeDecoding() {
    QImage small(16, 16, QImage::Format_RGB888);
    small.fill(Qt::gray);
    QByteArray bomb = EncodeJpeg(small, PhotoJpegQuality);
    const qsizetype frame = bomb.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(frame > 0);
    for (const auto& [At, Value] : {std::pair{5, 30000}, {7, 30000}}) {
      bomb[frame + At] = char(Value >> 8);
      bomb[frame + At + 1] = char(Value & 0xFF);
    }
    const QString path = Folder.filePath("bomb.jpg");
    QVERIFY(WriteFile(path, bomb));

    // In the window's language, with the size, as the detector's command line says it in English.
    const QString reason =
        ImagingText::PictureTooLarge(30000, 30000, MaxPictureWidth, MaxPictureHeight);
    QVERIFY2(reason.contains("30000 x 30000"), qPrintable(reason));
    const TCaptureFault fault = ListingFault(path);
    QCOMPARE(fault.Kind, TCaptureFaultKind::FileCannotRead);
    QCOMPARE(fault.Cause, TCaptureFaultKind::PictureTooLarge);
    QCOMPARE(fault.Subject, path);
    QVERIFY2(fault.Detail.contains(reason), qPrintable(fault.Detail));

    TFileCamera camera(path);
    camera.Build();
    QVERIFY_THROWS_EXCEPTION(TCaptureError, camera.Play());
  }

  // An 8000 x 6000 (48 megapixel) photo serves as a camera at its full size.
  void LargeStillPictureWorks() {
    const QString path = Folder.filePath("large.jpg");
    {
      QImage large(8000, 6000, QImage::Format_RGB888);
      large.fill(QColor(30, 90, 200));
      QVERIFY(large.save(path, "JPEG", 80));
    }
    TFileCamera camera(path);
    camera.Build();
    const TMediaTypeList types = camera.MediaTypes();
    QCOMPARE(QSize(types.at(0).Width, types.at(0).Height), QSize(8000, 6000));
    camera.SetFormat(types[0]);
    camera.Play();
    QTRY_VERIFY_WITH_TIMEOUT(camera.NewestFrame().has_value(), 10000);
    const QImage frame = camera.NewestFrame().value();
    QCOMPARE(frame.size(), QSize(8000, 6000));
    const QColor middle = frame.pixelColor(4000, 3000);
    QVERIFY2(qAbs(middle.blue() - 200) < 12 && qAbs(middle.red() - 30) < 12,
             qPrintable(middle.name()));
  }
};

PELMORA_TEST_MAIN(TCameraFileFaultsTest)
#include "camera_file_faults_test.moc"
