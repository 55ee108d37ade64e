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
#include "picture_difference.h"
#include "test_main.h"
#include "widgets/image.h"
#include "window_fixture.h"

namespace {

const QString Saved = QStringLiteral(" ファイルを保存しました");

QString PhotoFolder() { return QDir::home().filePath(QStringLiteral("Pictures/Pelmora")); }

// Smooth gradients in both directions; Seed shifts the colours, so another seed is another picture.
QImage Pattern(int Width, int Height, int Seed) {
  QImage picture(Width, Height, QImage::Format_BGR888);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      picture.setPixelColor(x, y,
                            QColor((x * 2 + Seed) % 256, (y * 2) % 256, (x + y + Seed * 2) % 256));
  return picture;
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
    TF_Pelmora& window = Fixture.StartShowing(Frame);
    Fixture.Machine.Cameras[0]->DeliverFrame(Pattern(Frame.width(), Frame.height(), 97));
    return window;
  }

  QString OpenedUrl;

 public slots:
  void OpenUrl(const QUrl& Url) { OpenedUrl = Url.toString(); }

 private slots:
  // Each test starts with an empty Pictures folder; the window creates only the photo folder.
  void init() {
    QDir pictures(QDir::home().filePath(QStringLiteral("Pictures")));
    QVERIFY(pictures.removeRecursively());
    QVERIFY(QDir().mkpath(pictures.path()));
  }

  void ShutterSavesTheShownPicture() {
    TWindowFixture fixture;
    TF_Pelmora& window = ShowFrame(fixture, Pattern(200, 150, 0));
    const QImage shown = fixture.Control<TImage>("ImgVideo")->Picture();
    auto* button = fixture.Control<QPushButton>("B_TakePicture");

    const QString before = PhotoFileName(QDateTime::currentDateTime());
    button->click();
    const QString after = PhotoFileName(QDateTime::currentDateTime());

    // The slide starts at once: button off, thumbnail of the photo at its start, timer on.
    auto* thumbnail = fixture.Control<TImage>("img_prev");
    QVERIFY(!button->isEnabled());
    QVERIFY(!thumbnail->isHidden());
    QCOMPARE(thumbnail->y(), 160);
    QCOMPARE(thumbnail->Picture(), shown);
    QVERIFY(window.findChild<QTimer*>("TimerTake")->isActive());

    // The photo is saved off the window's thread.
    QTRY_VERIFY(!window.SavingPhotos());
    QVERIFY2(fixture.Reporter->Reports.isEmpty(), qPrintable(fixture.Reporter->Reports.join('\n')));
    const QStringList files = PhotoFiles();
    QCOMPARE(files.size(), 1);
    const QString name = files[0];
    QVERIFY2(QRegularExpression("^\\d{17}\\.jpg$").match(name).hasMatch(), qPrintable(name));
    // Named after the local time of the shot.
    QVERIFY2(before <= name && name <= after, qPrintable(before + ' ' + name + ' ' + after));
    QCOMPARE(fixture.Control<QStatusBar>("StatusBar1")->currentMessage(), name + Saved);

    QFile file(QDir(PhotoFolder()).filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(IsBaselineJpeg(file.readAll()));
    QImageReader reader(file.fileName());
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage photo = reader.read();
    QCOMPARE(photo.size(), shown.size());
    QVERIFY2(MeanAbsoluteDifference(photo, shown) < 4.0,
             qPrintable(QString::number(MeanAbsoluteDifference(photo, shown))));
    QVERIFY(MeanAbsoluteDifference(photo, fixture.Machine.Cameras[0]->NewestFrame().value()) >
            20.0);
  }

  // Shots taken while one is being saved wait for it: none is lost, each gets its own file, and
  // the status bar names the last one saved.
  void ShotsDuringASaveAreNotLost() {
    TWindowFixture fixture;
    TF_Pelmora& window = ShowFrame(fixture, Pattern(1600, 1200, 0));
    for (int shot = 0; shot < 3; ++shot) window.B_TakePictureClick();
    QTRY_VERIFY_WITH_TIMEOUT(!window.SavingPhotos(), 20000);
    QVERIFY2(fixture.Reporter->Reports.isEmpty(), qPrintable(fixture.Reporter->Reports.join('\n')));
    const QStringList files = PhotoFiles();
    QCOMPARE(files.size(), 3);
    QCOMPARE(fixture.Control<QStatusBar>("StatusBar1")->currentMessage(), files.last() + Saved);
  }

  // Photos already in the folder under the names of the coming seconds (copied in, or taken
  // before the clock was set back) stay as they are; the shot takes the first free name after
  // them, and the status bar names that file.
  void ShutterNeverReplacesAPhoto() {
    QVERIFY(QDir().mkpath(PhotoFolder()));
    QDateTime moment = QDateTime::currentDateTime();
    QStringList existing;
    for (int i = 0; i < 5'000; ++i, moment = moment.addMSecs(1)) {
      QFile file(QDir(PhotoFolder()).filePath(PhotoFileName(moment)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("the user's photo");
      existing.append(file.fileName());
    }
    const QString firstFree = PhotoFileName(moment);
    TWindowFixture fixture;
    TF_Pelmora& window = ShowFrame(fixture, Pattern(40, 30, 0));

    fixture.Control<QPushButton>("B_TakePicture")->click();
    QTRY_VERIFY(!window.SavingPhotos());

    QVERIFY2(fixture.Reporter->Reports.isEmpty(), qPrintable(fixture.Reporter->Reports.join('\n')));
    for (const QString& path : existing) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), QByteArray("the user's photo"));
    }
    const QStringList files = PhotoFiles();
    QCOMPARE(files.size(), existing.size() + 1);
    const QString name = files.last();
    QVERIFY2(name >= firstFree, qPrintable(name + ' ' + firstFree));
    QCOMPARE(fixture.Control<QStatusBar>("StatusBar1")->currentMessage(), name + Saved);
  }

