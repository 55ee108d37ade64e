// Clips whose pictures stop while the microphone goes on (a camera stalled or one that never
// delivered): the clip still ends, however it is ended, and plays with its picture as long as
// its sound. Before the held picture was repeated, the muxer stopped taking sound once the
// pictures stopped, the sound queues filled, and ending the clip waited for good on the
// microphone's thread.
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "booth/clip_recording.h"
#include "capture/clip_writer.h"
#include "capture/gst_support.h"
#include "clip_info.h"
#include "test_main.h"

namespace {

constexpr char LiveSound[] = "audiotestsrc is-live=true wave=ticks";
constexpr int Rate = 30;
const QSize Size(320, 240);
// Longer than the sound queues hold (two of three seconds each): the stall that made the end wait
// for good.
constexpr int StallSeconds = 7;
// How long a clip's end may take.
constexpr int EndLimit = 5000;

QImage Picture(int Number) {
  QImage picture(Size, QImage::Format_RGB32);
  picture.fill(QColor::fromHsv((Number * 47) % 360, 200, 220));
  return picture;
}

GstElement* Sound(const char* Description) {
  return gst_parse_bin_from_description(Description, TRUE, nullptr);
}

QString Describe(const TClipInfo& Info, const TClipTracks& Tracks) {
  return QStringLiteral(
             "read %1, %2 s, %3 video at %8/%9 frames a second, %4 sound; %5 pictures, last at "
             "%6 s, sound to %7 s")
      .arg(Info.Read)
      .arg(Info.Seconds)
      .arg(Info.VideoStreams)
      .arg(Info.AudioStreams)
      .arg(Tracks.Pictures)
      .arg(Tracks.LastPictureSeconds)
      .arg(Tracks.SoundEndSeconds)
      .arg(Info.RateNumerator)
      .arg(Info.RateDenominator);
}

// A clip of at least Seconds that plays: both streams, its picture lasting as its sound does, and
// no frame rate claimed (each picture has the time it came at).
bool PlaysFor(const QString& Path, double Seconds, QString& Found, int* Pictures = nullptr) {
  const TClipInfo info = Discover(Path);
  const TClipTracks tracks = DecodeTracks(Path);
  if (Pictures) *Pictures = tracks.Pictures;
  Found = Describe(info, tracks);
  return info.Read && info.VideoStreams == 1 && info.AudioStreams == 1 && info.RateNumerator == 0 &&
         info.Seconds >= Seconds && tracks.LastPictureSeconds >= Seconds - 0.5 &&
         std::abs(tracks.SoundEndSeconds - tracks.LastPictureSeconds) < 0.5;
}

}  // namespace

class TClipEndTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { EnsureGstreamer(); }

  // The writer alone: pictures that stop after a few, or never come, with a live microphone,
  // and with a sound source that is not live (it would run ahead of the pictures). The held
  // picture (or black) goes on at the clip's rate through the stall, the end is written in time,
  // and the sound lasts as long as the picture.
  void TheWriterEndsAfterThePicturesStop() {
    struct TCase {
      const char* Name;
      const char* Sound;
      int Pushed;
    };
    const TCase cases[] = {
        {"stalled after 5 pictures", LiveSound, 5},
        {"no picture ever", LiveSound, 0},
        {"sound not live", "audiotestsrc wave=ticks", 5},
    };
    for (const TCase& one : cases) {
      QTemporaryDir folder;
      const QString path = folder.filePath(QStringLiteral("clip.webm"));
      TClipWriter writer(
          {path, Size, Rate, Sound(one.Sound), one.Pushed > 0 ? Picture(0) : QImage()});
      for (int number = 1; number < one.Pushed; ++number)
        QVERIFY(QTest::qWaitFor([&] { return writer.Push(Picture(number)); }, 5000));
      // The camera has stalled: the clip's own pictures go on.
      QVERIFY2(
          QTest::qWaitFor(
              [&] { return writer.PicturesTaken() >= one.Pushed + StallSeconds * Rate * 9 / 10; },
              4 * StallSeconds * 1000),
          qPrintable(QStringLiteral("%1: %2 taken").arg(one.Name).arg(writer.PicturesTaken())));
      QVERIFY2(writer.Finish(EndLimit), one.Name);
      QString found;
      int pictures = 0;
      QVERIFY2(PlaysFor(path, StallSeconds * 3 / 4.0, found, &pictures),
               qPrintable(QString::fromUtf8(one.Name) + ": " + found));
      // Every picture the writer took is in the file, each at the time it came.
      QCOMPARE(qint64(pictures), writer.PicturesTaken());
      qInfo("%s: %s; %lld taken, %lld dropped", one.Name, qPrintable(found), writer.PicturesTaken(),
            writer.PicturesDropped());
    }
  }

  // A microphone that stops without ending: the end cannot be written, and the clip is let go at
  // the limit, keeping the pictures written before.
  void AMicrophoneThatStopsIsLetGoAtTheLimit() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clip.webm"));
    GstElement* sound = Sound("audiotestsrc is-live=true ! valve name=tap");
    TGstRef<GstElement> tap(gst_bin_get_by_name(GST_BIN(sound), "tap"));
    TClipWriter writer({path, Size, Rate, sound, Picture(0)});
    QVERIFY(QTest::qWaitFor([&] { return writer.PicturesTaken() >= 2 * Rate; }, 20000));
    g_object_set(tap.get(), "drop", TRUE, nullptr);
    QVERIFY(!writer.Finish(1000));
    const TClipTracks tracks = DecodeTracks(path);
    QVERIFY2(tracks.Pictures > 0, qPrintable(Describe(Discover(path), tracks)));
  }

  // The booth's recording over a real writer, the camera stalled after a few pictures: ended by
  // the user, by its length limit and by a change of camera, each clip is named and plays, and
  // Ended says why.
  void EveryEndOfAStalledClipIsNamedAndPlays() {
    qputenv("PELMORA_MICROPHONE", LiveSound);
    using TWhy = TClipEnd::TWhy;
    for (const TWhy why : {TWhy::Stopped, TWhy::LengthLimit, TWhy::CameraChanged}) {
      const QString name = QStringLiteral("end %1").arg(static_cast<int>(why));
      QTemporaryDir folder;
      // The system's clock: the writer stamps the pictures in real time, so the length limit
      // is counted in real time too.
      TClipRecording clip(TBoothClock::System());
      clip.SetFolder(folder.path());
      QSignalSpy ended(&clip, &TClipRecording::Ended);
      int seconds = 0;
      connect(&clip, &TClipRecording::SecondsChanged, this,
              [&](int Seconds) { seconds = Seconds; });
      clip.Start(Picture(0), {}, true, why == TWhy::LengthLimit ? StallSeconds : 60);
      QVERIFY2(clip.Running(), qPrintable(name));
      for (int number = 1; number < 5; ++number) clip.Add(Picture(number));
      if (why != TWhy::LengthLimit) {
        QVERIFY(QTest::qWaitFor([&] { return seconds >= StallSeconds; }, 4 * StallSeconds * 1000));
        clip.Stop(why);
      }
      QVERIFY2(QTest::qWaitFor([&] { return !ended.isEmpty(); }, 4 * StallSeconds * 1000),
               qPrintable(name));
      QCOMPARE(ended.size(), 1);
      const auto end = ended[0][0].value<TClipEnd>();
      QCOMPARE(end.Why, why);
      QVERIFY(end.Complete);
      QVERIFY(!clip.Running());
      const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
      QVERIFY2(
          files.size() == 1 &&
              QRegularExpression(QStringLiteral("^\\d{17}\\.webm$")).match(files[0]).hasMatch(),
          qPrintable(name + ": " + files.join(u' ')));
      QCOMPARE(end.Name, files[0]);
      QString found;
      QVERIFY2(PlaysFor(QDir(folder.path()).filePath(files[0]), StallSeconds - 1, found),
               qPrintable(name + ": " + found));
    }
  }

  // A clip whose end could not be written (the microphone gave nothing, so the muxer never
  // could complete the file) is named as unfinished, and Ended says so.
  void AClipNotCompletedIsNamedUnfinished() {
    qputenv("PELMORA_MICROPHONE", "audiotestsrc is-live=true ! valve drop=true");
    QTemporaryDir folder;
    TClipRecording clip(TBoothClock::System());
    clip.SetFolder(folder.path());
    QSignalSpy ended(&clip, &TClipRecording::Ended);
    clip.Start(Picture(0), {}, true, 60);
    clip.Stop(TClipEnd::TWhy::Stopped);
    QCOMPARE(ended.size(), 1);
    const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(files.size() == 1 && QRegularExpression(QStringLiteral("^\\d{17}-unfinished\\.webm$"))
                                      .match(files[0])
                                      .hasMatch(),
             qPrintable(files.join(u' ')));
    const auto end = ended[0][0].value<TClipEnd>();
    QCOMPARE(end.Name, files[0]);
    QVERIFY(!end.Complete);
    qputenv("PELMORA_MICROPHONE", LiveSound);
  }
};

PELMORA_TEST_MAIN(TClipEndTest)
#include "clip_end_test.moc"
