// Video clips on the real window, over a virtual webcam that shows a face and GStreamer's test
// sound as the microphone: what a clip holds, how each kind of end leaves it, and a program
// killed while recording.
#include <gst/app/gstappsink.h>
#include <gst/pbutils/pbutils.h>
#include <gst/video/video.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QStatusBar>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <optional>

#include "clip_info.h"
#include "full_screen.h"
#include "picture_difference.h"
#include "test_main.h"
#include "tests/file_size_limit.h"
#include "virtual_camera.h"
#include "webcam_window.h"

namespace {

constexpr char TestMicrophone[] = "audiotestsrc is-live=true wave=ticks";

QString ClipFolder() { return QDir::home().filePath(QStringLiteral("Pictures/Pelmora")); }
QStringList Files(const QString& Pattern) {
  return QDir(ClipFolder()).entryList({Pattern}, QDir::Files | QDir::Hidden, QDir::Name);
}

// The portrait as a live camera: still, so that a frame of the clip can be compared with the
// picture the window showed.
GstElement* FaceStream() {
  const QByteArray description = "filesrc location=" PELMORA_DATA_DIR
                                 "/grace_hopper_512x512.jpg ! jpegdec ! imagefreeze is-live=true "
                                 "! videoconvert ! video/x-raw, format=YUY2, framerate=30/1";
  return gst_parse_bin_from_description(description.constData(), TRUE, nullptr);
}

GstDevice* PlugFaceCamera() {
  return VirtualCameras::PlugWithStream(
      QStringLiteral("Face Cam"),
      QStringLiteral("video/x-raw, format=YUY2, width=512, height=512, framerate=30/1"),
      FaceStream);
}

// The last picture of the clip Path, decoded.
QImage LastFrame(const QString& Path) {
  const QByteArray description = "filesrc location=\"" + QFile::encodeName(Path) +
                                 "\" ! matroskademux ! vp8dec ! videoconvert ! "
                                 "video/x-raw, format=BGR ! appsink name=sink sync=false";
  GstElement* pipeline = gst_parse_launch(description.constData(), nullptr);
  if (!pipeline) return {};
  GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  QImage last;
  while (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 5 * GST_SECOND)) {
    GstVideoInfo video;
    GstMapInfo map;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (gst_video_info_from_caps(&video, gst_sample_get_caps(sample)) &&
        gst_buffer_map(buffer, &map, GST_MAP_READ)) {
      last = QImage(map.data, video.width, video.height, video.stride[0], QImage::Format_BGR888)
                 .copy();
      gst_buffer_unmap(buffer, &map);
    }
    gst_sample_unref(sample);
  }
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(sink);
  gst_object_unref(pipeline);
  return last;
}

// The box around the pixels where Stamped differs from Plain: the stamps.
QRect ChangedArea(const QImage& Stamped, const QImage& Plain) {
  QRect area;
  for (int y = 0; y < Plain.height(); y += 2)
    for (int x = 0; x < Plain.width(); x += 2)
      if (qGray(Stamped.pixel(x, y)) - qGray(Plain.pixel(x, y)) > 40 ||
          qGray(Plain.pixel(x, y)) - qGray(Stamped.pixel(x, y)) > 40)
        area |= QRect(x, y, 1, 1);
  return area;
}

}  // namespace

class TClipTest : public QObject {
  Q_OBJECT

