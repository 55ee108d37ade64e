// Taking a photo: the shutter saves the picture the preview shows, the thumbnail slides, the
// status bar names the file, a failed save is reported, and the folder button opens the folder.
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include <cstdlib>

#include "imaging/photo_name.h"
#include "test_main.h"
#include "widgets/image.h"
#include "window_fixture.h"

namespace {

const QString Saved = QStringLiteral(" ファイルを保存しました");

QString PhotoFolder() { return QDir::home().filePath(QStringLiteral("Pictures/Pelmora")); }

// Smooth gradients in both directions; Seed shifts the colours, so another seed is another picture.
QImage Pattern(int Width, int Height, int Seed) {
  QImage Picture(Width, Height, QImage::Format_BGR888);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      Picture.setPixelColor(x, y,
                            QColor((x * 2 + Seed) % 256, (y * 2) % 256, (x + y + Seed * 2) % 256));
  return Picture;
}

double MeanAbsoluteDifference(const QImage& A, const QImage& B) {
  const QImage a = A.convertToFormat(QImage::Format_BGR888);
  const QImage b = B.convertToFormat(QImage::Format_BGR888);
  long long Sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width() * 3; ++x)
      Sum += std::abs(a.constScanLine(y)[x] - b.constScanLine(y)[x]);
  return static_cast<double>(Sum) / (a.width() * a.height() * 3);
}

QStringList PhotoFiles() { return QDir(PhotoFolder()).entryList(QDir::Files | QDir::Hidden); }

// The start of frame of a baseline (sequential, Huffman) JPEG is marker FFC0.
bool IsBaselineJpeg(const QByteArray& File) {
  return File.startsWith("\xff\xd8") && File.contains(QByteArray("\xff\xc0", 2)) &&
         !File.contains(QByteArray("\xff\xc2", 2));
}

}  // namespace

class TPhotoTest : public QObject {
  Q_OBJECT

 private:
  // A window whose camera plays and whose preview shows Frame after one tick; the camera then
  // already holds a newer frame, which a photo must not take.
  TF_Pelmora& ShowFrame(TWindowFixture& Fixture, const QImage& Frame) {
    Fixture.Machine.Scripts = {
        {"Cam", {VideoType("YUY2", Frame.width(), Frame.height(), 16, 0)}, false}};
    TF_Pelmora& Window = Fixture.Start();
    Fixture.Machine.Cameras[0]->DeliverFrame(Frame);
    Window.TimerGrabTimer();
    Fixture.Machine.Cameras[0]->DeliverFrame(Pattern(Frame.width(), Frame.height(), 97));
    return Window;
  }

  QString OpenedUrl;

 public slots:
  void OpenUrl(const QUrl& Url) { OpenedUrl = Url.toString(); }

 private slots:
  // Each test starts with an empty Pictures folder; the window creates only the photo folder.
  void init() {
    QDir Pictures(QDir::home().filePath(QStringLiteral("Pictures")));
    QVERIFY(Pictures.removeRecursively());
    QVERIFY(QDir().mkpath(Pictures.path()));
  }

