// The burst (連写) on the real window: four photos a second apart (by default) and the strip of
// them beside them, from a real camera stream; Esc and a failing camera end it early with no strip;
// the option's menu entry, key and remembered choice. And the recent photos beside the preview:
// the folder's newest at start, refreshed after a save, each opened by a click.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include "../imaging/hostile_pictures.h"
#include "booth/choices.h"
#include "capture/machine_devices.h"
#include "full_screen.h"
#include "imaging/photo_strip.h"
#include "picture_difference.h"
#include "test_main.h"
#include "virtual_camera.h"
#include "webcam_window.h"
#include "widgets/image.h"
#include "window_fixture.h"

namespace {

QString PhotoFolder() { return QDir::home().filePath(QStringLiteral("Pictures/Pelmora")); }

QStringList FilesMatching(const char* Pattern) {
  return QDir(PhotoFolder())
      .entryList(QDir::Files | QDir::Hidden, QDir::Name)
      .filter(QRegularExpression(QString::fromLatin1(Pattern)));
}
QStringList Photos() { return FilesMatching("^\\d{17}\\.jpg$"); }
QStringList Strips() { return FilesMatching("-strip\\.jpg$"); }
QStringList AllFiles() { return QDir(PhotoFolder()).entryList(QDir::Files | QDir::Hidden); }

QImage Plain(QColor Colour, int Width = 160, int Height = 120) {
  QImage picture(Width, Height, QImage::Format_BGR888);
  picture.fill(Colour);
  return picture;
}

// The milliseconds between the moments two photo names give.
qint64 Apart(const QString& Earlier, const QString& Later) {
  const auto moment = [](const QString& Name) {
    return QDateTime::fromString(Name.left(17), QStringLiteral("yyyyMMddHHmmsszzz"));
  };
  return moment(Earlier).msecsTo(moment(Later));
}

// How far each part of Strip is from the photo at its place, scaled down as the strip has it.
QList<double> PartDifferences(const QImage& Strip, const QList<QImage>& Photos) {
  QList<double> differences;
  for (int i = 0; i < Photos.size(); ++i) {
    const QRect cell = PhotoStripCell(i, static_cast<int>(Photos.size()));
    const QRect crop = PhotoStripCrop(Photos[i].size(), cell.size(), {});
    differences.append(MeanAbsoluteDifference(
        Strip.copy(cell),
        Photos[i].copy(crop).scaled(cell.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
  }
  return differences;
}

// Dates the file Path at the moment its name gives, as the booth writes a photo at the moment
// it names it after, and a strip a moment after its burst's first photo.
void WrittenAtItsMoment(const QString& Path) {
  const QString name = QFileInfo(Path).fileName();
  const QDateTime moment =
      QDateTime::fromString(name.left(17), QStringLiteral("yyyyMMddHHmmsszzz"));
  if (!moment.isValid()) return;
  QFile file(Path);
  QVERIFY(file.open(QIODevice::ReadWrite));
  QVERIFY(file.setFileTime(moment.addMSecs(name.contains(QStringLiteral("-strip")) ? 1 : 0),
                           QFileDevice::FileModificationTime));
}

QString Status(TWindowFixture& Fixture) {
  return Fixture.Control<QStatusBar>("StatusBar1")->currentMessage();
}

}  // namespace

class TBurstTest : public QObject {
  Q_OBJECT

  QString OpenedUrl;

  static bool Active(TF_Pelmora& Window) {
    Window.show();
    Window.activateWindow();
    return QTest::qWaitForWindowActive(&Window);
  }

 public slots:
  void OpenUrl(const QUrl& Url) { OpenedUrl = Url.toString(); }

 private slots:
  void initTestCase() { VirtualCameras::Register(); }
  void cleanup() { VirtualCameras::UnplugAll(); }

  void init() {
    QDir pictures(QDir::home().filePath(QStringLiteral("Pictures")));
    QVERIFY(pictures.removeRecursively());
    QVERIFY(QDir().mkpath(pictures.path()));
  }

  // A virtual webcam's stream: the shutter takes four photos, a second apart with the
  // countdown's digit between them, then saves the strip of the four beside them, named after
  // the first; each part of the strip is its photo cropped to its cell. The slide shows the strip,
  // and a click on it opens the strip.
  void BurstSavesFourPhotosAndTheirStrip() {
    VirtualCameras::Plug(QStringLiteral("Virtual Cam"),
                         QStringLiteral("video/x-raw, format=YUY2, width=320, height=240, "
                                        "framerate=30/1"));
    TWebcamWindow webcam;
    TF_Pelmora& window = *webcam.Window;
    QVERIFY(QTest::qWaitFor([&] { return window.PicturesShown() > 0; }, 5000));
    window.SetOptions({.Burst = true});
    int shotsSeen = 0;
    bool digitBetween = false;
    connect(&window.Core(), &TBoothCore::ShotTaken, &window, [&] { ++shotsSeen; });
    connect(&window.Core(), &TBoothCore::CountdownChanged, &window, [&](int Remaining) {
      if (Remaining == 1 && shotsSeen >= 1 && shotsSeen < BurstCountDefault) digitBetween = true;
    });

    window.B_TakePictureClick();
    QVERIFY(QTest::qWaitFor([&] { return !Strips().isEmpty(); }, 15000));
    QTRY_VERIFY(!window.SavingPhotos());
    QVERIFY2(webcam.Reporter->Reports.isEmpty(), qPrintable(webcam.Reporter->Reports.join('\n')));
    QVERIFY(digitBetween);

    const QStringList photos = Photos();
    QCOMPARE(photos.size(), BurstCountDefault);
    QCOMPARE(Strips(), QStringList{PhotoStripFileName(photos[0])});
    QCOMPARE(AllFiles().size(), BurstCountDefault + 1);
    for (int i = 1; i < photos.size(); ++i)
      QVERIFY2(Apart(photos[i - 1], photos[i]) >= 900, qPrintable(photos.join(' ')));

    QImageReader reader(QDir(PhotoFolder()).filePath(Strips()[0]));
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage strip = reader.read();
    QCOMPARE(strip.size(), QSize(PhotoStripWidth, PhotoStripHeight(BurstCountDefault)));
    QList<QImage> pictures;
    for (const QString& photo : photos)
      pictures.append(QImage(QDir(PhotoFolder()).filePath(photo)));
    const QList<double> differences = PartDifferences(strip, pictures);
    for (double difference : differences)
      QVERIFY2(difference < 6.0, qPrintable(QString::number(difference)));
    // The border around the parts.
    QVERIFY(QColor(strip.pixel(3, 3)).lightness() < 40);

    // The status bar names the strip; the slide shows it, and a click opens it.
    QCOMPARE(window.findChild<QStatusBar*>("StatusBar1")->currentMessage(),
             Strips()[0] + QStringLiteral(" ファイル（連写のストリップ）を保存しました"));
    auto* thumbnail = window.findChild<TImage*>("img_prev");
    QCOMPARE(thumbnail->Picture().size(),
             QSize(PhotoStripWidth, PhotoStripHeight(BurstCountDefault)));
    QVERIFY(!thumbnail->isHidden());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "OpenUrl");
    OpenedUrl.clear();
    QTest::mouseClick(thumbnail, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(OpenedUrl, QUrl::fromLocalFile(QDir(PhotoFolder()).filePath(Strips()[0])).toString());
  }

  // Each part of the strip is the photo of its turn, from the top down: the camera shows
  // another colour after each shot.
  void StripHoldsThePhotosInTheirOrder() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::red, 320, 240));
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta};
    int shots = 0;
    connect(&window.Core(), &TBoothCore::ShotTaken, &window, [&] {
      ++shots;
      fixture.Machine.Cameras[0]->DeliverFrame(Plain(colours[shots], 320, 240));
      window.TimerGrabTimer();
    });
    // In full screen, where the strip becomes the view's thumbnail too.
    window.SetOptions({.FullScreen = true, .Burst = true});
    window.B_TakePictureClick();
    // A press during the burst takes nothing more.
    window.B_TakePictureClick();
    QVERIFY(QTest::qWaitFor([&] { return !Strips().isEmpty(); }, 15000));
    QTRY_VERIFY(!window.SavingPhotos());
    QCOMPARE(shots, BurstCountDefault);
    QVERIFY2(fixture.Reporter->Reports.isEmpty(), qPrintable(fixture.Reporter->Reports.join('\n')));
    QVERIFY(window.FullScreenView());
    const QImage thumbnail = window.FullScreenView()->Thumbnail();
    QVERIFY2(thumbnail.height() > 2 * thumbnail.width(),
             qPrintable(QStringLiteral("%1 x %2").arg(thumbnail.width()).arg(thumbnail.height())));
    QVERIFY(thumbnail.height() <= window.FullScreenView()->height() / 2);
    window.SetOptions({});
    const QStringList photos = Photos();
    QCOMPARE(photos.size(), BurstCountDefault);
    const QImage strip(QDir(PhotoFolder()).filePath(Strips()[0]));
    for (int i = 0; i < BurstCountDefault; ++i) {
      const QImage photo(QDir(PhotoFolder()).filePath(photos[i]));
      QVERIFY2(MeanAbsoluteDifference(photo, Plain(colours[i], 320, 240)) < 4.0,
               qPrintable(photos[i]));
      const QRect place = PhotoStripCell(i, BurstCountDefault);
      QVERIFY2(MeanAbsoluteDifference(strip.copy(place),
                                      Plain(colours[i], place.width(), place.height())) < 4.0,
               qPrintable(QString::number(i)));
    }
  }

  // With the burst off the shutter takes one photo, as it always did: no second shot follows,
  // and no strip.
  void WithoutBurstOnePhoto() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::red));
    QVERIFY(!window.Options().Burst);
    window.B_TakePictureClick();
    QTRY_VERIFY(!window.SavingPhotos());
    // Nothing is to come: a burst's second shot would have been taken a second after the first.
    QTest::qWait(1500);
    QTRY_VERIFY(!window.SavingPhotos());
    QCOMPARE(Photos().size(), 1);
    QVERIFY(Strips().isEmpty());
    QCOMPARE(window.CountdownRemaining(), 0);
  }

  // Ended before its fourth shot, by Esc between the shots or by a camera that fails: the photos
  // taken stay, no more are taken, no strip is made, and the status bar says why.
  void BurstEndedEarlyMakesNoStrip_data() {
    QTest::addColumn<QString>("How");
    QTest::addColumn<QString>("Why");
    QTest::addColumn<QString>("Said");
    QTest::newRow("Esc") << "esc"
                         << ""
                         << "連写を取り消しました。撮った 1 枚の写真は残します。";
    QTest::newRow("camera stalls") << "stall"
                                   << "Cam stalled"
                                   << "連写が途中で止まりました（Cam stalled）";
    QTest::newRow("camera breaks down") << "break"
                                        << "Cam gone"
                                        << "連写が途中で止まりました（Cam gone）";
    // A camera's reason is a sentence: its full stop goes, the bracket closing the reason.
    QTest::newRow("camera unplugged")
        << "break"
        << "カメラ「Cam」が取り外されました。"
        << "連写が途中で止まりました（カメラ「Cam」が取り外されました）。撮った 1 枚";
  }

  void BurstEndedEarlyMakesNoStrip() {
    QFETCH(QString, How);
    QFETCH(QString, Why);
    QFETCH(QString, Said);
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::red));
    window.SetOptions({.Burst = true});
    QVERIFY(Active(window));
    window.B_TakePictureClick();
    // The countdown's digit between the first shot and the second.
    QCOMPARE(window.CountdownRemaining(), 1);
    QTRY_COMPARE(Photos().size(), 1);
    QTRY_VERIFY(!window.SavingPhotos());
    if (How == "esc")
      QTest::keyClick(&window, Qt::Key_Escape);
    else if (How == "stall")
      fixture.Machine.Cameras[0]->Trouble(Why);
    else
      fixture.Machine.Cameras[0]->BreakDown(Why);
    QTRY_COMPARE(window.CountdownRemaining(), 0);
    QVERIFY2(Status(fixture).startsWith(Said), qPrintable(Status(fixture)));
    QVERIFY2(Status(fixture).endsWith(QStringLiteral("ストリップは作りません")),
             qPrintable(Status(fixture)));
    // Back after a moment, the camera brings no late shot of the burst: nothing is to come, so
    // the test waits longer than the pause between two shots.
    if (How == "stall") fixture.Machine.Cameras[0]->Trouble(QString());
    QTest::qWait(1500);
    QTRY_VERIFY(!window.SavingPhotos());
    QCOMPARE(Photos().size(), 1);
    QVERIFY(Strips().isEmpty());
    // The shutter starts a new burst afterwards.
    if (How != "break") {
      window.B_TakePictureClick();
      QCOMPARE(window.CountdownRemaining(), 1);
      QTRY_COMPARE(Photos().size(), 2);
    }
  }

  // The camera goes before the first photo of a burst saved: the answer of its save comes after
  // the burst ended, and the status bar says why it ended after naming the photo.
  void EndSaidAfterThePhotosSaves() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::red, 1600, 1200));
    window.SetOptions({.Burst = true});
    window.B_TakePictureClick();
    fixture.Machine.Cameras[0]->Trouble(QStringLiteral("Cam stalled"));
    QTRY_VERIFY(!window.SavingPhotos());
    QCOMPARE(Photos().size(), 1);
    QVERIFY2(Status(fixture).startsWith(QStringLiteral("連写が途中で止まりました（Cam stalled）")),
             qPrintable(Status(fixture)));
  }

  // Reachable from the preview's menu, by Ctrl+B (said in the status bar, and in full screen
  // over the view), and remembered for the next start.
  void TheOptionsMenuEntryKeyAndMemory() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::red));
    const QString file = QDir::home().filePath(QStringLiteral("burst.conf"));
    window.RememberChoicesIn(file);
    auto* action = window.findChild<QAction*>("ActionBurst");
    QVERIFY(action && action->isCheckable() && !action->isChecked());
    QVERIFY(window.PreviewMenu()->actions().contains(action));
    QCOMPARE(action->text(), QStringLiteral("連写"));
    action->trigger();
    QVERIFY(window.Options().Burst);
    QVERIFY(action->isChecked());
    QVERIFY(TChoiceFile(file).Choices().Options.Burst);

    QVERIFY(Active(window));
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(!window.Options().Burst);
    QVERIFY(!action->isChecked());
    QCOMPARE(Status(fixture), QStringLiteral("連写: オフ"));
    QVERIFY(!TChoiceFile(file).Choices().Options.Burst);

    window.SetOptions({.FullScreen = true});
    TFullScreenView* view = window.FullScreenView();
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(window.Options().Burst);
    QCOMPARE(view->Note(), QStringLiteral("連写: オン"));
    window.SetOptions({});
  }

  // The burst's count and delay are chosen in the preview's menu, marked there and remembered;
  // the next burst takes that many photos, and its strip has a cell for each.
  void CountAndDelayFromTheMenu() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::red, 320, 240));
    const QString file = QDir::home().filePath(QStringLiteral("burst-count.conf"));
    QFile::remove(file);
    window.RememberChoicesIn(file);
    auto* counts = window.findChild<QMenu*>("BurstCountMenu");
    auto* delays = window.findChild<QMenu*>("BurstDelayMenu");
    QVERIFY(counts && delays);
    QVERIFY(window.PreviewMenu()->actions().contains(counts->menuAction()));
    QVERIFY(window.findChild<QAction*>("ActionBurstCount4")->isChecked());
    QVERIFY(window.findChild<QAction*>("ActionBurstDelay1000")->isChecked());
    auto* two = window.findChild<QAction*>("ActionBurstCount2");
    auto* halfSecond = window.findChild<QAction*>("ActionBurstDelay500");
    QVERIFY(counts->actions().contains(two) && delays->actions().contains(halfSecond));
    two->trigger();
    halfSecond->trigger();
    QVERIFY(two->isChecked() && halfSecond->isChecked());
    QVERIFY(!window.findChild<QAction*>("ActionBurstCount4")->isChecked());
    const TBoothOptions kept = TChoiceFile(file).Choices().Options;
    QCOMPARE(kept.BurstCount, 2);
    QCOMPARE(kept.BurstDelayMilliseconds, 500);

    window.findChild<QAction*>("ActionBurst")->trigger();
    window.B_TakePictureClick();
    QVERIFY(QTest::qWaitFor([&] { return !Strips().isEmpty(); }, 15000));
    QTRY_VERIFY(!window.SavingPhotos());
    const QStringList photos = Photos();
    QCOMPARE(photos.size(), 2);
    QVERIFY2(Apart(photos[0], photos[1]) >= 400, qPrintable(photos.join(' ')));
    const QImage strip(QDir(PhotoFolder()).filePath(Strips()[0]));
    QCOMPARE(strip.size(), QSize(PhotoStripWidth, PhotoStripHeight(2)));
    window.SetOptions({});
  }

  // The recent photos: right after start the folder's newest photos (by the time they were
  // written, newest first, strips too, other files left out) fill the strip from its top; a
  // click opens the one clicked; after a shot they are listed again below the slide's end, the
  // new photo being the slide's; a taller window has room for more.
  void RecentPhotosShowTheNewestAndOpen() {
    QVERIFY(QDir().mkpath(PhotoFolder()));
    const QList<std::pair<const char*, QColor>> existing = {
        {"20240101120000000.jpg", Qt::red},         {"20250101120000000.jpg", Qt::green},
        {"20250101120000000-strip.jpg", Qt::white}, {"20230101120000000.jpg", Qt::blue},
        {"20220101120000000.jpg", Qt::yellow},      {"holiday.jpg", Qt::black},
    };
    for (const auto& [name, colour] : existing) {
      const QString path = QDir(PhotoFolder()).filePath(name);
      QVERIFY(Plain(colour, 400, 300).save(path, "JPG"));
      WrittenAtItsMoment(path);
    }
    const QStringList newest = {"20250101120000000-strip.jpg", "20250101120000000.jpg",
                                "20240101120000000.jpg", "20230101120000000.jpg",
                                "20220101120000000.jpg"};
    const auto paths = [](const QStringList& Names) {
      QStringList list;
      for (const QString& name : Names) list.append(QDir(PhotoFolder()).filePath(name));
      return list;
    };

    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::cyan));
    QVERIFY(Active(window));
    auto* strip = fixture.Control<QWidget>("Panel6");
    const int roomAtStart = strip->height() / 120;
    const int room = (strip->height() - 120) / 120;
    QVERIFY2(room >= 2 && roomAtStart < newest.size(), qPrintable(QString::number(room)));
    QCOMPARE(window.RecentPhotos(), paths(newest.mid(0, roomAtStart)));
    for (int i = 0; i < roomAtStart; ++i) {
      auto* image = fixture.Control<TImage>(qPrintable(QStringLiteral("img_recent%1").arg(i)));
      QVERIFY(image && image->isVisible());
      QCOMPARE(image->parentWidget(), strip);
      QCOMPARE(image->geometry(), QRect(0, 120 * i, 120, 120));
      QVERIFY(std::max(image->Picture().width(), image->Picture().height()) <= 120);
    }
    // The green photo's thumbnail is green, once it has been read off the window's thread.
    QTRY_VERIFY(!fixture.Control<TImage>("img_recent1")->Picture().isNull());
    const QImage second = fixture.Control<TImage>("img_recent1")->Picture();
    QVERIFY(qGreen(second.pixel(5, 5)) > 200 && qRed(second.pixel(5, 5)) < 60);

    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "OpenUrl");
    OpenedUrl.clear();
    QTest::mouseClick(fixture.Control<TImage>("img_recent1"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(OpenedUrl, QUrl::fromLocalFile(paths(newest)[1]).toString());

    window.B_TakePictureClick();
    QTRY_VERIFY(!window.SavingPhotos());
    QTRY_COMPARE(window.RecentPhotos(), paths(newest.mid(0, room)));
    QVERIFY(!window.RecentPhotos().contains(window.Core().LastPhoto()));
    QCOMPARE(fixture.Control<TImage>("img_recent0")->geometry(), QRect(0, 120, 120, 120));

    window.resize(window.width(), window.height() + 240);
    QTRY_COMPARE(window.RecentPhotos().size(), std::min<qsizetype>(room + 2, newest.size()));
    QCOMPARE(window.RecentPhotos(), paths(newest.mid(0, window.RecentPhotos().size())));
    // The sliding thumbnail passes over them.
    QVERIFY(fixture.Control<QWidget>("img_prev")->isVisible());
    const QObjectList stacked = strip->children();
    for (int i = 0; i < window.RecentPhotos().size(); ++i)
      QVERIFY(stacked.indexOf(fixture.Control<QObject>("img_prev")) >
              stacked.indexOf(
                  fixture.Control<QObject>(qPrintable(QStringLiteral("img_recent%1").arg(i)))));
  }

  // Files named like photos that have no picture to show (a header claiming 16384 x 12288 pixels,
  // a huge PNG, a photo cut short, an empty file, no picture at all) take their places in the
  // list with a mark, and the tooltip says why, in the user's language; the good photo beside
  // them shows.
  void RecentPhotosWithoutAPictureShowAMarkAndWhy() {
    QVERIFY(QDir().mkpath(PhotoFolder()));
    const QByteArray photo = HostilePictures::Encode(HostilePictures::Noise(640, 480), "jpeg");
    const QList<std::pair<QString, QByteArray>> files = {
        {"20260101120000005.jpg", HostilePictures::ProgressiveJpegClaiming(16384, 12288)},
        {"20260101120000004.jpg", HostilePictures::PngClaiming(16384, 12288)},
        {"20260101120000003.jpg", photo.left(photo.size() / 4)},
        {"20260101120000002.jpg", QByteArray()},
        {"20260101120000001.jpg", QByteArray("no picture")},
        {"20260101120000000.jpg", photo},
    };
    for (const auto& [name, bytes] : files) {
      QFile file(QDir(PhotoFolder()).filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
      file.close();
      WrittenAtItsMoment(file.fileName());
    }
    const QStringList why = {QStringLiteral("16384 x 12288 ピクセルで"),
                             QStringLiteral("16384 x 12288 ピクセルで"),
                             QStringLiteral("途中で切れています"), QStringLiteral("空のファイル"),
                             QStringLiteral("写真として読み込めません")};
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::cyan));
    QVERIFY(Active(window));
    window.resize(window.width(), window.height() + 240);
    QTRY_COMPARE(window.RecentPhotos().size(), files.size());
    const auto image = [&](int Index) {
      return fixture.Control<TImage>(qPrintable(QStringLiteral("img_recent%1").arg(Index)));
    };
    QTRY_VERIFY(!image(5)->Picture().isNull());
    QCOMPARE(image(5)->toolTip(), files[5].first);
    for (int i = 0; i < why.size(); ++i) {
      QTRY_VERIFY2(image(i)->toolTip().contains(why[i]), qPrintable(image(i)->toolTip()));
      QVERIFY(image(i)->toolTip().startsWith(files[i].first + '\n'));
      QVERIFY(!image(i)->isHidden());
      // The mark: a grey square with a sign in its middle.
      const QImage mark = image(i)->Picture();
      QCOMPARE(mark.size(), QSize(120, 120));
      QCOMPARE(mark.pixelColor(2, 2), QColor(0xd8, 0xd8, 0xd8));
      QVERIFY(mark.pixelColor(60, 60) != QColor(0xd8, 0xd8, 0xd8));
    }
  }

  // Started on an empty folder, the list is empty; a first photo is the slide's, not listed.
  void RecentPhotosOfAnEmptyFolder() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Plain(Qt::cyan));
    QVERIFY(window.RecentPhotos().isEmpty());
    window.B_TakePictureClick();
    QTRY_VERIFY(!window.SavingPhotos());
    QVERIFY(window.RecentPhotos().isEmpty());
    window.B_TakePictureClick();
    QTRY_VERIFY(!window.SavingPhotos());
    QCOMPARE(window.RecentPhotos().size(), 1);
    QCOMPARE(Photos().size(), 2);
    QCOMPARE(window.RecentPhotos()[0], QDir(PhotoFolder()).filePath(Photos()[0]));
  }
};

PELMORA_TEST_MAIN(TBurstTest)
#include "burst_test.moc"
