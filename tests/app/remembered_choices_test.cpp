// Remembered choices on the real window: the camera, its format, the stamp, the zoom and the
// booth's options are kept in the file as soon as they change and restored by the next window;
// a choice that no longer exists gives way to the first, as without a file; a broken or
// unreadable file is not used.
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include "booth/choices.h"
#include "capture/machine_devices.h"
#include "list_entries.h"
#include "test_main.h"
#include "virtual_camera.h"
#include "window_fixture.h"

namespace {

std::vector<TCameraScript> TwoCameras() {
  return {{"Front Cam",
           {VideoType("YUY2", 640, 480, 16, 0), VideoType("MJPG", 1280, 720, 24, 1)},
           false},
          {"Side Cam",
           {VideoType("YUY2", 320, 240, 16, 0), VideoType("MJPG", 800, 600, 24, 1),
            VideoType("NV12", 1920, 1080, 12, 2)},
           false}};
}

// A window over Cameras that remembers its choices in File, started as the program starts it.
TF_Pelmora& StartRemembering(TWindowFixture& Fixture, const QString& File,
                             std::vector<TCameraScript> Cameras = TwoCameras()) {
  Fixture.Machine.Scripts = std::move(Cameras);
  TF_Pelmora& window = Fixture.Create();
  window.RememberChoicesIn(File);
  window.Timer_FirstTimer();
  return window;
}

}  // namespace

class TRememberedChoicesTest : public QObject {
  Q_OBJECT

  QTemporaryDir Folder;
  QString File() const { return Folder.filePath(QStringLiteral("pelmora/pelmora.conf")); }

 private slots:
  void initTestCase() { VirtualCameras::Register(); }
  void init() { QFile::remove(File()); }
  void cleanup() { VirtualCameras::UnplugAll(); }

  // Two webcams of one name are told apart by the port GStreamer gives for each: the one chosen
  // comes back, also when the system lists them in the other order.
  void TheWebcamIsKnownByItsPort() {
    const QString format =
        QStringLiteral("video/x-raw, format=YUY2, width=320, height=240, framerate=30/1");
    const auto plug = [&](const char* Port) {
      VirtualCameras::Plug(QStringLiteral("USB Camera"), format,
                           QStringLiteral("properties, device.bus_path=%1").arg(Port));
    };
    const auto start = [&](TWindowFixture& Fixture) -> TF_Pelmora& {
      Fixture.Window = std::make_unique<TF_Pelmora>(
          TWindowServices{std::make_shared<TMachineDevices>(QStringList{}), Fixture.Reporter,
                          QStringLiteral(PELMORA_SHARE_DIR), UserStampFolder()});
      Fixture.Window->RememberChoicesIn(File());
      Fixture.Window->Timer_FirstTimer();
      return *Fixture.Window;
    };
    plug("usb-port-1");
    plug("usb-port-2");
    {
      TWindowFixture fixture;
      TF_Pelmora& window = start(fixture);
      auto* cameras = fixture.Control<QAbstractItemView>("lb_video");
      QCOMPARE(RowCount(cameras), 2);
      SetCurrentRow(cameras, 1);
      window.lb_videoClick();
      QCOMPARE(
          QSettings(File(), QSettings::IniFormat).value(QStringLiteral("camera/id")).toString(),
          QStringLiteral("usb-port-2"));
    }
    {
      TWindowFixture fixture;
      start(fixture);
      QCOMPARE(CurrentRow(fixture.Control<QAbstractItemView>("lb_video")), 1);
    }
    VirtualCameras::UnplugAll();
    plug("usb-port-2");
    plug("usb-port-3");
    plug("usb-port-1");
    TWindowFixture fixture;
    TF_Pelmora& window = start(fixture);
    QCOMPARE(CurrentRow(fixture.Control<QAbstractItemView>("lb_video")), 0);
    QCOMPARE(window.GraphState(), TGraphState::Playing);
    QVERIFY2(fixture.Reporter->Reports.isEmpty(), qPrintable(fixture.Reporter->Reports.join('\n')));
  }

