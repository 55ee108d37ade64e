// The newest photos of the folder, by the names of their moments.
#include "booth/recent_photos.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
