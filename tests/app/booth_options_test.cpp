// The booth's options on the real window: the preview's menu and keys, the mirror, the countdown,
// full screen, the live preview and the small comforts (the thumbnail opens the last photo, the
// zoom's percent, the stamp keys).
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QUrl>

#include <algorithm>

#include "booth/choices.h"
#include "booth/countdown.h"
#include "capture/machine_devices.h"
#include "countdown_digits.h"
#include "full_screen.h"
#include "picture_difference.h"
#include "test_main.h"
#include "virtual_camera.h"
#include "widgets/image.h"
#include "window_fixture.h"

namespace {

QString PhotoFolder() { return QDir::home().filePath(QStringLiteral("Pictures/Pelmora")); }
QStringList PhotoFiles() { return QDir(PhotoFolder()).entryList(QDir::Files); }

// Left half red, right half blue: mirrored, blue comes first.
QImage RedThenBlue(int Width, int Height) {
  QImage picture(Width, Height, QImage::Format_BGR888);
  picture.fill(Qt::blue);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width / 2; ++x) picture.setPixelColor(x, y, Qt::red);
  return picture;
}

QImage Portrait() {
  return QImage(QStringLiteral(PELMORA_DATA_DIR "/grace_hopper_512x512.jpg"))
      .convertToFormat(QImage::Format_BGR888);
}

// The portrait moved Dx pixels to the right on a grey ground of the same size.
QImage PortraitMoved(int Dx) {
  const QImage portrait = Portrait();
  QImage moved(portrait.size(), QImage::Format_BGR888);
  moved.fill(QColor(128, 128, 128));
  for (int y = 0; y < portrait.height(); ++y)
    for (int x = std::max(0, Dx); x < portrait.width(); ++x)
      moved.setPixel(x, y, portrait.pixel(x - Dx, y));
  return moved;
}

// The box around the pixels of Shown that differ from Plain: where stamps were drawn.
QRect ChangedArea(const QImage& Shown, const QImage& Plain) {
  QRect area;
  if (Shown.size() != Plain.size()) return area;
  for (int y = 0; y < Plain.height(); y += 2)
    for (int x = 0; x < Plain.width(); x += 2)
      if (Shown.pixel(x, y) != Plain.pixel(x, y)) area |= QRect(x, y, 1, 1);
  return area;
}

QStringList ActionTexts(const QMenu* Menu) {
  QStringList texts;
  for (const QAction* action : Menu->actions())
    if (!action->isSeparator()) texts.append(action->text());
  return texts;
}

}  // namespace

class TBoothOptionsTest : public QObject {
  Q_OBJECT

 private:
  // Shows the window and waits until it is active, so that its keys work.
  static bool Active(TF_Pelmora& Window) {
    Window.show();
    Window.activateWindow();
    return QTest::qWaitForWindowActive(&Window);
  }
  static const QImage& Shown(TWindowFixture& Fixture) {
    return Fixture.Control<TImage>("ImgVideo")->Picture();
  }

  QString OpenedUrl;

 public slots:
  void OpenUrl(const QUrl& Url) { OpenedUrl = Url.toString(); }

 private slots:
  void initTestCase() { VirtualCameras::Register(); }
  void cleanup() { VirtualCameras::UnplugAll(); }

  // On a real stream (a virtual webcam at 30 frames a second), the live preview shows the frames
  // as they come: 30 pictures take about a second, where the usual ticks show three a second.
  void LivePreviewShowsTheCamerasFrames() {
    VirtualCameras::Plug(QStringLiteral("Virtual Cam"),
                         QStringLiteral("video/x-raw, format=YUY2, width=320, height=240, "
                                        "framerate=30/1"));
    auto reporter = std::make_shared<TRecordingReporter>();
    TF_Pelmora window({std::make_shared<TMachineDevices>(QStringList{}), reporter,
                       QStringLiteral(PELMORA_SHARE_DIR), UserStampFolder()});
    window.Timer_FirstTimer();
    QVERIFY(QTest::qWaitFor([&] { return window.PicturesShown() > 0; }, 5000));
    window.SetOptions({.Live = true});
    const int64_t before = window.PicturesShown();
    // Three a second would take ten seconds for these.
    QVERIFY(QTest::qWaitFor([&] { return window.PicturesShown() >= before + 30; }, 5000));
    QVERIFY2(reporter->Reports.isEmpty(), qPrintable(reporter->Reports.join('\n')));
  }

