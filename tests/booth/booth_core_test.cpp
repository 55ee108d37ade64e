// The booth's core without widgets: the picture shown and held, the frame schedule and its search
// worker, the cameras coming and going, the photos' results and the remembered choices.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

#include "booth/booth.h"
#include "booth/booth_core.h"
#include "booth/choices.h"
#include "booth/photo_saving.h"
#include "booth/shown_picture.h"
#include "fake_camera.h"
#include "imaging/photo_strip.h"
#include "manual_clock.h"
#include "pelmora/haar.h"

namespace {

QImage Portrait() {
  QImage picture(QStringLiteral(PELMORA_DATA_DIR "/grace_hopper_512x512.jpg"));
  return picture.convertToFormat(QImage::Format_BGR888);
}

QImage Plain(QColor Colour) {
  QImage picture(64, 48, QImage::Format_BGR888);
  picture.fill(Colour);
  return picture;
}

// A booth with the shipped cascade and stamps, the first stamp chosen.
std::unique_ptr<TBooth> StampingBooth() {
  auto booth = std::make_unique<TBooth>();
  booth->SetDetector(std::make_unique<THaar>(PELMORA_CASCADE_FILE));
  booth->LoadStamps(QStringLiteral(PELMORA_SHARE_DIR), QString());
  return booth;
}

}  // namespace

// The camera keeps the frame it hands over (and may reuse its memory): stamps go on a copy.
TEST(Booth, AFrameHandedInIsNeverDrawnOn) {
  auto booth = StampingBooth();
  ASSERT_FALSE(booth->Stamps().empty());
  const QImage frame = Portrait();
  const QImage before = frame.copy();
  const QImage& shown = booth->ShowFrame(frame, 0);
  EXPECT_EQ(frame, before);
  EXPECT_NE(shown, before) << "the portrait's face gets a stamp";
}

// A held picture is dimmed once from the live one, whatever troubles follow; only a live picture
// is saved.
TEST(ShownPicture, TwoTroublesDimOnce) {
  TShownPicture shown;
  shown.ShowLive(Plain(Qt::white));
  const TCaptureFault stalled(TCaptureFaultKind::CameraStalled, QStringLiteral("Cam"));
  const TCaptureFault failed(TCaptureFaultKind::CameraStreamEnded, QStringLiteral("Cam"));
  shown.Hold(stalled);
  const QImage once = shown.Picture().copy();
  EXPECT_LT(qGray(once.pixel(0, 0)), 255);
  shown.Hold(failed);
  EXPECT_EQ(shown.Picture(), once);
  EXPECT_EQ(shown.Trouble(), failed);
  EXPECT_TRUE(shown.Saveable().isNull());
  shown.Release();
  EXPECT_EQ(shown.Saveable(), Plain(Qt::white));
  shown.ShowLive(Plain(Qt::black));
  shown.Hold(stalled);
  EXPECT_EQ(qGray(shown.Picture().pixel(0, 0)), 0) << "dimmed from the newest live picture";
}

// Results come back in the order the shots were taken, also after a shot that could not be
// saved, and the saver goes on.
TEST(PhotoSaving, ResultsInOrderAfterAFailedSave) {
  QTemporaryDir folder;
  const QString blocked = folder.filePath(QStringLiteral("file"));
  QFile block(blocked);
  ASSERT_TRUE(block.open(QIODevice::WriteOnly));
  block.close();
  QStringList results;
  TPhotoSaving saving([&](const TPhotoSaving::TResult& Result) {
    // A save that failed says why.
    if (Result.Saved)
      results.append(Result.Name);
    else
      results.append(Result.Failure.isEmpty() ? QStringLiteral("failed without a reason")
                                              : QStringLiteral("failed"));
  });
  const QDateTime moment =
      QDateTime::fromString(QStringLiteral("2024-03-07T14:05:09.042"), Qt::ISODateWithMs);
  saving.Take(Plain(Qt::red), blocked + QStringLiteral("/Pelmora"), moment);
  saving.Take(Plain(Qt::green), folder.path(), moment);
  saving.Take(Plain(Qt::blue), folder.path(), moment);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !saving.Busy(); }, 10000));
  EXPECT_EQ(results, (QStringList{QStringLiteral("failed"), QStringLiteral("20240307140509042.jpg"),
                                  QStringLiteral("20240307140509043.jpg")}));
}

// Two searches never run on the detector at once, whoever starts them: a search on another
// thread and the tick's search here find the same faces as one search alone (and the
// thread-sanitizer build sees no race).
TEST(Booth, SearchesNeverOverlap) {
  auto booth = StampingBooth();
  const QImage frame = Portrait();
  const std::vector<TRect> alone = booth->FaceSearch(frame)();
  ASSERT_FALSE(alone.empty());
  std::vector<std::vector<TRect>> beside;
  std::thread other([&] {
    for (int i = 0; i < 8; ++i) beside.push_back(booth->FaceSearch(frame)());
  });
  for (int i = 0; i < 8; ++i) {
    booth->SetSearchThreads(i % 2 + 1);
    EXPECT_EQ(booth->FaceSearch(frame)(), alone);
  }
  other.join();
  for (const auto& faces : beside) EXPECT_EQ(faces, alone);
}

