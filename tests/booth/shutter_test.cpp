// The shutter: the countdown, the single shot, the burst and its strip, the results in order. Time
// is the test's own clock, so a countdown of seconds takes none; the saves are real, in a folder of
// the test's.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "booth/shutter.h"
#include "imaging/photo_strip.h"
#include "manual_clock.h"

namespace {

using enum TShutterNews::TKind;

QImage Plain(QColor Colour) {
  QImage picture(64, 48, QImage::Format_BGR888);
  picture.fill(Colour);
  return picture;
}

class TShutterTest : public testing::Test {
 protected:
  QTemporaryDir Folder;
  TManualClock Clock;
  // What the camera shows now; Trouble while it shows nothing live.
  TShotSource Source{Plain(Qt::red), {}};
  TShutter Shutter{Clock, [this] { return Source; }};
  QSignalSpy Countdown{&Shutter, &TShutter::CountdownChanged};
  QSignalSpy Shots{&Shutter, &TShutter::ShotTaken};
  QSignalSpy Strips{&Shutter, &TShutter::StripTaken};
  std::vector<TShutterNews> News;

  TShutterTest() {
    Shutter.SetFolder(Folder.path());
    QObject::connect(&Shutter, &TShutter::News,
                     [this](const TShutterNews& What) { News.push_back(What); });
  }
  // The saves answer from the saver's thread through the event loop.
  bool WaitForNews(size_t Count) {
    return QTest::qWaitFor([&] { return News.size() >= Count && !Shutter.Saving(); }, 20000);
  }
  std::vector<TShutterNews::TKind> Kinds() const {
    std::vector<TShutterNews::TKind> kinds;
    for (const TShutterNews& news : News) kinds.push_back(news.Kind);
    return kinds;
  }
  QStringList Photos() const {
    return QDir(Folder.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
  }
  // A file where the photo folder should be, so that no photo can be saved in it.
  QString BlockedFolder() const {
    const QString blocked = Folder.filePath(QStringLiteral("blocked"));
    QFile block(blocked);
    EXPECT_TRUE(block.open(QIODevice::WriteOnly));
    return blocked;
  }
};

}  // namespace

// The countdown counts whole seconds to the shot; pressing again meanwhile changes nothing.
TEST_F(TShutterTest, TheCountdownCountsToOneShot) {
  Shutter.SetCountdown(3);
  Shutter.Shoot();
  Clock.Advance(1500);
  Shutter.Shoot();
  EXPECT_EQ(Shutter.CountdownRemaining(), 2);
  EXPECT_EQ(Shots.count(), 0);
  Clock.Advance(1500);
  ASSERT_EQ(Shots.count(), 1);
  std::vector<int> counted;
  for (const QList<QVariant>& change : Countdown) counted.push_back(change[0].toInt());
  EXPECT_EQ(counted, (std::vector<int>{3, 2, 1, 0}));
  ASSERT_TRUE(WaitForNews(1));
  EXPECT_EQ(Kinds(), std::vector{PhotoSaved});
  EXPECT_EQ(Photos(), QStringList{News[0].Name});
  EXPECT_EQ(Shutter.LastPhoto(), QDir(Folder.path()).filePath(News[0].Name));
}

// Without a picture there is nothing to count down to; a camera in trouble says why no photo
// was taken, and Esc stops a countdown without a shot.
TEST_F(TShutterTest, NoPictureNoCountdownAndEscStopsOne) {
  const TCaptureFault unplugged(TCaptureFaultKind::CameraUnplugged, QStringLiteral("Cam"));
  Source = {QImage(), unplugged};
  Shutter.SetCountdown(3);
  Shutter.Shoot();
  EXPECT_EQ(Countdown.count(), 0);
  ASSERT_EQ(News.size(), 1u);
  EXPECT_EQ(News[0], TShutterNews(NotTaken, {}, {}, unplugged));

  Source = {Plain(Qt::red), {}};
  Shutter.Shoot();
  Clock.Advance(1000);
  EXPECT_TRUE(Shutter.Cancel());
  EXPECT_FALSE(Shutter.Cancel()) << "nothing left to cancel";
  Clock.Advance(5000);
  EXPECT_EQ(Shots.count(), 0);
  EXPECT_EQ(Shutter.CountdownRemaining(), 0);
}

// A burst takes four shots a second apart, saves each as a photo in order, then their strip
// named after the first.
TEST_F(TShutterTest, ABurstTakesFourShotsAndTheirStrip) {
  Shutter.SetBurst(true);
  Shutter.Shoot();
  EXPECT_TRUE(Shutter.BurstRunning());
  for (QColor colour : {Qt::green, Qt::blue, Qt::yellow}) {
    Source.Picture = Plain(colour);
    Clock.Advance(1000);
  }
  EXPECT_FALSE(Shutter.BurstRunning());
  ASSERT_EQ(Shots.count(), 4);
  EXPECT_EQ(Shots[3][0].value<QImage>(), Plain(Qt::yellow));
  ASSERT_TRUE(WaitForNews(5));
  EXPECT_EQ(Kinds(), (std::vector{PhotoSaved, PhotoSaved, PhotoSaved, PhotoSaved, StripSaved}));
  QStringList names;
  for (int i = 0; i < 4; ++i) names.append(News[static_cast<size_t>(i)].Name);
  QStringList sorted = names;
  sorted.sort();
  EXPECT_EQ(names, sorted) << "saved in the order taken";
  EXPECT_EQ(Strips.count(), 1);
  EXPECT_EQ(Photos().size(), 5);
}

// A burst takes as many shots as it is set to, each its delay after the one before (the seconds
// begun counted down between them), and no more; its strip has a cell for each photo.
TEST_F(TShutterTest, ABurstTakesItsCountItsDelayApart) {
  struct TCase {
    int Count;
    int Delay;
    int DigitAfterAShot;
  };
  Shutter.SetBurst(true);
  int strips = 0;
  for (const TCase& c : {TCase{2, 500, 1}, TCase{3, 1500, 2}, TCase{6, 3000, 3}}) {
    SCOPED_TRACE(c.Count);
    Shots.clear();
    Shutter.SetBurstCount(c.Count);
    Shutter.SetBurstDelay(c.Delay);
    Shutter.Shoot();
    for (int shot = 1; shot < c.Count; ++shot) {
      EXPECT_EQ(Shots.count(), shot);
      EXPECT_EQ(Shutter.CountdownRemaining(), c.DigitAfterAShot);
      Clock.Advance(c.Delay - 1);
      EXPECT_EQ(Shots.count(), shot) << "not before its delay";
      Clock.Advance(1);
    }
    EXPECT_EQ(Shots.count(), c.Count);
    EXPECT_FALSE(Shutter.BurstRunning());
    Clock.Advance(10000);
    EXPECT_EQ(Shots.count(), c.Count) << "no shot after the last";
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Strips.count() > strips && !Shutter.Saving(); }, 20000));
    ++strips;
    EXPECT_EQ(Strips.last()[0].value<QImage>().size(),
              QSize(PhotoStripWidth, PhotoStripHeight(c.Count)));
  }
}

