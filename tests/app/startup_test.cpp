// Start-up: the detector from the cascade beside the program, the photo folder, and a cascade
// that cannot be read.
#include <QAbstractItemView>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>

#include <QTimer>

#include "data_folders.h"
#include "list_entries.h"
#include "test_main.h"
#include "widgets/image.h"
#include "window_fixture.h"

namespace {

// Counts the paint events a widget receives.
struct TPaintCounter : QObject {
  explicit TPaintCounter(QWidget& Watched) { Watched.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) ++Count;
    return false;
  }
  int Count = 0;
};

}  // namespace

class TStartupTest : public QObject {
  Q_OBJECT

 private slots:
  void StartsWithDetectorAndPhotoFolder() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.Create();
    QVERIFY(fixture.Reporter->Reports.isEmpty());
    QVERIFY(window.Detector() != nullptr);
    QCOMPARE(window.PictureWidth(), 640);
    QCOMPARE(window.PictureHeight(), 480);
    const QString photoFolder = QDir::home().filePath("Pictures/Pelmora");
    auto* savePath = fixture.Control<QLabel>("l_SavePath");
    QCOMPARE(savePath->text(), photoFolder);
    // The label sizes itself to its text.
    QVERIFY(savePath->width() >= savePath->sizeHint().width());
    // Nothing is created at start-up.
    QVERIFY(!QDir(photoFolder).exists());
  }

  // Without its cascade the window reports once, completes start-up, and the camera runs
  // without detection.
  void MissingCascadeIsReportedAndCameraStillRuns() {
    QTemporaryDir programFolder;
    TWindowFixture fixture;
    fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 320, 240, 16, 0)}, false}};
    TF_Pelmora& window = fixture.Create(programFolder.path());
    QCOMPARE(fixture.Reporter->Reports.size(), 1);
    // Said in the window's language; the file and the reason are kept as the detector gives them.
    QVERIFY2(fixture.Reporter->Reports[0].startsWith(
                 "顔を探すためのカスケードファイルを読み込めません。") &&
                 fixture.Reporter->Reports[0].contains(
                     programFolder.filePath("haarcascade_frontalface_default.xml")),
             qPrintable(fixture.Reporter->Reports[0]));
    QVERIFY(window.Detector() == nullptr);
    QCOMPARE(window.PictureWidth(), 640);
    QCOMPARE(fixture.Control<QLabel>("l_SavePath")->text(),
             QDir::home().filePath("Pictures/Pelmora"));

    window.Timer_FirstTimer();
    QCOMPARE(window.GraphState(), TGraphState::Playing);
    QImage frame(320, 240, QImage::Format_BGR888);
    frame.fill(Qt::gray);
    fixture.Machine.Cameras[0]->DeliverFrame(frame);
    window.TimerGrabTimer();
    QCOMPARE(fixture.Control<TImage>("ImgVideo")->Picture(), frame);
    QCOMPARE(fixture.Reporter->Reports.size(), 1);
  }

  // The first tick of Timer_First lists the cameras once and switches the timer off.
  void FirstTickListsOnce() {
    TWindowFixture fixture;
    fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 320, 240, 16, 0)}, false}};
    TF_Pelmora& window = fixture.Create();
    auto* first = window.findChild<QTimer*>("Timer_First");
    QVERIFY(first->isActive());
    QTRY_COMPARE(RowCount(fixture.Control<QAbstractItemView>("lb_video")), 1);
    QVERIFY(!first->isActive());
    QCOMPARE(fixture.Machine.Log.count("Cam play"), 1);
  }

  // Shown at once, as the program shows it, the window paints before the cameras are looked for:
  // it never stands black while a camera listing takes its time.
  void PaintsBeforeListingCameras() {
    TWindowFixture fixture;
    fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 320, 240, 16, 0)}, false}};
    TF_Pelmora& window = fixture.Create();
    int paintsBeforeListing = -1;
    TPaintCounter paints(window);
    connect(window.findChild<QTimer*>("Timer_First"), &QTimer::timeout, &window, [&] {
      if (paintsBeforeListing < 0) paintsBeforeListing = paints.Count;
    });
    window.show();
    QTRY_COMPARE(RowCount(fixture.Control<QAbstractItemView>("lb_video")), 1);
    QVERIFY2(paintsBeforeListing > 0, qPrintable(QString::number(paintsBeforeListing)));
    QCOMPARE(fixture.Machine.Log.count("Cam play"), 1);
  }

  // With no camera listed, the preview area says what to do; a camera in the list takes it away.
  void NoCameraHint() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.Create();
    auto* hint = fixture.Control<QLabel>("l_NoCamera");
    QVERIFY(hint);
    // Nothing has been looked for before the first listing.
    QVERIFY(hint->isHidden());

    window.Timer_FirstTimer();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(hint->isVisible());
    QVERIFY2(hint->text().contains("カメラが見つかりません") &&
                 hint->text().contains("pelmora --camera-file"),
             qPrintable(hint->text()));
    // It lies over the preview area, and its lines fit there.
    QCOMPARE(hint->geometry(), fixture.Control<QWidget>("ScrollBox1")->geometry());
    const QRect needed = hint->fontMetrics().boundingRect(
        hint->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, hint->text());
    QVERIFY(hint->contentsRect().contains(needed));

    fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 320, 240, 16, 0)}, false}};
    window.Timer_FirstTimer();
    QVERIFY(!hint->isVisible());
    QCOMPARE(window.GraphState(), TGraphState::Playing);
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