  // From Top 160 the thumbnail climbs 10 pixels a tick to 0; the 17th tick gives the button back.
  void SlideEndsAfterSeventeenTicks() {
    TWindowFixture fixture;
    TF_Pelmora& window = ShowFrame(fixture, Pattern(40, 30, 0));
    auto* button = fixture.Control<QPushButton>("B_TakePicture");
    auto* timerTake = window.findChild<QTimer*>("TimerTake");
    auto* thumbnail = fixture.Control<TImage>("img_prev");
    window.B_TakePictureClick();

    for (int tick = 1; tick <= 16; ++tick) {
      window.TimerTakeTimer();
      QCOMPARE(thumbnail->y(), 160 - 10 * tick);
      QVERIFY(!button->isEnabled());
      QVERIFY(timerTake->isActive());
    }
    window.TimerTakeTimer();
    QVERIFY(button->isEnabled());
    QVERIFY(!timerTake->isActive());
    QCOMPARE(thumbnail->y(), 0);
    QVERIFY(!thumbnail->isHidden());

    // The next photo starts the slide again from its start.
    window.B_TakePictureClick();
    QCOMPARE(thumbnail->y(), 160);
    QVERIFY(timerTake->isActive());
  }

  // The shutter has the focus at start; Space takes a photo, and once the slide is over the
  // focus is back on the shutter for the next one.
  void SpaceKeepsTakingPhotos() {
    TWindowFixture fixture;
    TF_Pelmora& window = ShowFrame(fixture, Pattern(40, 30, 0));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* shutter = fixture.Control<QPushButton>("B_TakePicture");
    auto* timerTake = window.findChild<QTimer*>("TimerTake");
    QCOMPARE(QApplication::focusWidget(), shutter);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!shutter->hasFocus());
    // A second Space during the slide presses no other button (the folder button would open
    // the photo folder) and takes no photo.
    auto* folderButton = fixture.Control<QPushButton>("B_Show");
    int folderClicks = 0;
    connect(folderButton, &QPushButton::clicked, [&] { ++folderClicks; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(folderClicks, 0);
    timerTake->stop();
    QTRY_VERIFY(!window.SavingPhotos());
    QCOMPARE(PhotoFiles().size(), 1);
    for (int tick = 0; tick < 17; ++tick) window.TimerTakeTimer();
    QVERIFY(shutter->isEnabled());
    QCOMPARE(QApplication::focusWidget(), shutter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(timerTake->isActive());

    // Moved by the user during the slide, the focus stays where the user put it.
    timerTake->stop();
    auto* formats = fixture.Control<QWidget>("lb_media");
    formats->setFocus();
    for (int tick = 0; tick < 17; ++tick) window.TimerTakeTimer();
    QCOMPARE(QApplication::focusWidget(), formats);
  }

  // Space and Enter on the preview shoot as the shutter does, and every shot, also Alt+T from
  // the camera list, gives the focus back to the shutter once the slide is over.
  void ThePreviewAndAltTShootToo() {
    TWindowFixture fixture;
    TF_Pelmora& window = ShowFrame(fixture, Pattern(40, 30, 0));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* shutter = fixture.Control<QPushButton>("B_TakePicture");
    auto* timerTake = window.findChild<QTimer*>("TimerTake");
    const auto slideToTheEnd = [&] {
      timerTake->stop();
      for (int tick = 0; tick < 17; ++tick) window.TimerTakeTimer();
    };
    struct TShot {
      const char* Where;
      QWidget* Focus;
      Qt::Key Key;
      Qt::KeyboardModifiers Modifiers;
    };
    const TShot shots[] = {
        {"Space on the preview", fixture.Control<QWidget>("ScrollBox1"), Qt::Key_Space, {}},
        {"Enter on the preview", fixture.Control<QWidget>("ScrollBox1"), Qt::Key_Return, {}},
        {"Alt+T on the camera list", fixture.Control<QWidget>("lb_video"), Qt::Key_T,
         Qt::AltModifier},
    };
    int photos = 0;
    for (const TShot& shot : shots) {
      shot.Focus->setFocus(Qt::MouseFocusReason);
      QCOMPARE(QApplication::focusWidget(), shot.Focus);
      // Through the window, as a key from the keyboard comes: shortcuts first, then the focus.
      QTest::keyClick(window.windowHandle(), shot.Key, shot.Modifiers);
      // An access key clicks its button a moment later.
      QVERIFY2(QTest::qWaitFor([&] { return timerTake->isActive(); }, 2000), shot.Where);
      slideToTheEnd();
      ++photos;
      QTRY_COMPARE(PhotoFiles().size(), photos);
      QVERIFY2(QApplication::focusWidget() == shutter, shot.Where);
    }
  }

  // A regular file where the photo folder should be: the photo cannot be saved, which is reported
  // once, writes nothing, and the status bar says the photo was not saved (it no longer names
  // the photo saved before); the slide still runs.
  void FailedSaveIsReportedAndLeavesNoFile() {
    QFile blocker(PhotoFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TWindowFixture fixture;
    TF_Pelmora& window = ShowFrame(fixture, Pattern(40, 30, 0));
    auto* status = fixture.Control<QStatusBar>("StatusBar1");
    status->showMessage("earlier");

    window.B_TakePictureClick();
    QVERIFY(!fixture.Control<QPushButton>("B_TakePicture")->isEnabled());
    QVERIFY(window.findChild<QTimer*>("TimerTake")->isActive());

    QTRY_VERIFY(!window.SavingPhotos());
    QCOMPARE(fixture.Reporter->Reports.size(), 1);
    QVERIFY2(fixture.Reporter->Reports[0].contains("Pelmora"),
             qPrintable(fixture.Reporter->Reports[0]));
    QCOMPARE(QDir(QDir::home().filePath("Pictures"))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"Pelmora"});
    QCOMPARE(QFileInfo(PhotoFolder()).size(), 0);
    QCOMPARE(status->currentMessage(), QStringLiteral("写真を保存できませんでした"));
    // The shot that is not on disk leaves the slide: no thumbnail stands for it, and the
    // shutter is back.
    QVERIFY(fixture.Control<TImage>("img_prev")->isHidden());
    QVERIFY(!window.findChild<QTimer*>("TimerTake")->isActive());
    QVERIFY(fixture.Control<QPushButton>("B_TakePicture")->isEnabled());
  }

  // After a photo that was saved, a shot that cannot be saved (the folder gone, a file in its
  // place) gives the slide back to the photo saved before, which a click on it opens; a shot
  // saved after that slides as usual.
  void FailedSaveGivesTheSlideBackToTheLastPhoto() {
    TWindowFixture fixture;
    TF_Pelmora& window = ShowFrame(fixture, Pattern(40, 30, 0));
    auto* thumbnail = fixture.Control<TImage>("img_prev");
    auto* timerTake = window.findChild<QTimer*>("TimerTake");
    window.B_TakePictureClick();
    const QImage first = thumbnail->Picture();
    QTRY_VERIFY(!window.SavingPhotos());
    const QString firstPhoto = window.Core().LastPhoto();
    QVERIFY(QFileInfo::exists(firstPhoto));

    QVERIFY(QDir(PhotoFolder()).removeRecursively());
    QFile blocker(PhotoFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    fixture.Machine.Cameras[0]->DeliverFrame(Pattern(40, 30, 1));
    QTRY_VERIFY(fixture.Control<TImage>("ImgVideo")->Picture().cacheKey() != first.cacheKey());
    window.B_TakePictureClick();
    QVERIFY(thumbnail->Picture().cacheKey() != first.cacheKey());
    QTRY_VERIFY(!window.SavingPhotos());
    QCOMPARE(fixture.Reporter->Reports.size(), 1);
    QVERIFY(!thumbnail->isHidden());
    QCOMPARE(thumbnail->Picture(), first);
    QCOMPARE(thumbnail->y(), 0);
    QVERIFY(!timerTake->isActive());
    QCOMPARE(window.Core().LastPhoto(), firstPhoto);

    QVERIFY(QFile::remove(PhotoFolder()));
    window.B_TakePictureClick();
    const QImage third = thumbnail->Picture();
    QVERIFY(third.cacheKey() != first.cacheKey());
    QTRY_VERIFY(!window.SavingPhotos());
    QCOMPARE(fixture.Reporter->Reports.size(), 1);
    QCOMPARE(thumbnail->Picture().cacheKey(), third.cacheKey());
    QVERIFY(timerTake->isActive());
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
    TWindowFixture fixture;
    fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 40, 30, 16, 0)}, false}};
    TF_Pelmora& window = fixture.Start();
    // A camera's first frame shows as soon as it arrives: without one nothing is shown yet.
    if (FrameShown) fixture.Machine.Cameras[0]->DeliverFrame(Pattern(40, 30, 0));
    if (CameraStopped) fixture.Machine.Cameras[0]->Stop();

