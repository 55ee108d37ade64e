// The booth's clips: started, refused with their reason, and ended for each of their reasons, on a
// real GStreamer writer in a folder of the test's. Time is the test's own clock, so a clip of ten
// minutes reaches its limit at once; what the booth tells is compared as values.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include "booth/booth_core.h"
#include "booth/clip_recording.h"
#include "fake_camera.h"
#include "manual_clock.h"
#include "tests/app/clip_info.h"
#include "tests/file_size_limit.h"

namespace {

using TWhy = TClipEnd::TWhy;

// A source that cannot be made stands for a machine without a microphone.
constexpr char NoMicrophone[] = "no-such-element";
constexpr char TestMicrophone[] = "audiotestsrc is-live=true wave=ticks";

QImage Plain(QColor Colour) {
  QImage picture(160, 120, QImage::Format_BGR888);
  picture.fill(Colour);
  return picture;
}

bool IsClipName(const QString& Name) {
  return QRegularExpression(QStringLiteral("^\\d{17}\\.webm$")).match(Name).hasMatch();
}

class TClipRecordingTest : public testing::Test {
 protected:
  QTemporaryDir Folder;
  TManualClock Clock;
  TClipRecording Clip{Clock};
  std::vector<bool> Started;
  std::vector<TClipRefusal> Refusals;
  std::vector<int> Seconds;
  std::vector<TClipEnd> Ends;

  TClipRecordingTest() {
    Clip.SetFolder(Folder.path());
    QObject::connect(&Clip, &TClipRecording::Started,
                     [this](bool SaySilent) { Started.push_back(SaySilent); });
    QObject::connect(&Clip, &TClipRecording::Refused,
                     [this](const TClipRefusal& Why) { Refusals.push_back(Why); });
    QObject::connect(&Clip, &TClipRecording::SecondsChanged,
                     [this](int Second) { Seconds.push_back(Second); });
    QObject::connect(&Clip, &TClipRecording::Ended,
                     [this](const TClipEnd& End) { Ends.push_back(End); });
  }
  ~TClipRecordingTest() override { qunsetenv("PELMORA_MICROPHONE"); }

  // A silent clip of at most MaxSeconds, begun with a red picture.
  void StartSilent(int MaxSeconds = 600) { Clip.Start(Plain(Qt::red), {}, false, MaxSeconds); }
  QStringList Files() const {
    return QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }
};

}  // namespace

// A clip started and stopped is named after its moment, is the only file left in the folder (no
// hidden part), and plays: its pictures read back.
TEST_F(TClipRecordingTest, AStoppedClipIsNamedAndPlays) {
  StartSilent();
  ASSERT_TRUE(Clip.Running());
  EXPECT_EQ(Started, std::vector{false});
  for (QColor colour : {Qt::green, Qt::blue, Qt::yellow}) Clip.Add(Plain(colour));
  Clock.Advance(1500);
  Clip.Stop(TWhy::Stopped);
  EXPECT_FALSE(Clip.Running());
  ASSERT_EQ(Ends.size(), 1u);
  const TClipEnd& end = Ends[0];
  EXPECT_EQ(end.Why, TWhy::Stopped);
  EXPECT_TRUE(end.Complete);
  EXPECT_TRUE(end.WriteFailure.isEmpty());
  EXPECT_TRUE(IsClipName(end.Name)) << end.Name.toStdString();
  EXPECT_EQ(Files(), QStringList{end.Name});
  EXPECT_EQ(Clip.LastClip(), QDir(Folder.path()).filePath(end.Name));

  const TClipInfo info = Discover(Clip.LastClip());
  EXPECT_TRUE(info.Read);
  EXPECT_EQ(info.VideoStreams, 1);
  EXPECT_EQ(info.AudioStreams, 0) << "sound was off";
  EXPECT_GE(DecodeTracks(Clip.LastClip()).Pictures, 1);

  Clip.Stop(TWhy::Stopped);
  EXPECT_EQ(Ends.size(), 1u) << "no clip runs: nothing ends";
}