  // A drag of the zoom bar writes the file once, when it ends, not at each of its steps (each
  // write rewrites the whole file on the window's thread).
  void ZoomIsWrittenWhenTheDragEnds() {
    TWindowFixture fixture;
    StartRemembering(fixture, File());
    auto* zoom = fixture.Control<QScrollBar>("ScrollBar1");
    const auto onDisk = [this] {
      QFile file(File());
      return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    zoom->setSliderDown(true);
    zoom->setValue(70);
    zoom->setValue(75);
    QVERIFY2(!onDisk().contains(QStringLiteral("zoom=7")), qPrintable(onDisk()));
    zoom->setSliderDown(false);
    QVERIFY2(onDisk().contains(QStringLiteral("zoom=75")), qPrintable(onDisk()));
  }

  // Each choice is written when it is made, and the next window starts with all of them.
  void ChoicesComeBackInTheNextWindow() {
    {
      TWindowFixture fixture;
      TF_Pelmora& window = StartRemembering(fixture, File());
      auto* cameras = fixture.Control<QAbstractItemView>("lb_video");
      auto* formats = fixture.Control<QAbstractItemView>("lb_media");
      SetCurrentRow(cameras, 1);
      window.lb_videoClick();
      SetCurrentRow(formats, 2);
      window.lb_mediaClick();
      fixture.Control<QComboBox>("cb_stamps")->setCurrentIndex(3);
      fixture.Control<QScrollBar>("ScrollBar1")->setValue(85);
      window.SetOptions({.Live = true,
                         .Mirror = true,
                         .CountdownSeconds = 5,
                         .MinNeighbours = 3,
                         .Sound = false,
                         .Careful = true,
                         .Effect = TPictureEffect::Poster});

      // Already in the file while the window runs.
      const QSettings written(File(), QSettings::IniFormat);
      QCOMPARE(written.value(QStringLiteral("camera/name")).toString(), QStringLiteral("Side Cam"));
      QCOMPARE(written.value(QStringLiteral("camera/format")).toString(),
               TwoCameras()[1].Types[2].Description);
      QCOMPARE(written.value(QStringLiteral("stamp/name")).toString(),
               fixture.Control<QComboBox>("cb_stamps")->itemText(3));
      QCOMPARE(written.value(QStringLiteral("preview/zoom")).toInt(), 85);
      QCOMPARE(written.value(QStringLiteral("options/countdown")).toInt(), 5);
    }

    TWindowFixture fixture;
    TF_Pelmora& window = StartRemembering(fixture, File());
    QCOMPARE(CurrentRow(fixture.Control<QAbstractItemView>("lb_video")), 1);
    QCOMPARE(CurrentRow(fixture.Control<QAbstractItemView>("lb_media")), 2);
    QCOMPARE(window.PictureWidth(), 1920);
    QCOMPARE(window.GraphState(), TGraphState::Playing);
    QCOMPARE(fixture.Control<QComboBox>("cb_stamps")->currentIndex(), 3);
    QCOMPARE(fixture.Control<QScrollBar>("ScrollBar1")->value(), 85);
    QCOMPARE(window.Options(), (TBoothOptions{.Live = true,
                                              .Mirror = true,
                                              .CountdownSeconds = 5,
                                              .MinNeighbours = 3,
                                              .Sound = false,
                                              .Careful = true,
                                              .Effect = TPictureEffect::Poster}));
    QVERIFY2(fixture.Reporter->Reports.isEmpty(), qPrintable(fixture.Reporter->Reports.join('\n')));
  }

  // What is gone or out of range gives way to what a window without the file starts with.
  void ChoicesThatNoLongerExistGiveWayToTheFirst() {
    struct TCase {
      const char* What;
      QStringList Lines;
      int Camera;
      int Format;
    };
    const TCase cases[] = {
        {"a camera that is gone, with a format the first camera also has",
         {"[camera]", "id=Gone Cam", "name=Gone Cam",
          "format=" + TwoCameras()[0].Types[1].Description},
         0,
         0},
        {"the camera, with a format it no longer offers",
         {"[camera]", "id=Side Cam", "name=Side Cam", "format=nothing like this"},
         1,
         0},
        {"nonsense values",
         {"[stamp]", "name=no such stamp", "[preview]", "zoom=500", "[options]", "countdown=7",
          "live=maybe", "mirror=2", "min_neighbours=-4", "effect=Sepia"},
         0,
         0},
    };
    for (const TCase& c : cases) {
      QDir().mkpath(QFileInfo(File()).path());
      QFile file(File());
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(c.Lines.join('\n').toUtf8() + '\n');
      file.close();

      TWindowFixture fixture;
      TF_Pelmora& window = StartRemembering(fixture, File());
      QVERIFY2(CurrentRow(fixture.Control<QAbstractItemView>("lb_video")) == c.Camera, c.What);
      QVERIFY2(CurrentRow(fixture.Control<QAbstractItemView>("lb_media")) == c.Format, c.What);
      QVERIFY2(fixture.Control<QComboBox>("cb_stamps")->currentIndex() == 1, c.What);
      QVERIFY2(fixture.Control<QScrollBar>("ScrollBar1")->value() == 60, c.What);
      QVERIFY2(window.Options() == TBoothOptions{}, c.What);
      QVERIFY2(window.GraphState() == TGraphState::Playing, c.What);
    }
  }

  // A file that cannot be parsed, is far too large, or is no file is moved aside, the status
  // bar says so, and remembering goes on in a new file.
  void ABrokenFileIsMovedAside() {
    struct TCase {
      const char* What;
      std::function<void(const QString&)> Make;
    };
    const TCase cases[] = {
        {"cannot be parsed",
         [](const QString& Path) {
           QFile file(Path);
           QVERIFY(file.open(QIODevice::WriteOnly));
           file.write("[camera\nname=Side Cam\n[options]\nmirror=true\n");
         }},
        {"far too large",
         [](const QString& Path) {
           QFile file(Path);
           QVERIFY(file.open(QIODevice::WriteOnly));
           file.write("[options]\nmirror=true\n");
           file.write(QByteArray(TChoiceFile::MaxFileBytes, '#'));
         }},
        {"a folder", [](const QString& Path) { QVERIFY(QDir().mkpath(Path)); }},
    };
    const QString aside = File() + QStringLiteral(".broken");
    for (const TCase& c : cases) {
      QDir(File()).removeRecursively();
      QFile::remove(File());
      QDir().mkpath(QFileInfo(File()).path());
      c.Make(File());
      {
        TWindowFixture fixture;
        TF_Pelmora& window = StartRemembering(fixture, File());
        QVERIFY2(window.Options() == TBoothOptions{}, c.What);
        QVERIFY2(fixture.Control<QStatusBar>("StatusBar1")->currentMessage().contains(aside),
                 c.What);
        QVERIFY2(window.GraphState() == TGraphState::Playing, c.What);
        window.SetOptions({.Mirror = true});
      }
      QVERIFY2(QFileInfo::exists(aside), c.What);
      TChoiceFile again(File());
      QVERIFY2(again.Choices().Options.Mirror, c.What);
      QVERIFY2(again.TakeNotice().isEmpty(), c.What);
      QDir(aside).removeRecursively();
      QFile::remove(aside);
    }
  }

  // A file that cannot be written is said once in the status bar, not at every choice.
  void AWriteThatFailsIsSaidOnce() {
    QDir().mkpath(QFileInfo(File()).path());
    TWindowFixture fixture;
    TF_Pelmora& window = StartRemembering(fixture, File());
    // The folder of the file becomes a file: nothing can be written there.
    const QString folder = QFileInfo(File()).path();
    QVERIFY(QDir(folder).removeRecursively());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto* status = fixture.Control<QStatusBar>("StatusBar1");
    window.SetOptions({.Mirror = true});
    QVERIFY2(status->currentMessage().contains(QDir::toNativeSeparators(File())),
             qPrintable(status->currentMessage()));
    status->clearMessage();
    window.SetOptions({.Mirror = false});
    QCOMPARE(status->currentMessage(), QString());
    QVERIFY(QFile::remove(folder));
  }
};

PELMORA_TEST_MAIN(TRememberedChoicesTest)
#include "remembered_choices_test.moc"
