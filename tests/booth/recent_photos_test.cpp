// The newest photos, strips and clips of the folder, by the time of their last write.
#include "booth/recent_photos.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "../imaging/hostile_pictures.h"

namespace {

// Makes the file Path, last written at Written, else at the moment its name gives when it has one
// (as the booth writes a photo at the moment it names it after), else now.
void Touch(const QString& Path, const QDateTime& Written = {}) {
  QFile file(Path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const QDateTime named = QDateTime::fromString(QFileInfo(Path).fileName().left(17),
                                                QStringLiteral("yyyyMMddHHmmsszzz"));
  const QDateTime time = Written.isValid() ? Written
                         : named.isValid() ? named
                                           : QDateTime::currentDateTime();
  ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

QDateTime At(const char* Moment) {
  return QDateTime::fromString(QString::fromLatin1(Moment), QStringLiteral("yyyyMMddHHmmsszzz"));
}

}  // namespace

TEST(RecentPhotos, NewestFirstOnlyFilesOfOurs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Made out of order, so that neither the order of making nor of the directory decides.
  for (const char* name :
       {"20261217150805665.jpg", "20251231235959999.jpg", "20261217150805665-strip.jpg",
        "20261217150809001.jpg", "20261217150806700.jpg", "holiday.jpg", "2026121715080566.jpg",
        "20261217150805665.png", "20261217150805665.jpg.part", "20991231235959999-other.jpg",
        ".pelmora-AbCdEf", ".20991231235959999.webm.part", "20991231235959999.mkv"})
    Touch(dir.filePath(QString::fromLatin1(name)));
  // A burst's strip is written a moment after its first photo.
  Touch(dir.filePath("20261217150805665-strip.jpg"), At("20261217150805666"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("20991231235959999.jpg"));  // a folder is no photo

  struct TCase {
    const char* What;
    int Count;
    QString Except;
    QStringList Expected;
  };
  const TCase cases[] = {
      {"all, the strip written after its first photo",
       10,
       {},
       {"20261217150809001.jpg", "20261217150806700.jpg", "20261217150805665-strip.jpg",
        "20261217150805665.jpg", "20251231235959999.jpg"}},
      {"the newest two", 2, {}, {"20261217150809001.jpg", "20261217150806700.jpg"}},
      {"without the one the slide shows",
       3,
       "20261217150809001.jpg",
       {"20261217150806700.jpg", "20261217150805665-strip.jpg", "20261217150805665.jpg"}},
      {"none asked", 0, {}, {}},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(NewestPhotos(dir.path(), c.Count, c.Except), c.Expected) << c.What;
  EXPECT_TRUE(NewestPhotos(dir.filePath("missing"), 3).isEmpty());
}

// Newest is the file's last write, which a restart of the program keeps: a burst's strip, written
// after its four photos, and a clip, written until it ends, come first, as the window showed
// them when they were saved; clips are listed too, finished or not. Files of the same
// millisecond go by the later name.
TEST(RecentPhotos, NewestByTheLastWriteClipsToo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::pair<const char*, const char*> files[] = {
      {"20261217150800000.jpg", "20261217150800000"},
      {"20261217150801000.jpg", "20261217150801000"},
      {"20261217150802000.jpg", "20261217150802000"},
      {"20261217150803000.jpg", "20261217150803000"},
      {"20261217150800000-strip.jpg", "20261217150803500"},
      // A clip begun before the burst and stopped after it, then a photo, then a clip cut short.
      {"20261217150759000.webm", "20261217150810000"},
      {"20261217150811000.jpg", "20261217150811000"},
      {"20261217150812000-unfinished.webm", "20261217150815000"},
      // Two of the same millisecond.
      {"20261217150700001.jpg", "20261217150700000"},
      {"20261217150700002.jpg", "20261217150700000"},
  };
  for (const auto& [name, written] : files) {
    QFile file(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.setFileTime(At(written), QFileDevice::FileModificationTime));
  }
  EXPECT_EQ(
      NewestPhotos(dir.path(), 20),
      (QStringList{"20261217150812000-unfinished.webm", "20261217150811000.jpg",
                   "20261217150759000.webm", "20261217150800000-strip.jpg", "20261217150803000.jpg",
                   "20261217150802000.jpg", "20261217150801000.jpg", "20261217150800000.jpg",
                   "20261217150700002.jpg", "20261217150700001.jpg"}));
  EXPECT_TRUE(IsClipName("20261217150759000.webm"));
  EXPECT_TRUE(IsClipName("20261217150812000-unfinished.webm"));
  EXPECT_FALSE(IsClipName(".20261217150759000.webm.part"));
  EXPECT_FALSE(IsClipName("20261217150800000.jpg"));
}

// The reader answers on the thread that made it, in the order asked, with a picture or the
// reason; a new list replaces the paths not begun, and a reader that goes with paths still
// waiting ends without answering them.
TEST(ThumbnailReader, AnswersInOrderOnItsOwnersThread) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto write = [&](const char* Name, const QByteArray& Bytes) {
    QFile file(dir.filePath(QString::fromLatin1(Name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
    return file.fileName();
  };
  const QString good = write("20261217150805001.jpg",
                             HostilePictures::Encode(HostilePictures::Noise(320, 240), "jpeg"));
  const QString claiming =
      write("20261217150805002.jpg", HostilePictures::ProgressiveJpegClaiming(16384, 12288));
  const QString empty = write("20261217150805003.jpg", {});

  TThumbnailReader reader(60);
  QStringList answered;
  QList<TThumbnailFault> faults;
  QObject::connect(&reader, &TThumbnailReader::Ready,
                   [&](const QString& Path, const TThumbnail& Thumbnail) {
                     EXPECT_EQ(QThread::currentThread(), reader.thread());
                     answered.append(Path);
                     faults.append(Thumbnail.Fault);
                     if (Thumbnail.Fault == TThumbnailFault::None) {
                       EXPECT_EQ(Thumbnail.Picture.size(), QSize(60, 45));
                     }
                   });
  reader.Read({claiming, good, empty});
  ASSERT_TRUE(QTest::qWaitFor([&] { return answered.size() == 3; }, 20000));
  EXPECT_EQ(answered, (QStringList{claiming, good, empty}));
  EXPECT_EQ(faults, (QList<TThumbnailFault>{TThumbnailFault::TooLarge, TThumbnailFault::None,
                                            TThumbnailFault::Empty}));

  QStringList many;
  for (int i = 0; i < 200; ++i) many.append(good);

  // A new list replaces the paths not begun: the many are cut short, the last list answered.
  answered.clear();
  reader.Read(many);
  reader.Read({empty});
  ASSERT_TRUE(QTest::qWaitFor([&] { return answered.contains(empty); }, 20000));
  EXPECT_EQ(answered.last(), empty);
  EXPECT_LT(answered.size(), 100);

  // Many paths, then the reader goes at once: it answers none of those still waiting, not
  // even through the events it had posted before it went.
  int answeredWhenGone = 0;
  int answeredAfter = 0;
  {
    TThumbnailReader leaving(60);
    QObject::connect(&leaving, &TThumbnailReader::Ready, [&] { ++answeredAfter; });
    leaving.Read(many);
    answeredWhenGone = answeredAfter;
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(answeredAfter, answeredWhenGone);
  EXPECT_LT(answeredAfter, 200);
}