// A change of the count while a burst runs is for the next burst.
TEST_F(TShutterTest, ARunningBurstKeepsItsCount) {
  Shutter.SetBurst(true);
  Shutter.SetBurstCount(2);
  Shutter.Shoot();
  Shutter.SetBurstCount(6);
  Clock.Advance(1000);
  EXPECT_FALSE(Shutter.BurstRunning());
  Clock.Advance(10000);
  EXPECT_EQ(Shots.count(), 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Strips.count() == 1 && !Shutter.Saving(); }, 20000));
}

// A burst ends early when the user cancels between shots or the camera stops: the photos taken
// stay, no strip is made, and the news says how many were taken, after their saves.
TEST_F(TShutterTest, ABurstCutShortKeepsItsPhotos) {
  struct TCase {
    const char* Name;
    bool ByCamera;
  };
  for (const TCase& cut : {TCase{"cancelled", false}, TCase{"camera stopped", true}}) {
    SCOPED_TRACE(cut.Name);
    News.clear();
    Source = {Plain(Qt::red), {}};
    Shutter.SetBurst(true);
    Shutter.Shoot();
    Clock.Advance(1000);
    const TCaptureFault stalled(TCaptureFaultKind::CameraStalled, QStringLiteral("Cam"));
    if (cut.ByCamera) {
      Source = {QImage(), stalled};
      Shutter.CameraStopped(stalled);
    } else {
      EXPECT_TRUE(Shutter.Cancel());
    }
    EXPECT_FALSE(Shutter.BurstRunning());
    Clock.Advance(5000);
    ASSERT_TRUE(WaitForNews(3));
    ASSERT_EQ(News.size(), 3u);
    EXPECT_EQ(News[2], cut.ByCamera ? TShutterNews(BurstStopped, {}, {}, stalled, 2)
                                    : TShutterNews(BurstCancelled, {}, {}, {}, 2));
  }
  EXPECT_EQ(Strips.count(), 0);
  EXPECT_EQ(Photos().size(), 4);
}

// A photo that cannot be saved is said so with the reason, and the shots after it are saved.
TEST_F(TShutterTest, AFailedSaveIsSaidAndTheNextShotSaved) {
  Shutter.SetFolder(BlockedFolder());
  Shutter.ShootNow();
  Shutter.SetFolder(Folder.path());
  Shutter.ShootNow();
  ASSERT_TRUE(WaitForNews(2));
  EXPECT_EQ(Kinds(), (std::vector{PhotoNotSaved, PhotoSaved}));
  EXPECT_FALSE(News[0].Failure.isEmpty());
  EXPECT_EQ(Photos().size(), 1);
}

// A burst whose photos cannot be saved says each failure with its reason, then that there is no
// strip; none is made.
TEST_F(TShutterTest, ABurstWhosePhotosFailHasNoStrip) {
  Shutter.SetFolder(BlockedFolder());
  Shutter.SetBurst(true);
  Shutter.Shoot();
  for (int shot = 1; shot < 4; ++shot) Clock.Advance(1000);
  ASSERT_TRUE(WaitForNews(5));
  EXPECT_EQ(Kinds(), (std::vector{PhotoNotSaved, PhotoNotSaved, PhotoNotSaved, PhotoNotSaved,
                                  BurstPhotoNotSaved}));
  for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(News[i].Failure.isEmpty()) << i;
  EXPECT_EQ(Strips.count(), 0);
  EXPECT_TRUE(Shutter.LastPhoto().isEmpty());
}
