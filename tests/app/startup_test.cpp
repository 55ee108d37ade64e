// Start-up: the detector from the cascade beside the program, the photo folder, and a cascade
// that cannot be read.
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <QTimer>

#include "data_folders.h"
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
    // Said in the window's language; the file and the reason are kept as the detector gives them.
    QVERIFY2(Fixture.Reporter->Reports[0].startsWith(
                 "顔を探すためのカスケードファイルを読み込めません。") &&
                 Fixture.Reporter->Reports[0].contains(
                     ProgramFolder.filePath("haarcascade_frontalface_default.xml")),
             qPrintable(Fixture.Reporter->Reports[0]));
    QVERIFY(Window.Detector() == nullptr);
    QCOMPARE(Window.PictureWidth(), 640);
    QCOMPARE(Fixture.Control<QLabel>("l_SavePath")->text(),
             QDir::home().filePath("Pictures/Pelmora"));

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

  // With no camera listed, the preview area says what to do; a camera in the list takes it away.
  void NoCameraHint() {
    TWindowFixture Fixture;
    TF_Pelmora& Window = Fixture.Create();
    auto* Hint = Fixture.Control<QLabel>("l_NoCamera");
    QVERIFY(Hint);
    // Nothing has been looked for before the first listing.
    QVERIFY(Hint->isHidden());

    Window.Timer_FirstTimer();
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QVERIFY(Hint->isVisible());
    QVERIFY2(Hint->text().contains("カメラが見つかりません") &&
                 Hint->text().contains("pelmora --camera-file"),
             qPrintable(Hint->text()));
    // It lies over the preview area, and its lines fit there.
    QCOMPARE(Hint->geometry(), Fixture.Control<QWidget>("ScrollBox1")->geometry());
    const QRect Needed = Hint->fontMetrics().boundingRect(
        Hint->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, Hint->text());
    QVERIFY(Hint->contentsRect().contains(Needed));

    Fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 320, 240, 16, 0)}, false}};
    Window.Timer_FirstTimer();
    QVERIFY(!Hint->isVisible());
    QCOMPARE(Window.GraphState(), TGraphState::Playing);
  }

  // The shipped data is found from the program's folder by the installed layout, bin/ beside
  // share/pelmora/, which the build tree follows too.
  void ShippedDataBesideTheProgram() {
    QCOMPARE(ShippedDataFolder(QStringLiteral(PELMORA_BIN_DIR)), QStringLiteral(PELMORA_SHARE_DIR));
    QCOMPARE(ShippedDataFolder(QStringLiteral("/opt/pelmora/bin")),
             QStringLiteral("/opt/pelmora/share/pelmora"));
    QCOMPARE(UserStampFolder(), QDir::home().filePath(".local/share/pelmora/stamps"));
  }
};

PELMORA_TEST_MAIN(TStartupTest)
#include "startup_test.moc"