  void ShutterSavesTheShownPicture() {
    TWindowFixture Fixture;
    TF_Pelmora& Window = ShowFrame(Fixture, Pattern(200, 150, 0));
    const QImage Shown = Fixture.Control<TImage>("ImgVideo")->Picture();
    auto* Button = Fixture.Control<QPushButton>("B_TakePicture");

    const QString Before = PhotoFileName(QDateTime::currentDateTime());
    Button->click();
    const QString After = PhotoFileName(QDateTime::currentDateTime());

    QVERIFY2(Fixture.Reporter->Reports.isEmpty(), qPrintable(Fixture.Reporter->Reports.join('\n')));
    const QStringList Files = PhotoFiles();
    QCOMPARE(Files.size(), 1);
    const QString Name = Files[0];
    QVERIFY2(QRegularExpression("^\\d{17}\\.jpg$").match(Name).hasMatch(), qPrintable(Name));
    // Named after the local time of the shot.
    QVERIFY2(Before <= Name && Name <= After, qPrintable(Before + ' ' + Name + ' ' + After));
    QCOMPARE(Fixture.Control<QStatusBar>("StatusBar1")->currentMessage(), Name + Saved);

    QFile File(QDir(PhotoFolder()).filePath(Name));
    QVERIFY(File.open(QIODevice::ReadOnly));
    QVERIFY(IsBaselineJpeg(File.readAll()));
    QImageReader Reader(File.fileName());
    QCOMPARE(Reader.format(), QByteArray("jpeg"));
    const QImage Photo = Reader.read();
    QCOMPARE(Photo.size(), Shown.size());
    QVERIFY2(MeanAbsoluteDifference(Photo, Shown) < 4.0,
             qPrintable(QString::number(MeanAbsoluteDifference(Photo, Shown))));
    QVERIFY(MeanAbsoluteDifference(Photo, Fixture.Machine.Cameras[0]->NewestFrame().value()) >
            20.0);

    // The slide starts: button off, thumbnail of the photo at its start, timer on.
    auto* Thumbnail = Fixture.Control<TImage>("img_prev");
    QVERIFY(!Button->isEnabled());
    QVERIFY(!Thumbnail->isHidden());
    QCOMPARE(Thumbnail->y(), 160);
    QCOMPARE(Thumbnail->Picture(), Shown);
    QVERIFY(Window.findChild<QTimer*>("TimerTake")->isActive());
  }

  // Photos already in the folder under the names of the coming seconds (copied in, or taken
  // before the clock was set back) stay as they are; the shot takes the first free name after
  // them, and the status bar names that file.
  void ShutterNeverReplacesAPhoto() {
    QVERIFY(QDir().mkpath(PhotoFolder()));
    QDateTime Moment = QDateTime::currentDateTime();
    QStringList Existing;
    for (int i = 0; i < 5'000; ++i, Moment = Moment.addMSecs(1)) {
      QFile File(QDir(PhotoFolder()).filePath(PhotoFileName(Moment)));
      QVERIFY(File.open(QIODevice::WriteOnly));
      File.write("the user's photo");
      Existing.append(File.fileName());
    }
    const QString FirstFree = PhotoFileName(Moment);
    TWindowFixture Fixture;
    ShowFrame(Fixture, Pattern(40, 30, 0));

    Fixture.Control<QPushButton>("B_TakePicture")->click();

    QVERIFY2(Fixture.Reporter->Reports.isEmpty(), qPrintable(Fixture.Reporter->Reports.join('\n')));
    for (const QString& Path : Existing) {
      QFile File(Path);
      QVERIFY(File.open(QIODevice::ReadOnly));
      QCOMPARE(File.readAll(), QByteArray("the user's photo"));
    }
    const QStringList Files = PhotoFiles();
    QCOMPARE(Files.size(), Existing.size() + 1);
    const QString Name = Files.last();
    QVERIFY2(Name >= FirstFree, qPrintable(Name + ' ' + FirstFree));
    QCOMPARE(Fixture.Control<QStatusBar>("StatusBar1")->currentMessage(), Name + Saved);
  }

  // From Top 160 the thumbnail climbs 10 pixels a tick to 0; the 17th tick gives the button back.
  void SlideEndsAfterSeventeenTicks() {
    TWindowFixture Fixture;
    TF_Pelmora& Window = ShowFrame(Fixture, Pattern(40, 30, 0));
    auto* Button = Fixture.Control<QPushButton>("B_TakePicture");
    auto* TimerTake = Window.findChild<QTimer*>("TimerTake");
    auto* Thumbnail = Fixture.Control<TImage>("img_prev");
    Window.B_TakePictureClick();

    for (int Tick = 1; Tick <= 16; ++Tick) {
      Window.TimerTakeTimer();
      QCOMPARE(Thumbnail->y(), 160 - 10 * Tick);
      QVERIFY(!Button->isEnabled());
      QVERIFY(TimerTake->isActive());
    }
    Window.TimerTakeTimer();
    QVERIFY(Button->isEnabled());
    QVERIFY(!TimerTake->isActive());
    QCOMPARE(Thumbnail->y(), 0);
    QVERIFY(!Thumbnail->isHidden());

    // The next photo starts the slide again from its start.
    Window.B_TakePictureClick();
    QCOMPARE(Thumbnail->y(), 160);
    QVERIFY(TimerTake->isActive());
  }