// The mark's seconds are whole seconds of the booth's clock, each said once, from 0.
TEST_F(TClipRecordingTest, TheSecondsFollowTheClock) {
  StartSilent();
  EXPECT_EQ(Seconds, std::vector{0});
  Clock.Advance(999);
  EXPECT_EQ(Seconds, std::vector{0});
  EXPECT_EQ(Clip.Elapsed(), 999);
  Clock.Advance(1);
  EXPECT_EQ(Seconds, (std::vector{0, 1}));
  Clock.Advance(2500);
  EXPECT_EQ(Seconds, (std::vector{0, 1, 2, 3}));
  Clip.Stop(TWhy::Stopped);
  EXPECT_EQ(Clip.Elapsed(), 0);
  Clock.Advance(5000);
  EXPECT_EQ(Seconds.back(), 3) << "a clip that ended counts no more";
}

// The length limit ends the clip by itself when the clock reaches it, not a moment before; the
// clip is kept, complete.
TEST_F(TClipRecordingTest, TheLengthLimitEndsTheClip) {
  StartSilent(600);
  Clock.Advance(599'999);
  EXPECT_TRUE(Clip.Running());
  EXPECT_TRUE(Ends.empty());
  EXPECT_EQ(Seconds.back(), 599);
  Clock.Advance(1);
  EXPECT_FALSE(Clip.Running());
  ASSERT_EQ(Ends.size(), 1u);
  EXPECT_EQ(Ends[0].Why, TWhy::LengthLimit);
  EXPECT_EQ(Ends[0].MaxSeconds, 600);
  EXPECT_TRUE(Ends[0].Complete);
  EXPECT_EQ(Files(), QStringList{Ends[0].Name});
}

// The disk: with little room left the clip ends at the next look, before a write fails, and is
// complete; a write that fails all the same ends it at once with the writer's reason, and what
// was written is kept under a name that says it is unfinished.
TEST_F(TClipRecordingTest, TheDiskEndsTheClip) {
  {
    SCOPED_TRACE("little room");
    const TFileSizeLimit limit(32 * 1024);
    StartSilent();
    Clock.Advance(250);
    ASSERT_EQ(Ends.size(), 1u);
    EXPECT_EQ(Ends[0].Why, TWhy::DiskFull);
    EXPECT_TRUE(Ends[0].Complete);
    EXPECT_TRUE(Ends[0].WriteFailure.isEmpty());
    EXPECT_EQ(Files(), QStringList{Ends[0].Name});
  }
  {
    SCOPED_TRACE("a write fails");
    Ends.clear();
    const TFileSizeLimit limit(16);
    QSignalSpy ended(&Clip, &TClipRecording::Ended);
    StartSilent();
    ASSERT_TRUE(Clip.Running());
    // The writer's threads meet the limit in their own time.
    ASSERT_TRUE(ended.wait(20000));
    ASSERT_EQ(Ends.size(), 1u);
    EXPECT_EQ(Ends[0].Why, TWhy::WriteFailed);
    EXPECT_FALSE(Ends[0].WriteFailure.isEmpty());
    EXPECT_FALSE(Ends[0].Complete);
    EXPECT_TRUE(Ends[0].Name.endsWith(QStringLiteral("-unfinished.webm")))
        << Ends[0].Name.toStdString();
    EXPECT_TRUE(QDir(Folder.path()).exists(Ends[0].Name));
  }
}

// A clip that cannot start says why, as a value, and leaves nothing behind: no live picture
// (with the camera's trouble when it has one), a folder that cannot be made, a folder where no
// file can be made (with the system's reason).
TEST_F(TClipRecordingTest, ARefusalSaysWhy) {
  const QString blocker = Folder.filePath(QStringLiteral("file"));
  QFile block(blocker);
  ASSERT_TRUE(block.open(QIODevice::WriteOnly));
  block.close();
  const TCaptureFault stalled(TCaptureFaultKind::CameraStalled, QStringLiteral("Cam"));
  struct TCase {
    const char* Name;
    QString Folder;
    QImage First;
    TCaptureFault Trouble;
    TClipRefusal::TWhy Why;
  };
  const TCase cases[] = {
      {"no live picture", Folder.path(), QImage(), {}, TClipRefusal::TWhy::NoLivePicture},
      {"camera in trouble", Folder.path(), QImage(), stalled, TClipRefusal::TWhy::NoLivePicture},
      {"folder under a file",
       blocker + QStringLiteral("/Pelmora"),
       Plain(Qt::red),
       {},
       TClipRefusal::TWhy::FolderNotMade},
      // It is there, and takes no new file, whoever runs the test.
      {"folder without new files",
       QStringLiteral("/proc"),
       Plain(Qt::red),
       {},
       TClipRefusal::TWhy::FileNotMade},
  };
  for (const TCase& one : cases) {
    SCOPED_TRACE(one.Name);
    Refusals.clear();
    Clip.SetFolder(one.Folder);
    Clip.Start(one.First, one.Trouble, false, 600);
    EXPECT_FALSE(Clip.Running());
    ASSERT_EQ(Refusals.size(), 1u);
    const TClipRefusal& refusal = Refusals[0];
    EXPECT_EQ(refusal.Why, one.Why);
    EXPECT_EQ(refusal.Trouble, one.Trouble);
    EXPECT_EQ(refusal.Folder, one.Folder);
    EXPECT_EQ(refusal.Reason.isEmpty(), one.Why != TClipRefusal::TWhy::FileNotMade)
        << refusal.Reason.toStdString();
  }
  EXPECT_TRUE(Started.empty());
  EXPECT_TRUE(Ends.empty());
  EXPECT_EQ(Files(), QStringList{QStringLiteral("file")});
}

// Sound: from the microphone when there is one and sound is on. Without one the clip is silent,
// and that is to be said at the first such clip only; with sound off nothing is to be said.
TEST_F(TClipRecordingTest, TheSilentClipIsSaidOnce) {
  struct TCase {
    const char* Name;
    const char* Microphone;
    bool Sound;
    bool HasSound;
    std::vector<bool> Started;
  };
  const TCase cases[] = {
      {"microphone", TestMicrophone, true, true, {false, false}},
      {"no microphone", NoMicrophone, true, false, {true, false}},
      {"sound off", TestMicrophone, false, false, {false, false}},
  };
  for (const TCase& one : cases) {
    SCOPED_TRACE(one.Name);
    qputenv("PELMORA_MICROPHONE", one.Microphone);
    TClipRecording clip(Clock);
    clip.SetFolder(Folder.path());
    std::vector<bool> started;
    QObject::connect(&clip, &TClipRecording::Started,
                     [&](bool SaySilent) { started.push_back(SaySilent); });
    for (int round = 0; round < 2; ++round) {
      clip.Start(Plain(Qt::red), {}, one.Sound, 600);
      ASSERT_TRUE(clip.Running());
      EXPECT_EQ(clip.HasSound(), one.HasSound);
      clip.Stop(TWhy::Stopped);
    }
    EXPECT_EQ(started, one.Started);
  }
}

namespace {

// The booth's core with a fake camera: the clip is of the pictures it shows, and the camera's
// failure or a change of camera ends it.
class TBoothClipTest : public testing::Test {
 protected:
  QTemporaryDir Pictures;
  TFakeMachine Machine;
  TManualClock Clock;
  std::unique_ptr<TBoothCore> Core;
  std::vector<TClipEnd> Ends;

  TBoothCore& Start(QStringList Names) {
    Machine.Names = std::move(Names);
    Core = std::make_unique<TBoothCore>(Machine, Clock);
    Core->SetPhotoFolder(Pictures.path(), QStringLiteral("Pelmora"));
    Core->SetOptions({.Sound = false});
    Core->ListVideoDevices();
    QObject::connect(&Core->Clip(), &TClipRecording::Ended,
                     [this](const TClipEnd& End) { Ends.push_back(End); });
    return *Core;
  }
  QString ClipFolder() const { return Pictures.filePath(QStringLiteral("Pelmora")); }
  // The cameras' reports come through the event loop.
  static void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
};

}  // namespace

// Each picture shown while recording goes into the clip; a camera that fails or a change of
// camera or format ends the clip with its reason, and the clip is saved under its name.
TEST_F(TBoothClipTest, TheCameraEndsTheClipWithItsReason) {
  struct TCase {
    const char* Name;
    std::function<void(TBoothCore&, TFakeMachine&)> Act;
    TWhy Why;
  };
  const TCase cases[] = {
      {"camera unplugged", [](TBoothCore&, TFakeMachine& Machine) { Machine.Cameras[0]->Unplug(); },
       TWhy::CameraFailed},
      {"another camera chosen", [](TBoothCore& Core, TFakeMachine&) { Core.ChooseCamera(1); },
       TWhy::CameraChanged},
      {"another format chosen", [](TBoothCore& Core, TFakeMachine&) { Core.ChooseFormat(1); },
       TWhy::CameraChanged},
  };
  for (const TCase& one : cases) {
    SCOPED_TRACE(one.Name);
    Ends.clear();
    TBoothCore& core = Start({QStringLiteral("Front"), QStringLiteral("Side")});
    QSignalSpy recording(&core, &TBoothCore::RecordingChanged);
    QSignalSpy saved(&core, &TBoothCore::ClipSaved);
    TFakeCamera& front = *Machine.Cameras[0];
    front.Deliver(Plain(Qt::red));
    core.StartRecording();
    ASSERT_TRUE(core.Recording());
    EXPECT_TRUE(core.Engine().Live()) << "every frame goes into the clip";
    for (QColor colour : {Qt::green, Qt::blue}) {
      front.Deliver(Plain(colour));
      Clock.Advance(500);
    }
    EXPECT_EQ(core.RecordingMilliseconds(), 1000);
    one.Act(core, Machine);
    Settle();
    EXPECT_FALSE(core.Recording());
    ASSERT_EQ(Ends.size(), 1u);
    EXPECT_EQ(Ends[0].Why, one.Why);
    EXPECT_TRUE(IsClipName(Ends[0].Name)) << Ends[0].Name.toStdString();
    EXPECT_EQ(core.LastClip(), QDir(ClipFolder()).filePath(Ends[0].Name));
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved[0][0].toString(), core.LastClip());
    ASSERT_EQ(recording.count(), 2);
    EXPECT_TRUE(recording[0][0].toBool());
    EXPECT_FALSE(recording[1][0].toBool());
    EXPECT_FALSE(core.Engine().Live()) << "the plain booth again";
    EXPECT_EQ(Discover(core.LastClip()).VideoStreams, 1);
    Core.reset();
    QDir(ClipFolder()).removeRecursively();
  }
}

