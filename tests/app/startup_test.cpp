// Start-up: the detector from the cascade beside the program, the photo folder, and a cascade
// that cannot be read.
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <QTimer>

#include "test_main.h"
#include "widgets/image.h"
#include "window_fixture.h"

class TStartupTest : public QObject {
  Q_OBJECT

 private slots:
  void StartsWithDetectorAndPhotoFolder() {
    TWindowFixture Fixture;
    TF_Pelmora& Window = Fixture.Create();
    QVERIFY(Fixture.Reporter->Reports.isEmpty());
    QVERIFY(Window.Detector() != nullptr);
    QCOMPARE(Window.PictureWidth(), 640);
    QCOMPARE(Window.PictureHeight(), 480);
    const QString PhotoFolder = QDir::home().filePath("Pictures/Pelmora");
    auto* SavePath = Fixture.Control<QLabel>("l_SavePath");
    QCOMPARE(SavePath->text(), PhotoFolder);
    // The label sizes itself to its text.
    QVERIFY(SavePath->width() >= SavePath->sizeHint().width());
    // Nothing is created at start-up.
    QVERIFY(!QDir(PhotoFolder).exists());
  }

  // Without its cascade the window reports once, completes start-up, and the camera runs
  // without detection.
  void MissingCascadeIsReportedAndCameraStillRuns() {
    QTemporaryDir ProgramFolder;
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 320, 240, 16, 0)}, false}};
    TF_Pelmora& Window = Fixture.Create(ProgramFolder.path());
    QCOMPARE(Fixture.Reporter->Reports.size(), 1);
    QVERIFY2(Fixture.Reporter->Reports[0].contains("haarcascade_frontalface_default.xml"),
             qPrintable(Fixture.Reporter->Reports[0]));
    QVERIFY(Window.Detector() == nullptr);
    QCOMPARE(Window.PictureWidth(), 640);
    QCOMPARE(Fixture.Control<QLabel>("l_SavePath")->text(), QDir::home().filePath("Pictures/Pelmora"));

    Window.Timer_FirstTimer();
    QCOMPARE(Window.GraphState(), TGraphState::Playing);
    QImage Frame(320, 240, QImage::Format_BGR888);
    Frame.fill(Qt::gray);
    Fixture.Machine.Cameras[0]->DeliverFrame(Frame);
    Window.TimerGrabTimer();
    QCOMPARE(Fixture.Control<TImage>("ImgVideo")->Picture(), Frame);
    QCOMPARE(Fixture.Reporter->Reports.size(), 1);
  }

  // The first tick of Timer_First lists the cameras once and switches the timer off.
  void FirstTickListsOnce() {
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 320, 240, 16, 0)}, false}};
    TF_Pelmora& Window = Fixture.Create();
    auto* First = Window.findChild<QTimer*>("Timer_First");
    QVERIFY(First->isActive());
    QTRY_COMPARE(Fixture.Control<QListWidget>("lb_video")->count(), 1);
    QVERIFY(!First->isActive());
    QCOMPARE(Fixture.Machine.Log.count("Cam play"), 1);
  }
};

PELMORA_TEST_MAIN(TStartupTest)
#include "startup_test.moc"