class TBoothCoreTest : public testing::Test {
 protected:
  TFakeMachine Machine;
  TManualClock Clock;
  std::unique_ptr<TBoothCore> Core;

  TBoothCore& Start(QStringList Names) {
    Machine.Names = std::move(Names);
    Core = std::make_unique<TBoothCore>(Machine, Clock);
    Core->ListVideoDevices();
    return *Core;
  }
  static void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
};

// The first frame of a stream shows as it arrives, without waiting for the tick; later frames of
// the plain booth wait for the tick, and in the live preview every frame shows as it arrives.
TEST_F(TBoothCoreTest, FramesShowAsTheScheduleSays) {
  TBoothCore& core = Start({QStringLiteral("Cam")});
  TFakeCamera& camera = *Machine.Cameras[0];
  ASSERT_EQ(core.GraphState(), TGraphState::Playing);
  QSignalSpy shown(&core, &TBoothCore::PictureChanged);
  camera.Deliver(Plain(Qt::red));
  EXPECT_EQ(core.Shown().Picture(), Plain(Qt::red));
  camera.Deliver(Plain(Qt::green));
  EXPECT_EQ(core.Shown().Picture(), Plain(Qt::red)) << "the plain booth waits for its tick";
  core.Tick();
  EXPECT_EQ(core.Shown().Picture(), Plain(Qt::green));

  core.SetOptions({.Live = true});
  const auto before = shown.count();
  for (QColor colour : {Qt::blue, Qt::yellow, Qt::cyan}) {
    camera.Deliver(Plain(colour));
    EXPECT_EQ(core.Shown().Picture(), Plain(colour));
  }
  EXPECT_EQ(shown.count() - before, 3);
  core.Tick();
  EXPECT_EQ(shown.count() - before, 3) << "the tick does nothing in the live preview";
}

// A camera faster than the searches: the live preview shows every frame but starts a search at
// most every tenth of a second, and the newest frame is searched once the pause is over, even when
// no frame follows it.
TEST_F(TBoothCoreTest, TheLivePreviewSearchesAFewFramesASecond) {
  TBoothCore& core = Start({QStringLiteral("Cam")});
  TFakeCamera& camera = *Machine.Cameras[0];
  core.SetOptions({.Live = true});
  const TFrameEngine& engine = core.Engine();
  // A second of a camera of 30 frames a second, each search answered before the next frame.
  for (int i = 0; i < 30; ++i) {
    camera.Deliver(Plain(QColor::fromHsv(i * 10, 255, 255)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.Searching(); }, 5000));
    Clock.Advance(33);
  }
  EXPECT_GE(engine.SearchesStarted(), 9);
  EXPECT_LE(engine.SearchesStarted(), 11) << "one search a tenth of a second at most";

  // A frame that comes just after a search started is searched after the pause, without
  // another frame arriving.
  camera.Deliver(Plain(Qt::white));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.Searching(); }, 5000));
  const int started = engine.SearchesStarted();
  camera.Deliver(Plain(Qt::black));
  EXPECT_EQ(engine.SearchesStarted(), started) << "too soon after the last search";
  Clock.Advance(100);
  EXPECT_EQ(engine.SearchesStarted(), started + 1);
}

// An unplugged camera's picture is held, dimmed, under its trouble, and the shutter says why it
// takes nothing; once the camera is back and its first frame shows, that line goes from the
// status bar.
TEST_F(TBoothCoreTest, TheTroubleLineGoesWhenThePictureIsBack) {
  TBoothCore& core = Start({QStringLiteral("Front")});
  TFakeCamera& front = *Machine.Cameras[0];
  front.Deliver(Plain(Qt::red));
  QSignalSpy pictures(&core, &TBoothCore::PictureChanged);
  QSignalSpy status(&core, &TBoothCore::Status);
  front.Unplug();
  Settle();
  ASSERT_TRUE(core.Shown().Held());
  ASSERT_FALSE(pictures.isEmpty());
  EXPECT_TRUE(pictures.last()[1].value<TCaptureFault>().IsFault());
  EXPECT_TRUE(core.ShootNow().isNull());
  ASSERT_FALSE(status.isEmpty());
  EXPECT_FALSE(status.last()[0].toString().isEmpty()) << "the shutter says why";

  front.Replug();
  Settle();
  ASSERT_EQ(core.GraphState(), TGraphState::Playing);
  front.Deliver(Plain(Qt::green));
  EXPECT_FALSE(core.Shown().Held());
  EXPECT_FALSE(pictures.last()[1].value<TCaptureFault>().IsFault());
  EXPECT_TRUE(status.last()[0].toString().isEmpty()) << "the trouble's line is gone";
  const auto lines = status.count();
  front.Deliver(Plain(Qt::blue));
  core.Tick();
  EXPECT_EQ(status.count(), lines) << "said once, not on every frame";
}