    window.B_TakePictureClick();

    QVERIFY(!QFileInfo::exists(PhotoFolder()));
    QVERIFY(fixture.Control<QPushButton>("B_TakePicture")->isEnabled());
    QVERIFY(fixture.Control<TImage>("img_prev")->isHidden());
    QVERIFY(!window.findChild<QTimer*>("TimerTake")->isActive());
    QVERIFY(fixture.Control<QStatusBar>("StatusBar1")->currentMessage().isEmpty());
    QVERIFY(fixture.Reporter->Reports.isEmpty());
  }

  // The hidden video window never shows, but a click on it would work as the shutter.
  void ClickOnTheVideoWindowTakesAPhoto() {
    TWindowFixture fixture;
    ShowFrame(fixture, Pattern(40, 30, 0));
    QWidget* videoWindow = fixture.Control<QWidget>("VideoWindow1_");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(0, 0), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(videoWindow, &release);
    QTRY_COMPARE(PhotoFiles().size(), 1);
    QVERIFY(videoWindow->isHidden());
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
    TWindowFixture fixture;
    fixture.Create();
    QDesktopServices::setUrlHandler("file", this, "OpenUrl");
    fixture.Control<QPushButton>("B_Show")->click();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(OpenedUrl, QUrl::fromLocalFile(PhotoFolder()).toString());
    QVERIFY(QFileInfo(PhotoFolder()).isDir());
    QVERIFY(fixture.Reporter->Reports.isEmpty());
  }

  // A user without a Pictures folder: the first photo makes it, then the photo folder in it.
  void FirstPhotoMakesThePicturesFolder() {
    QVERIFY(QDir(QDir::home().filePath("Pictures")).removeRecursively());
    TWindowFixture fixture;
    TF_Pelmora& window = ShowFrame(fixture, Pattern(40, 30, 0));
    fixture.Control<QPushButton>("B_TakePicture")->click();
    QTRY_VERIFY(!window.SavingPhotos());
    QVERIFY2(fixture.Reporter->Reports.isEmpty(), qPrintable(fixture.Reporter->Reports.join('\n')));
    QCOMPARE(PhotoFiles().size(), 1);
  }

  // A photo folder that cannot be made, from either button, is reported with its path and the
  // system's reason.
  void FolderThatCannotBeMadeIsReported() {
    QVERIFY(QDir(QDir::home().filePath("Pictures")).removeRecursively());
    QFile blocker(QDir::home().filePath("Pictures"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TWindowFixture fixture;
    ShowFrame(fixture, Pattern(40, 30, 0));
    fixture.Control<QPushButton>("B_TakePicture")->click();
    fixture.Control<QPushButton>("B_Show")->click();
    const QString expected =
        QStringLiteral("写真の保存先フォルダ「%1」を作れません: ").arg(PhotoFolder());
    QTRY_COMPARE(fixture.Reporter->Reports.size(), 2);
    for (const QString& report : fixture.Reporter->Reports) {
      QVERIFY2(report.startsWith(expected) && report.size() > expected.size(), qPrintable(report));
    }
    QVERIFY(QFileInfo(QDir::home().filePath("Pictures")).isFile());
  }
};

PELMORA_TEST_MAIN(TPhotoTest)
#include "photo_test.moc"