  // The shutter has the focus at start; Space takes a photo, and once the slide is over the
  // focus is back on the shutter for the next one.
  void SpaceKeepsTakingPhotos() {
    TWindowFixture Fixture;
    TF_Pelmora& Window = ShowFrame(Fixture, Pattern(40, 30, 0));
    Window.show();
    QVERIFY(QTest::qWaitForWindowActive(&Window));
    auto* Shutter = Fixture.Control<QPushButton>("B_TakePicture");
    auto* TimerTake = Window.findChild<QTimer*>("TimerTake");
    QCOMPARE(QApplication::focusWidget(), Shutter);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(PhotoFiles().size(), 1);
    QVERIFY(!Shutter->hasFocus());
    TimerTake->stop();
    for (int Tick = 0; Tick < 17; ++Tick) Window.TimerTakeTimer();
    QVERIFY(Shutter->isEnabled());
    QCOMPARE(QApplication::focusWidget(), Shutter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(TimerTake->isActive());

    // Moved by the user during the slide, the focus stays where the user put it.
    TimerTake->stop();
    auto* Formats = Fixture.Control<QWidget>("lb_media");
    Formats->setFocus();
    for (int Tick = 0; Tick < 17; ++Tick) Window.TimerTakeTimer();
    QCOMPARE(QApplication::focusWidget(), Formats);
  }

  // A regular file where the photo folder should be: the photo cannot be saved, which is reported
  // once, writes nothing and keeps the status text; the slide still runs.
  void FailedSaveIsReportedAndLeavesNoFile() {
    QFile Blocker(PhotoFolder());
    QVERIFY(Blocker.open(QIODevice::WriteOnly));
    Blocker.close();
    TWindowFixture Fixture;
    TF_Pelmora& Window = ShowFrame(Fixture, Pattern(40, 30, 0));
    auto* Status = Fixture.Control<QStatusBar>("StatusBar1");
    Status->showMessage("earlier");

    Window.B_TakePictureClick();

    QCOMPARE(Fixture.Reporter->Reports.size(), 1);
    QVERIFY2(Fixture.Reporter->Reports[0].contains("Pelmora"),
             qPrintable(Fixture.Reporter->Reports[0]));
    QCOMPARE(QDir(QDir::home().filePath("Pictures"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Pelmora"});
    QCOMPARE(QFileInfo(PhotoFolder()).size(), 0);
    QCOMPARE(Status->currentMessage(), QString("earlier"));
    QVERIFY(!Fixture.Control<QPushButton>("B_TakePicture")->isEnabled());
    QVERIFY(Window.findChild<QTimer*>("TimerTake")->isActive());
  }

  void ShutterDoesNothingWithoutAShownPicture_data() {
    QTest::addColumn<bool>("FrameShown");
    QTest::addColumn<bool>("CameraStopped");
    QTest::newRow("camera stopped") << true << true;
    QTest::newRow("nothing shown yet") << false << false;
  }

  void ShutterDoesNothingWithoutAShownPicture() {
    QFETCH(bool, FrameShown);
    QFETCH(bool, CameraStopped);
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 40, 30, 16, 0)}, false}};
    TF_Pelmora& Window = Fixture.Start();
    Fixture.Machine.Cameras[0]->DeliverFrame(Pattern(40, 30, 0));
    if (FrameShown) Window.TimerGrabTimer();
    if (CameraStopped) Fixture.Machine.Cameras[0]->Stop();

    Window.B_TakePictureClick();

    QVERIFY(!QFileInfo::exists(PhotoFolder()));
    QVERIFY(Fixture.Control<QPushButton>("B_TakePicture")->isEnabled());
    QVERIFY(Fixture.Control<TImage>("img_prev")->isHidden());
    QVERIFY(!Window.findChild<QTimer*>("TimerTake")->isActive());
    QVERIFY(Fixture.Control<QStatusBar>("StatusBar1")->currentMessage().isEmpty());
    QVERIFY(Fixture.Reporter->Reports.isEmpty());
  }