 private:
  // Starts the program recording the portrait as its camera, and waits until its clip is over a
  // second long (the file grows by about 100 kB a second); false when it does not get there.
  static bool RecordsInProgram(QProcess& Program) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("GST_TRACERS"), QString());
    Program.setProcessEnvironment(environment);
    Program.start(QStringLiteral(PELMORA_BIN_DIR "/pelmora"),
                  {QStringLiteral("--record"), QStringLiteral("--camera-file"),
                   QStringLiteral(PELMORA_DATA_DIR "/grace_hopper_512x512.jpg")});
    if (!Program.waitForStarted()) return false;
    const bool recording = QTest::qWaitFor(
        [&] {
          const QStringList parts = Files(QStringLiteral(".*.webm.part"));
          return !parts.isEmpty() &&
                 QFileInfo(QDir(ClipFolder()).filePath(parts[0])).size() > 150'000;
        },
        20000);
    if (!recording) qWarning("%s", Program.readAllStandardError().constData());
    return recording;
  }

  // Starts recording on a window showing the face camera; false when no clip runs.
  static bool StartsRecording(TWebcamWindow& Booth) {
    if (!Booth.ShowsLiveFrameOf(QSize(512, 512), 8000)) return false;
    Booth.Window->Record(true);
    return Booth.Window->Recording();
  }

 private slots:
  void initTestCase() {
    VirtualCameras::Register();
    qputenv("PELMORA_MICROPHONE", TestMicrophone);
  }
  void init() { QVERIFY(QDir(ClipFolder()).removeRecursively()); }
  void cleanup() {
    VirtualCameras::UnplugAll();
    qputenv("PELMORA_MICROPHONE", TestMicrophone);
  }

  // A clip of three seconds: pictures and sound, as long as it was recorded, and its frames are
  // the pictures the window showed, stamps where the face is. It is named after its moment, and
  // nothing is left under its temporary name. The menu's entry and the red mark follow it.
  void ClipHoldsTheShownPicturesAndSound() {
    PlugFaceCamera();
    TWebcamWindow booth;
    QVERIFY(StartsRecording(booth));
    auto* entry = booth.Window->findChild<QAction*>("ActionRecord");
    auto* mark = booth.Control<QLabel>("l_Recording");
    QVERIFY(entry->isChecked());
    QVERIFY(!mark->isHidden());
    QTest::qWait(3000);
    QVERIFY2(mark->text().contains(QLatin1String("0:02")) ||
                 mark->text().contains(QLatin1String("0:03")),
             qPrintable(mark->text()));
    const QImage shown = booth.Window->ShownPicture();
    booth.Window->Record(false);
    QVERIFY(!entry->isChecked());
    QVERIFY(mark->isHidden());

    const QStringList clips = Files(QStringLiteral("*.webm"));
    QCOMPARE(clips.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{17}\\.webm$")).match(clips[0]).hasMatch());
    QCOMPARE(Files(QStringLiteral("*.part")), QStringList());
    QVERIFY2(booth.Status().contains(clips[0]), qPrintable(booth.Status()));
    const TClipInfo info = Discover(QDir(ClipFolder()).filePath(clips[0]));
    QVERIFY(info.Read);
    QCOMPARE(info.VideoStreams, 1);
    QCOMPARE(info.AudioStreams, 1);
    QVERIFY2(info.Seconds > 2.5 && info.Seconds < 3.5, qPrintable(QString::number(info.Seconds)));

    // The plain frame, without a stamp, tells where the stamp is.
    booth.Control<QComboBox>("cb_stamps")->setCurrentIndex(0);
    QVERIFY(QTest::qWaitFor(
        [&] { return MeanAbsoluteDifference(booth.Window->ShownPicture(), shown) > 1; }, 3000));
    const QImage plain = booth.Window->ShownPicture();
    const QRect stamp = ChangedArea(shown, plain);
    QVERIFY2(stamp.width() > 40 && stamp.height() > 40, "the shown picture has no stamp");
    const QImage frame = LastFrame(QDir(ClipFolder()).filePath(clips[0]));
    QCOMPARE(frame.size(), shown.size());
    // Within what VP8 loses, the clip's frame is the stamped picture, not the plain one.
    const double toShown = MeanAbsoluteDifference(frame.copy(stamp), shown.copy(stamp));
    const double toPlain = MeanAbsoluteDifference(frame.copy(stamp), plain.copy(stamp));
    QVERIFY2(toShown < 12 && toShown * 2 < toPlain,
             qPrintable(QStringLiteral("%1 from the shown picture, %2 from the plain one")
                            .arg(toShown)
                            .arg(toPlain)));
  }

  // Sound: from the microphone when there is one and sound is on; without one the clip is silent
  // and the status bar says so, once; with sound off no microphone is opened and nothing is said.
  void SoundFollowsTheMicrophoneAndTheOption() {
    struct TCase {
      const char* Name;
      bool Sound;
      bool Microphone;
      int AudioStreams;
      bool SaysSilent;
    };
    const TCase cases[] = {
        {"microphone", true, true, 1, false},
        {"no microphone", true, false, 0, true},
        {"sound off", false, true, 0, false},
    };
    for (const TCase& one : cases) {
      QVERIFY(QDir(ClipFolder()).removeRecursively());
      // A source that cannot be made stands for a machine without a microphone.
      qputenv("PELMORA_MICROPHONE", one.Microphone ? TestMicrophone : "no-such-element");
      GstDevice* camera = PlugFaceCamera();
      TWebcamWindow booth;
      booth.Window->SetOptions({.Sound = one.Sound});
      for (int clip = 0; clip < 2; ++clip) {
        QVERIFY2(StartsRecording(booth), one.Name);
        const bool saysSilent = booth.Status().contains(QStringLiteral("マイク"));
        // Said at the first clip only.
        QVERIFY2(
            saysSilent == (one.SaysSilent && clip == 0),
            qPrintable(
                QStringLiteral("%1, clip %2: %3").arg(one.Name).arg(clip).arg(booth.Status())));
        QTest::qWait(1000);
        booth.Window->Record(false);
      }
      const QStringList clips = Files(QStringLiteral("*.webm"));
      QCOMPARE(clips.size(), 2);
      const TClipInfo info = Discover(QDir(ClipFolder()).filePath(clips[0]));
      QVERIFY2(info.Read && info.VideoStreams == 1, one.Name);
      QCOMPARE(info.AudioStreams, one.AudioStreams);
      VirtualCameras::Unplug(camera);
    }
  }

  // Each end by itself: the clip is complete and plays (its length and both streams read), and
  // the status bar says why it ended.
  void EveryEndLeavesAPlayableClip() {
    struct TCase {
      const char* Name;
      std::function<void(TWebcamWindow&, GstDevice*)> Before;
      std::function<void(TWebcamWindow&, GstDevice*)> During;
      const char* Says;
    };
    std::unique_ptr<TFileSizeLimit> limit;
    const TCase cases[] = {
        {"length limit",
         [](TWebcamWindow& Booth, GstDevice*) {
           TBoothOptions options = Booth.Window->Options();
           options.MaxClipSeconds = 2;
           Booth.Window->SetOptions(options);
         },
         [](TWebcamWindow&, GstDevice*) {}, "上限"},
        // About 4 s of this camera's clip, with the room kept for the clip's end.
        {"full disk", [&](TWebcamWindow&, GstDevice*) { limit.reset(new TFileSizeLimit(500'000)); },
         [](TWebcamWindow&, GstDevice*) {}, "空き"},
        {"camera unplugged", [](TWebcamWindow&, GstDevice*) {},
         [](TWebcamWindow&, GstDevice* Camera) {
           QTest::qWait(2000);
           VirtualCameras::Unplug(Camera);
         },
         "カメラ"},
        {"another format chosen", [](TWebcamWindow&, GstDevice*) {},
         [](TWebcamWindow& Booth, GstDevice*) {
           QTest::qWait(2000);
           Booth.Choose(0, 0);
         },
         "切り替え"},
    };
    for (const TCase& one : cases) {
      QVERIFY(QDir(ClipFolder()).removeRecursively());
      GstDevice* camera = PlugFaceCamera();
      {
        TWebcamWindow booth(ShortLimits());
        one.Before(booth, camera);
        QVERIFY2(StartsRecording(booth), one.Name);
        one.During(booth, camera);
        QVERIFY2(QTest::qWaitFor([&] { return !booth.Window->Recording(); }, 15000), one.Name);
        limit.reset();
        QVERIFY2(booth.Status().contains(QString::fromUtf8(one.Says)),
                 qPrintable(QStringLiteral("%1: %2").arg(one.Name, booth.Status())));
      }
      const QStringList clips = Files(QStringLiteral("*.webm"));
      QVERIFY2(clips.size() == 1, one.Name);
      const TClipInfo info = Discover(QDir(ClipFolder()).filePath(clips[0]));
      QVERIFY2(info.Read && info.Seconds > 1 && info.VideoStreams == 1 && info.AudioStreams == 1,
               qPrintable(QStringLiteral("%1: %2 s, %3 video, %4 sound")
                              .arg(one.Name)
                              .arg(info.Seconds)
                              .arg(info.VideoStreams)
                              .arg(info.AudioStreams)));
      VirtualCameras::UnplugAll();
    }
  }

  // A click on another camera while a clip is recorded asks first: No keeps the clip running on
  // its camera, which the list shows chosen again; Yes switches, and the clip ends.
  void SwitchingTheCameraWhileRecordingAsksFirst() {
    PlugFaceCamera();
    VirtualCameras::PlugWithStream(
        QStringLiteral("Other Cam"),
        QStringLiteral("video/x-raw, format=YUY2, width=512, height=512, framerate=30/1"),
        FaceStream);
    TWebcamWindow booth;
    QVERIFY(StartsRecording(booth));
    const int recorded = booth.Window->Core().Cameras().Chosen();
    const int other = 1 - recorded;
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
      QString asked;
      // The question waits for its answer in its own event loop, where this answers it.
      QTimer answering;
      connect(&answering, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        asked = box->text();
        box->button(answer)->click();
      });
      answering.start(20);
      booth.Choose(other);
      answering.stop();
      QVERIFY2(asked.contains(QStringLiteral("録画中です")), qPrintable(asked));
      if (answer == QMessageBox::No) {
        QVERIFY(booth.Window->Recording());
        QCOMPARE(booth.Window->Core().Cameras().Chosen(), recorded);
        QCOMPARE(CurrentRow(booth.Videos()), recorded);
      } else {
        QVERIFY(QTest::qWaitFor([&] { return !booth.Window->Recording(); }, 10000));
        QCOMPARE(booth.Window->Core().Cameras().Chosen(), other);
      }
    }
  }

  // A clip still running when the window closes is ended and saved.
  void ClosingTheWindowSavesTheClip() {
    PlugFaceCamera();
    {
      TWebcamWindow booth;
      QVERIFY(StartsRecording(booth));
      QTest::qWait(1500);
    }
    const QStringList clips = Files(QStringLiteral("*.webm"));
    QCOMPARE(clips.size(), 1);
    const TClipInfo info = Discover(QDir(ClipFolder()).filePath(clips[0]));
    QVERIFY(info.Read && info.Seconds > 1 && info.AudioStreams == 1);
  }

  // The mark and the time show over the full-screen view too, and the key starts and stops.
  void TheKeyAndTheMarkWorkInFullScreen() {
    PlugFaceCamera();
    TWebcamWindow booth;
    QVERIFY(booth.ShowsLiveFrameOf(QSize(512, 512), 8000));
    booth.Window->SetOptions({.FullScreen = true});
    TFullScreenView* view = booth.Window->FullScreenView();
    QVERIFY(view);
    QCOMPARE(view->RecordingSeconds(), -1);
    booth.Window->show();
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(booth.Window->Recording());
    QVERIFY(QTest::qWaitFor([&] { return view->RecordingSeconds() >= 1; }, 3000));
    QTest::keyClick(view, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!booth.Window->Recording());
    QCOMPARE(view->RecordingSeconds(), -1);
    QCOMPARE(Files(QStringLiteral("*.webm")).size(), 1);
  }

  // The program killed while recording leaves no file under a finished clip's name: only the
  // hidden one it was writing. The next start gives that one its name (it plays as far as it
  // was written) and says so.
  void AKilledProgramsClipIsNamedAtTheNextStart() {
    QProcess program;
    QVERIFY(RecordsInProgram(program));
    program.kill();
    QVERIFY(program.waitForFinished());
    QCOMPARE(Files(QStringLiteral("*.webm")), QStringList());
    const QStringList parts = Files(QStringLiteral(".*.webm.part"));
    QCOMPARE(parts.size(), 1);
    const QString name = parts[0].mid(1).chopped(5);
    {
      TWebcamWindow booth;
      QCOMPARE(Files(QStringLiteral("*.webm")), QStringList{name});
      QCOMPARE(Files(QStringLiteral(".*.webm.part")), QStringList());
      QVERIFY2(booth.Status().contains(name), qPrintable(booth.Status()));
    }
    const TClipInfo info = Discover(QDir(ClipFolder()).filePath(name));
    QVERIFY2(info.Read && info.VideoStreams == 1, qPrintable(name));
  }

  // SIGTERM (a logout, a shutdown) and SIGINT end the program as closing the window does: the
  // clip is completed and named.
  void TerminationSignalsSaveTheClip() {
    for (const int signal : {SIGTERM, SIGINT}) {
      QVERIFY(QDir(ClipFolder()).removeRecursively());
      QProcess program;
      QVERIFY(RecordsInProgram(program));
      ::kill(static_cast<pid_t>(program.processId()), signal);
      QVERIFY2(program.waitForFinished(30000), strsignal(signal));
      QCOMPARE(program.exitStatus(), QProcess::NormalExit);
      QCOMPARE(Files(QStringLiteral(".*.webm.part")), QStringList());
      const QStringList clips = Files(QStringLiteral("*.webm"));
      QVERIFY2(
          clips.size() == 1 &&
              QRegularExpression(QStringLiteral("^\\d{17}\\.webm$")).match(clips[0]).hasMatch(),
          qPrintable(clips.join(u' ')));
      const TClipInfo info = Discover(QDir(ClipFolder()).filePath(clips[0]));
      // The portrait, a still picture, is repeated through the clip: its picture lasts as long as
      // its sound.
      const TClipTracks tracks = DecodeTracks(QDir(ClipFolder()).filePath(clips[0]));
      QVERIFY2(info.Read && info.VideoStreams == 1 && info.Seconds > 1 &&
                   tracks.LastPictureSeconds > info.Seconds - 0.5,
               qPrintable(QStringLiteral("%1 s, %2 pictures, the last at %3 s")
                              .arg(info.Seconds)
                              .arg(tracks.Pictures)
                              .arg(tracks.LastPictureSeconds)));
    }
  }
};

PELMORA_TEST_MAIN(TClipTest)
#include "clip_test.moc"