// Without a live picture the core starts no clip and tells why; closing the booth ends a clip
// running, saved, without announcing it as a new clip.
TEST_F(TBoothClipTest, NoPictureNoClipAndClosingSavesIt) {
  TBoothCore& core = Start({QStringLiteral("Front")});
  QSignalSpy recording(&core, &TBoothCore::RecordingChanged);
  QSignalSpy refused(&core.Clip(), &TClipRecording::Refused);
  core.StartRecording();
  EXPECT_FALSE(core.Recording());
  ASSERT_EQ(refused.count(), 1);
  EXPECT_EQ(refused[0][0].value<TClipRefusal>().Why, TClipRefusal::TWhy::NoLivePicture);
  ASSERT_EQ(recording.count(), 1);
  EXPECT_FALSE(recording[0][0].toBool());

  Machine.Cameras[0]->Deliver(Plain(Qt::red));
  core.StartRecording();
  ASSERT_TRUE(core.Recording());
  QSignalSpy saved(&core, &TBoothCore::ClipSaved);
  core.Close();
  ASSERT_EQ(Ends.size(), 1u);
  EXPECT_EQ(Ends[0].Why, TWhy::Closed);
  EXPECT_EQ(QDir(ClipFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{Ends[0].Name});
  EXPECT_EQ(saved.count(), 0);
}
