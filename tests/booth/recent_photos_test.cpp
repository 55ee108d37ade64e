// The newest photos of the folder, by the names of their moments.
#include "booth/recent_photos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "../imaging/hostile_pictures.h"

namespace {

void Touch(const QString& Path) {
  QFile file(Path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(RecentPhotos, NewestFirstByTheMomentOnlyPhotosOfOurs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Made out of order, so that neither the order of making nor of the directory decides.
  for (const char* name :
       {"20261217150805665.jpg", "20251231235959999.jpg", "20261217150805665-strip.jpg",
        "20261217150809001.jpg", "20261217150806700.jpg", "holiday.jpg", "2026121715080566.jpg",
        "20261217150805665.png", "20261217150805665.jpg.part", "20991231235959999-other.jpg",
        ".pelmora-AbCdEf"})
    Touch(dir.filePath(QString::fromLatin1(name)));
  ASSERT_TRUE(QDir(dir.path()).mkdir("20991231235959999.jpg"));  // a folder is no photo

  struct TCase {
    const char* What;
    int Count;
    QString Except;
    QStringList Expected;
  };
  const TCase cases[] = {
      {"all, the strip after its first photo",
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