  void init() {
    QDir pictures(QDir::home().filePath(QStringLiteral("Pictures")));
    QVERIFY(pictures.removeRecursively());
  }

  // A right click on the preview, or on the box around it, opens the menu of the options, all
  // off at first but the flash; choosing one there changes the option and its mark.
  void RightClickOpensTheOptionsMenu() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(RedThenBlue(64, 48));
    QVERIFY(Active(window));
    QMenu* menu = window.PreviewMenu();
    QVERIFY(!menu->isVisible());
    for (QWidget* target : {fixture.Control<QWidget>("ImgVideo"),
                            fixture.Control<QScrollArea>("ScrollBox1")->viewport()}) {
      QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                              target->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(target, &click);
      QVERIFY2(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000),
               qPrintable(target->objectName()));
      menu->hide();
    }
    QCOMPARE(
        ActionTexts(menu),
        (QStringList{"なめらか表示", "鏡像表示", "効果", "カウントダウン", "連写", "連写の枚数",
                     "連写の間隔", "ストリップの文字...", "フラッシュ", "全画面表示", "全体表示",
                     "丁寧な顔探し", "録画", "音声なし", "言語", "ヘルプ"}));
    for (const QAction* action : menu->actions())
      QCOMPARE(action->isChecked(), action->objectName() == QStringLiteral("ActionFlash"));
    QVERIFY(window.findChild<QAction*>("ActionCountdown0")->isChecked());
    QCOMPARE(window.Options(), TBoothOptions{});

    window.findChild<QAction*>("ActionMirror")->trigger();
    QVERIFY(window.Options().Mirror);
    window.findChild<QAction*>("ActionCountdown5")->trigger();
    QCOMPARE(window.Options().CountdownSeconds, 5);
    QVERIFY(!window.findChild<QAction*>("ActionCountdown0")->isChecked());
    // Set from outside (the command line), the marks follow.
    window.SetOptions({});
    QVERIFY(!window.findChild<QAction*>("ActionMirror")->isChecked());
    QVERIFY(window.findChild<QAction*>("ActionCountdown0")->isChecked());
  }

  // The effects' submenu previews each effect on the camera's picture when it opens (red and
  // blue in none, cyan and yellow in negative), and the effect chosen there is shown and marked.
  void EffectsArePreviewedAndChosenInTheMenu() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(RedThenBlue(64, 48));
    auto* effects = window.findChild<QMenu*>("EffectMenu");
    QVERIFY(effects);
    effects->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitFor([&] { return effects->isVisible(); }, 2000));
    effects->hide();
    const auto preview = [&](const char* Action) {
      return window.findChild<QAction*>(Action)->icon().pixmap(QSize(64, 48)).toImage();
    };
    const struct {
      const char* Action;
      QColor Left;
      QColor Right;
    } previews[] = {{"ActionEffectNone", Qt::red, Qt::blue},
                    {"ActionEffectNegative", Qt::cyan, Qt::yellow},
                    {"ActionEffectMono", QColor(77, 77, 77), QColor(29, 29, 29)}};
    for (const auto& one : previews) {
      const QImage icon = preview(one.Action);
      QVERIFY2(icon.size() == QSize(64, 48), one.Action);
      QVERIFY2(icon.pixelColor(8, 24) == one.Left, one.Action);
      QVERIFY2(icon.pixelColor(56, 24) == one.Right, one.Action);
    }
    QVERIFY(window.findChild<QAction*>("ActionEffectNone")->isChecked());

    window.findChild<QAction*>("ActionEffectNegative")->trigger();
    QCOMPARE(window.Options().Effect, TPictureEffect::Negative);
    window.TimerGrabTimer();
    QCOMPARE(Shown(fixture).pixelColor(0, 0), QColor(Qt::cyan));
    QVERIFY(window.findChild<QAction*>("ActionEffectNegative")->isChecked());
    QVERIFY(!window.findChild<QAction*>("ActionEffectNone")->isChecked());
  }

  // Every option has its key, and Shift+F10 opens the menu.
  void EveryOptionHasAKey() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(RedThenBlue(64, 48));
    QVERIFY(Active(window));
    struct TStep {
      QKeyCombination Key;
      TBoothOptions After;
      // What the status bar says of the change, since the menu is not there to show it.
      const char* Note;
    };
    const TStep steps[] = {
        {Qt::CTRL | Qt::Key_M, {.Mirror = true}, "鏡像表示: オン"},
        {Qt::CTRL | Qt::Key_L, {.Live = true, .Mirror = true}, "なめらか表示: オン"},
        {Qt::CTRL | Qt::Key_L, {.Mirror = true}, "なめらか表示: オフ"},
        {Qt::CTRL | Qt::Key_K, {.Mirror = true, .CountdownSeconds = 3}, "カウントダウン: 3 秒"},
        {Qt::CTRL | Qt::Key_K, {.Mirror = true, .CountdownSeconds = 5}, "カウントダウン: 5 秒"},
        {Qt::CTRL | Qt::Key_K, {.Mirror = true, .CountdownSeconds = 10}, "カウントダウン: 10 秒"},
        {Qt::CTRL | Qt::Key_K, {.Mirror = true}, "カウントダウン: なし"},
        {Qt::CTRL | Qt::Key_D, {.Mirror = true, .Careful = true}, "丁寧な顔探し: オン"},
        {Qt::CTRL | Qt::Key_D, {.Mirror = true}, "丁寧な顔探し: オフ"},
        {Qt::CTRL | Qt::Key_F, {.Mirror = true, .FitToWindow = true}, "全体表示: オン"},
        {Qt::CTRL | Qt::Key_F, {.Mirror = true}, "全体表示: オフ"},
        {Qt::CTRL | Qt::Key_M, {}, "鏡像表示: オフ"},
    };
    for (const TStep& step : steps) {
      QTest::keyClick(&window, step.Key.key(), step.Key.keyboardModifiers());
      QCOMPARE(window.Options(), step.After);
      QCOMPARE(fixture.Control<QStatusBar>("StatusBar1")->currentMessage(),
               QString::fromUtf8(step.Note));
    }
    QTest::keyClick(&window, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(QTest::qWaitFor([&] { return window.PreviewMenu()->isVisible(); }, 2000));
    window.PreviewMenu()->hide();
  }

  // The frame is mirrored before everything else: the preview shows it mirrored, and the shutter
  // saves it so, in the live preview too.
  void MirrorShowsAndSavesTheMirroredFrame() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(RedThenBlue(64, 48));
    QCOMPARE(Shown(fixture).pixelColor(0, 0), QColor(Qt::red));
    window.SetOptions({.Mirror = true});
    window.TimerGrabTimer();
    QCOMPARE(Shown(fixture).pixelColor(0, 0), QColor(Qt::blue));
    QCOMPARE(Shown(fixture).pixelColor(63, 0), QColor(Qt::red));
    window.B_TakePictureClick();
    QTRY_COMPARE(PhotoFiles().size(), 1);
    const QImage photo(QDir(PhotoFolder()).filePath(PhotoFiles()[0]));
    QVERIFY(qBlue(photo.pixel(2, 2)) > 200 && qRed(photo.pixel(2, 2)) < 60);

    window.SetOptions({.Live = true});
    QVERIFY(
        QTest::qWaitFor([&] { return Shown(fixture).pixelColor(0, 0) == QColor(Qt::red); }, 2000));
    window.SetOptions({.Live = true, .Mirror = true});
    QVERIFY(
        QTest::qWaitFor([&] { return Shown(fixture).pixelColor(0, 0) == QColor(Qt::blue); }, 2000));
  }

  // The shutter starts the countdown; its digits show over the preview, and at zero the shot is
  // taken. Space and Alt+T start it as the shutter does; Esc cancels it with no shot.
  void CountdownShootsAtZeroAndEscCancels() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(RedThenBlue(64, 48));
    window.SetOptions({.CountdownSeconds = 3});
    QVERIFY(Active(window));
    auto* digits = window.findChild<TCountdownDigits*>("CountdownDigits");
    QVERIFY(digits && !digits->isVisible());

    QElapsedTimer clock;
    clock.start();
    fixture.Control<QPushButton>("B_TakePicture")->click();
    QCOMPARE(window.CountdownRemaining(), 3);
    QVERIFY(digits->isVisible());
    QVERIFY(PhotoFiles().isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return window.CountdownRemaining() == 2; }, 2000));
    QVERIFY(QTest::qWaitFor([&] { return !PhotoFiles().isEmpty(); }, 5000));
    QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!digits->isVisible());
    QTRY_COMPARE(PhotoFiles().size(), 1);

    // Alt+T, then Esc: nothing is taken. Space starts it again; had the cancelled countdown gone
    // on, its shot would come first, so exactly one more photo shows it was cancelled. The
    // shutter works again once the thumbnail's slide has ended.
    QTRY_VERIFY(fixture.Control<QPushButton>("B_TakePicture")->isEnabled());
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    // The button's access key clicks it a moment later.
    QVERIFY(QTest::qWaitFor([&] { return window.CountdownRemaining() == 3; }, 2000));
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(window.CountdownRemaining(), 0);
    QVERIFY(!digits->isVisible());
    fixture.Control<QPushButton>("B_TakePicture")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(window.CountdownRemaining(), 3);
    QVERIFY(QTest::qWaitFor([&] { return PhotoFiles().size() == 2; }, 5000));
    QTRY_COMPARE(PhotoFiles().size(), 2);
  }

  // Full screen: the preview fills the screen with its aspect kept; Space shoots with a flash and
  // the photo's thumbnail; the countdown counts there too; Esc or F11 leaves.
  void FullScreenShowsShootsAndLeaves() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(RedThenBlue(64, 48));
    QVERIFY(Active(window));
    QTest::keyClick(&window, Qt::Key_F11);
    QPointer<TFullScreenView> view = window.FullScreenView();
    QVERIFY(view);
    QVERIFY(window.Options().FullScreen);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QVERIFY(view->isFullScreen());
    const QRect screen = view->screen()->geometry();
    QVERIFY(QTest::qWaitFor([&] { return view->size() == screen.size(); }, 2000));
    const QRect area = view->PictureArea();
    QVERIFY(area.width() == screen.width() || area.height() == screen.height());
    QVERIFY(std::abs(area.width() * 48 - area.height() * 64) <= 64);
    QCOMPARE(view->Picture(), Shown(fixture));
    window.TimerGrabTimer();
    QCOMPARE(view->Picture(), Shown(fixture));

    QVERIFY(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view, Qt::Key_Space);
    // The flash and the thumbnail show the shot at once; the photo is saved beside them.
    QVERIFY(view->Flashing());
    QVERIFY(!view->Thumbnail().isNull());
    // How to shoot and leave is said at first.
    QVERIFY(view->Note().contains(QStringLiteral("Esc")));
    QTRY_COMPARE(PhotoFiles().size(), 1);
    QVERIFY(QTest::qWaitFor([&] { return !view->Flashing(); }, 2000));

    // With the countdown, a click counts down there first.
    window.SetOptions({.CountdownSeconds = 3, .FullScreen = true});
    // Once the thumbnail's slide has ended, as the shutter button does.
    QTRY_VERIFY(fixture.Control<QPushButton>("B_TakePicture")->isEnabled());
    QTest::mouseClick(view, Qt::LeftButton);
    QCOMPARE(window.CountdownRemaining(), 3);
    // The first Esc cancels the countdown, the second leaves full screen.
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(window.CountdownRemaining(), 0);
    QVERIFY(window.FullScreenView());
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!window.FullScreenView());
    QVERIFY(!window.Options().FullScreen);
    QVERIFY(QTest::qWaitFor([&] { return view.isNull(); }, 2000));
    // Back in the window the shutter has the focus, whatever had it before, so that Space
    // takes the next photo rather than opening the folder.
    QCOMPARE(window.focusWidget(), fixture.Control<QWidget>("B_TakePicture"));

    // F11 leaves as well, and so does closing the view.
    QVERIFY(Active(window));
    QTest::keyClick(&window, Qt::Key_F11);
    QVERIFY(window.FullScreenView());
    QTest::keyClick(window.FullScreenView(), Qt::Key_F11);
    QVERIFY(!window.FullScreenView());
    window.SetOptions({.FullScreen = true});
    QVERIFY(window.FullScreenView()->close());
    QVERIFY(!window.Options().FullScreen);
    QVERIFY(!window.FullScreenView());
  }

  // A camera in trouble (stalled, or sending only damaged frames) leaves the picture dimmed, in
  // the live preview as in full screen: the newest frame the camera still holds is not drawn
  // over it, and the shutter has nothing to save; the full-screen view says why.
  void TroubleStaysDimmedLiveAndInFullScreen() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(RedThenBlue(64, 48));
    window.SetOptions({.Live = true, .FullScreen = true});
    const QImage live = Shown(fixture);
    fixture.Machine.Cameras[0]->Trouble(QStringLiteral("Cam stalled"));
    QTRY_COMPARE(window.CameraProblem(), QStringLiteral("Cam stalled"));
    const QImage dimmed = Shown(fixture);
    QVERIFY(qGray(dimmed.pixel(0, 0)) < qGray(live.pixel(0, 0)));
    QCOMPARE(window.FullScreenView()->Picture(), dimmed);

    const int64_t shown = window.PicturesShown();
    // The arrival of a frame is what the live preview acts on.
    fixture.Machine.Cameras[0]->DeliverFrame(RedThenBlue(64, 48).mirrored(true, false));
    QCoreApplication::processEvents();
    QCOMPARE(window.PicturesShown(), shown);
    QCOMPARE(Shown(fixture), dimmed);
    QCOMPARE(window.FullScreenView()->Picture(), dimmed);
    window.B_TakePictureClick();
    QVERIFY(PhotoFiles().isEmpty());
    // The status bar is hidden under the full-screen view: the view says why, over the picture
    // and in its note after the refused shot; the line goes when the camera is back.
    QCOMPARE(window.FullScreenView()->Trouble(), QStringLiteral("Cam stalled"));
    QVERIFY2(window.FullScreenView()->Note().contains(QStringLiteral("Cam stalled")),
             qPrintable(window.FullScreenView()->Note()));
    fixture.Machine.Cameras[0]->Trouble(QString());
    QTRY_VERIFY(window.FullScreenView()->Trouble().isEmpty());
  }

  // Live: the stamp is drawn at the face the search finds, on every frame; when the face moves,
  // the stamp glides after it to where the usual tick would put it; the shutter saves the
  // picture shown, stamp and all.
  void LivePreviewFollowsTheFace() {
    TWindowFixture fixture;
    const QImage plain = Portrait();
    const QImage moved = PortraitMoved(40);
    TF_Pelmora& window = fixture.StartShowing(moved);
    const QRect movedStamp = ChangedArea(Shown(fixture), moved);
    fixture.Machine.Cameras[0]->DeliverFrame(plain);
    window.TimerGrabTimer();
    const QRect still = ChangedArea(Shown(fixture), plain);
    // The usual tick found the face and stamped it, in both places.
    QVERIFY(!still.isEmpty());
    QVERIFY(movedStamp.left() >= still.left() + 30);

    fixture.Machine.Cameras[0]->DeliverFrame(plain.copy());
    const int64_t shownBefore = window.PicturesShown();
    window.SetOptions({.Live = true});
    QVERIFY(QTest::qWaitFor(
        [&] {
          return window.PicturesShown() > shownBefore &&
                 ChangedArea(Shown(fixture), plain) == still;
        },
        3000));

    fixture.Machine.Cameras[0]->DeliverFrame(moved);
    QList<int> lefts;
    QVERIFY(QTest::qWaitFor(
        [&] {
          const QRect now = ChangedArea(Shown(fixture), moved);
          if (lefts.isEmpty() || lefts.last() != now.left()) {
            lefts.append(now.left());
          }
          return now == movedStamp;
        },
        3000));
    // Not a jump: it passed places between.
    QVERIFY2(std::any_of(lefts.begin(), lefts.end(),
                         [&](int Left) { return still.left() < Left && Left < movedStamp.left(); }),
             qPrintable(QString::number(lefts.size())));

    const QImage shown = Shown(fixture);
    window.B_TakePictureClick();
    QTRY_COMPARE(PhotoFiles().size(), 1);
    const QImage photo(QDir(PhotoFolder()).filePath(PhotoFiles()[0]));
    QVERIFY(MeanAbsoluteDifference(photo, shown) < 4.0);
    QVERIFY(MeanAbsoluteDifference(photo, moved) > 4.0);
    QVERIFY2(fixture.Reporter->Reports.isEmpty(), qPrintable(fixture.Reporter->Reports.join('\n')));

    // Off again, the usual tick takes over.
    window.SetOptions({});
    fixture.Machine.Cameras[0]->DeliverFrame(plain);
    window.TimerGrabTimer();
    QCOMPARE(ChangedArea(Shown(fixture), plain), still);
  }

  // The hit filter of --min-neighbours: a face built from a single hit (in the cat's picture)
  // loses its stamp, a face of several hits (Grace Hopper's) keeps it, in the usual tick and the
  // live preview. The careful search does the same to the cat's face by confirming each face.
  void FewerStrayStampsDropsThinFaces() {
    struct TCase {
      const char* Picture;
      bool StampedWhenOff;
      bool StampedWhenOn;
    };
    const TCase cases[] = {{"chelsea.png", true, false}, {"grace_hopper_512x512.jpg", true, true}};
    for (const TCase& c : cases) {
      const QImage plain = QImage(QStringLiteral(PELMORA_DATA_DIR "/") + QLatin1String(c.Picture))
                               .convertToFormat(QImage::Format_BGR888);
      TWindowFixture fixture;
      TF_Pelmora& window = fixture.StartShowing(plain);
      QVERIFY2(ChangedArea(Shown(fixture), plain).isEmpty() != c.StampedWhenOff, c.Picture);
      window.SetOptions({.MinNeighbours = 2});
      window.TimerGrabTimer();
      QVERIFY2(ChangedArea(Shown(fixture), plain).isEmpty() != c.StampedWhenOn, c.Picture);

      window.SetOptions({});
      window.findChild<QAction*>("ActionCareful")->trigger();
      QVERIFY(window.Options().Careful);
      window.TimerGrabTimer();
      QVERIFY2(ChangedArea(Shown(fixture), plain).isEmpty() != c.StampedWhenOn, c.Picture);

      window.SetOptions({.Live = true, .MinNeighbours = 2});
      // The frame shows at once, its search starts, and the stamps are drawn when it is done.
      QVERIFY(window.Core().Engine().Searching());
      QVERIFY(QTest::qWaitFor([&] { return !window.Core().Engine().Searching(); }, 3000));
      QVERIFY2(ChangedArea(Shown(fixture), plain).isEmpty() != c.StampedWhenOn, c.Picture);

      // The careful search live: a face gets its stamp once a second search has found it too,
      // the still picture searched again for it; the cat's stray gets none.
      window.SetOptions({});
      const int searches = window.Core().Engine().SearchesStarted();
      window.SetOptions({.Live = true, .Careful = true});
      if (c.StampedWhenOn) {
        QVERIFY(
            QTest::qWaitFor([&] { return !ChangedArea(Shown(fixture), plain).isEmpty(); }, 5000));
        QVERIFY(window.Core().Engine().SearchesStarted() - searches >= 2);
      } else {
        QVERIFY(QTest::qWaitFor(
            [&] {
              return window.Core().Engine().SearchesStarted() > searches &&
                     !window.Core().Engine().Searching();
            },
            3000));
        // A face found once would have the still picture searched again for its second
        // sighting; none is, for a second, many times the pause between searches.
        QVERIFY(!QTest::qWaitFor(
            [&] { return window.Core().Engine().SearchesStarted() - searches >= 2; }, 1000));
        QVERIFY(ChangedArea(Shown(fixture), plain).isEmpty());
      }
    }
  }

  // Small comforts: a click on the thumbnail opens the last photo; the zoom bar's tip names its
  // percent; [ and ] step through the stamps, round at the ends.
  void SmallComforts() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(RedThenBlue(64, 48));
    auto* zoom = fixture.Control<QScrollBar>("ScrollBar1");
    QCOMPARE(zoom->toolTip(), QStringLiteral("60%"));
    zoom->setValue(85);
    QCOMPARE(zoom->toolTip(), QStringLiteral("85%"));

    window.B_TakePictureClick();
    QTRY_COMPARE(PhotoFiles().size(), 1);
    // The file is there a moment before the window hears that the save is done.
    QTRY_VERIFY(!window.SavingPhotos());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "OpenUrl");
    OpenedUrl.clear();
    auto* thumbnail = fixture.Control<TImage>("img_prev");
    QTest::mouseClick(thumbnail, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(OpenedUrl,
             QUrl::fromLocalFile(QDir(PhotoFolder()).filePath(PhotoFiles()[0])).toString());

    QVERIFY(Active(window));
    auto* stamps = fixture.Control<QComboBox>("cb_stamps");
    QVERIFY(stamps->count() > 2);
    QCOMPARE(stamps->currentIndex(), 1);
    QTest::keyClick(&window, Qt::Key_BracketRight);
    QCOMPARE(stamps->currentIndex(), 2);
    QTest::keyClick(&window, Qt::Key_BracketLeft);
    QTest::keyClick(&window, Qt::Key_BracketLeft);
    QCOMPARE(stamps->currentIndex(), 0);
    QTest::keyClick(&window, Qt::Key_BracketLeft);
    QCOMPARE(stamps->currentIndex(), stamps->count() - 1);
  }

  // A shot flashes white over the preview in the window, the flash covering the preview and
  // fading away; switched off in the menu (remembered), a shot flashes neither in the window nor
  // in full screen.
  void TheFlashShowsOverThePreviewUnlessSwitchedOff() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(RedThenBlue(64, 48));
    const QString file = QDir::home().filePath(QStringLiteral("flash.conf"));
    QFile::remove(file);
    window.RememberChoicesIn(file);
    auto* flash = window.findChild<QWidget*>("PreviewFlash");
    QVERIFY(flash);
    QVERIFY(flash->isHidden());
    auto* action = window.findChild<QAction*>("ActionFlash");
    QVERIFY(action && action->isChecked());
    QVERIFY(window.PreviewMenu()->actions().contains(action));

    window.B_TakePictureClick();
    QVERIFY(!flash->isHidden());
    const QWidget* viewport = fixture.Control<QScrollArea>("ScrollBox1")->viewport();
    QCOMPARE(flash->geometry(), viewport->geometry());
    QTRY_VERIFY(flash->isHidden());
    QTRY_VERIFY(!window.SavingPhotos());

    action->trigger();
    QVERIFY(!window.Options().Flash);
    QVERIFY(!TChoiceFile(file).Choices().Options.Flash);
    QTRY_VERIFY(fixture.Control<QPushButton>("B_TakePicture")->isEnabled());
    window.B_TakePictureClick();
    QVERIFY(flash->isHidden());
    QTRY_VERIFY(!window.SavingPhotos());
    QTRY_VERIFY(fixture.Control<QPushButton>("B_TakePicture")->isEnabled());
    window.SetOptions({.FullScreen = true, .Flash = false});
    QPointer<TFullScreenView> view = window.FullScreenView();
    QVERIFY(view);
    window.B_TakePictureClick();
    QVERIFY(!view->Thumbnail().isNull());
    QVERIFY(!view->Flashing());
    QVERIFY(flash->isHidden());
    QTRY_VERIFY(!window.SavingPhotos());
    window.SetOptions({});
    QCOMPARE(PhotoFiles().size(), 3);
  }
};

PELMORA_TEST_MAIN(TBoothOptionsTest)
#include "booth_options_test.moc"