  // The hidden video window never shows, but a click on it would work as the shutter.
  void ClickOnTheVideoWindowTakesAPhoto() {
    TWindowFixture Fixture;
    ShowFrame(Fixture, Pattern(40, 30, 0));
    QWidget* VideoWindow = Fixture.Control<QWidget>("VideoWindow1_");
    QMouseEvent Release(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(0, 0), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(VideoWindow, &Release);
    QCOMPARE(PhotoFiles().size(), 1);
    QVERIFY(VideoWindow->isHidden());
  }

  void FolderButtonOpensThePhotoFolder_data() {
    QTest::addColumn<bool>("PicturesFolder");
    QTest::newRow("before the first photo") << true;
    QTest::newRow("no Pictures folder") << false;
  }

  // The folder is made first, so the button always has a folder to open.
  void FolderButtonOpensThePhotoFolder() {
    QFETCH(bool, PicturesFolder);
    if (!PicturesFolder) QVERIFY(QDir(QDir::home().filePath("Pictures")).removeRecursively());
    TWindowFixture Fixture;
    Fixture.Create();
    QDesktopServices::setUrlHandler("file", this, "OpenUrl");
    Fixture.Control<QPushButton>("B_Show")->click();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(OpenedUrl, QUrl::fromLocalFile(PhotoFolder()).toString());
    QVERIFY(QFileInfo(PhotoFolder()).isDir());
    QVERIFY(Fixture.Reporter->Reports.isEmpty());
  }

  // A user without a Pictures folder: the first photo makes it, then the photo folder in it.
  void FirstPhotoMakesThePicturesFolder() {
    QVERIFY(QDir(QDir::home().filePath("Pictures")).removeRecursively());
    TWindowFixture Fixture;
    ShowFrame(Fixture, Pattern(40, 30, 0));
    Fixture.Control<QPushButton>("B_TakePicture")->click();
    QVERIFY2(Fixture.Reporter->Reports.isEmpty(), qPrintable(Fixture.Reporter->Reports.join('\n')));
    QCOMPARE(PhotoFiles().size(), 1);
  }

  // A photo folder that cannot be made, from either button, is reported with its path and the
  // system's reason.
  void FolderThatCannotBeMadeIsReported() {
    QVERIFY(QDir(QDir::home().filePath("Pictures")).removeRecursively());
    QFile Blocker(QDir::home().filePath("Pictures"));
    QVERIFY(Blocker.open(QIODevice::WriteOnly));
    Blocker.close();
    TWindowFixture Fixture;
    ShowFrame(Fixture, Pattern(40, 30, 0));
    Fixture.Control<QPushButton>("B_TakePicture")->click();
    Fixture.Control<QPushButton>("B_Show")->click();
    const QString Expected =
        QStringLiteral("写真の保存先フォルダ「%1」を作れません: ").arg(PhotoFolder());
    QCOMPARE(Fixture.Reporter->Reports.size(), 2);
    for (const QString& Report : Fixture.Reporter->Reports) {
      QVERIFY2(Report.startsWith(Expected) && Report.size() > Expected.size(), qPrintable(Report));
    }
    QVERIFY(QFileInfo(QDir::home().filePath("Pictures")).isFile());
  }
};

PELMORA_TEST_MAIN(TPhotoTest)
#include "photo_test.moc"