// A choices file that cannot be parsed is moved aside once; remembering goes on in a new file.
TEST(ChoiceFile, ABrokenFileIsMovedAsideAndANewOneWritten) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("pelmora.conf"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("[camera\nname=Side\n");
  file.close();

  TChoiceFile choices(path);
  EXPECT_EQ(choices.Choices(), TChoices{});
  EXPECT_TRUE(choices.TakeNotice().contains(path + QStringLiteral(".broken")));
  EXPECT_TRUE(choices.TakeNotice().isEmpty()) << "said once";
  EXPECT_TRUE(QFile::exists(path + QStringLiteral(".broken")));

  TChoices chosen;
  chosen.CameraName = QStringLiteral("Side");
  chosen.Zoom = 85;
  chosen.Options.CountdownSeconds = 5;
  chosen.Options.Effect = TPictureEffect::Sepia;
  choices.Write(chosen);
  EXPECT_EQ(TChoiceFile(path).Choices(), chosen);
}

// The burst's count and delay, the strip's caption and the flash come back in the next run; a
// value out of range, or a caption too long to be ours, leaves that option at its default.
TEST(ChoiceFile, TheBurstCaptionAndFlashAreRemembered) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("pelmora.conf"));
  TChoices chosen;
  chosen.Options.BurstCount = 6;
  chosen.Options.BurstDelayMilliseconds = 2500;
  chosen.Options.StripCaption = QStringLiteral("Aiko & Ren, 18 December");
  chosen.Options.Flash = false;
  TChoiceFile(path).Write(chosen);
  EXPECT_EQ(TChoiceFile(path).Choices(), chosen);

  struct TCase {
    const char* Line;
    TBoothOptions Expected;
  };
  const TBoothOptions defaults;
  TBoothOptions three = defaults;
  three.BurstCount = 3;
  TBoothOptions slow = defaults;
  slow.BurstDelayMilliseconds = 3000;
  const TCase cases[] = {
      {"burst_count=1", defaults},      {"burst_count=7", defaults},
      {"burst_count=three", defaults},  {"burst_count=3", three},
      {"burst_delay_ms=499", defaults}, {"burst_delay_ms=3001", defaults},
      {"burst_delay_ms=3000", slow},    {"flash=maybe", defaults},
  };
  // Each case in a file of its own: Qt keeps what it read of a file that seems unchanged (the
  // same size within the same second).
  int number = 0;
  const auto read = [&folder, &number](const QByteArray& Line) {
    const QString file = folder.filePath(QStringLiteral("case%1.conf").arg(++number));
    QFile written(file);
    EXPECT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("[options]\n" + Line + "\n");
    written.close();
    return TChoiceFile(file).Choices().Options;
  };
  for (const TCase& c : cases) EXPECT_EQ(read(c.Line), c.Expected) << c.Line;
  EXPECT_EQ(read("strip_caption=" + QByteArray(201, 'x')).StripCaption, QString());
}

// A burst's strip is cropped around the faces the booth found in each photo when it was taken: a
// face far right of a wide picture is in its cell, where a crop of the picture's middle would show
// only the grey around it.
TEST_F(TBoothCoreTest, TheStripIsCroppedAroundTheFacesOfEachShot) {
  TBoothCore& core = Start({QStringLiteral("Cam")});
  core.Create(QStringLiteral(PELMORA_SHARE_DIR), QString());
  core.ChooseStampItem(0, QString());  // no stamp: the photo is the camera's picture
  QTemporaryDir pictures;
  core.SetPhotoFolder(pictures.path(), QStringLiteral("Pelmora"));
  QImage wide(1600, 512, QImage::Format_BGR888);
  const QColor grey(128, 128, 128);
  wide.fill(grey);
  const QImage portrait = Portrait();
  for (int y = 0; y < portrait.height(); ++y)
    for (int x = 0; x < portrait.width(); ++x)
      wide.setPixel(1600 - 512 + x, y, portrait.pixel(x, y));
  Machine.Cameras[0]->Deliver(wide);
  ASSERT_FALSE(core.Booth().ShownFaces().empty()) << "the portrait's face is found";
  QSignalSpy strips(&core, &TBoothCore::StripTaken);
  core.SetOptions({.Burst = true, .BurstCount = 2, .BurstDelayMilliseconds = 500});
  core.Shoot();
  Clock.Advance(500);
  ASSERT_TRUE(QTest::qWaitFor([&] { return strips.count() == 1 && !core.SavingPhotos(); }, 20000));
  const QImage strip = strips[0][0].value<QImage>();
  for (int i = 0; i < 2; ++i) {
    const QRect cell = PhotoStripCell(i, 2);
    int notGrey = 0;
    for (int y = cell.top(); y <= cell.bottom(); y += 4)
      for (int x = cell.left(); x <= cell.right(); x += 4)
        if (std::abs(qGray(strip.pixel(x, y)) - 128) > 12) ++notGrey;
    const int samples = (cell.width() / 4) * (cell.height() / 4);
    EXPECT_GT(notGrey, samples / 2) << "cell " << i;
  }
}
