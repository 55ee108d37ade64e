// Photos are saved under a free name: never over a file that is there, even when several
// programs save at the same moment.
#include "imaging/photo_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <thread>

#include <sys/stat.h>

#include "png_fixture.h"

namespace {

QByteArray ReadAll(const QString& Path) {
  QFile file(Path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PhotoFile, TakesTheNextFreeMillisecondAndKeepsWhatIsThere) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A photo copied in, and a folder, under the names of the first two moments.
  ASSERT_TRUE(png_fixture::WriteFile(dir.filePath("20240307140509042.jpg"), "the user's photo"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("20240307140509043.jpg"));
  const QDateTime moment(QDate(2024, 3, 7), QTime(14, 5, 9, 42));

  // Three shots at the same moment, as after the clock was set back.
  EXPECT_EQ(SavePhoto("first", dir.path(), moment), "20240307140509044.jpg");
  EXPECT_EQ(SavePhoto("second", dir.path(), moment), "20240307140509045.jpg");
  EXPECT_EQ(SavePhoto("third", dir.path(), moment), "20240307140509046.jpg");

  EXPECT_EQ(ReadAll(dir.filePath("20240307140509042.jpg")), "the user's photo");
  EXPECT_EQ(ReadAll(dir.filePath("20240307140509044.jpg")), "first");
  EXPECT_EQ(ReadAll(dir.filePath("20240307140509045.jpg")), "second");
  EXPECT_EQ(ReadAll(dir.filePath("20240307140509046.jpg")), "third");
  // No temporary file stays behind.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST(PhotoFile, TheNextMillisecondMayBeTheNextSecond) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(png_fixture::WriteFile(dir.filePath("20241231235959999.jpg"), "taken"));
  EXPECT_EQ(SavePhoto("new", dir.path(), QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999))),
            "20250101000000000.jpg");
}

TEST(PhotoFile, WritersSavingAtTheSameMomentNeverTakeTheSameName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QDateTime moment(QDate(2024, 3, 7), QTime(14, 5, 9, 0));
  constexpr int writers = 4;
  constexpr int photosEach = 25;
  QStringList names[writers];
  std::vector<std::thread> threads;
  for (int w = 0; w < writers; ++w)
    threads.emplace_back([&, w] {
      for (int p = 0; p < photosEach; ++p)
        names[w].append(SavePhoto(QByteArray::number(w * 1000 + p), dir.path(), moment));
    });
  for (std::thread& thread : threads) thread.join();

  // Every photo under a name of its own, holding what its writer wrote, the names one
  // millisecond after the other from the moment on.
  QSet<QString> all;
  for (int w = 0; w < writers; ++w)
    for (int p = 0; p < photosEach; ++p) {
      all.insert(names[w][p]);
      EXPECT_EQ(ReadAll(dir.filePath(names[w][p])), QByteArray::number(w * 1000 + p))
          << names[w][p].toStdString();
    }
  QSet<QString> expected;
  for (int i = 0; i < writers * photosEach; ++i)
    expected.insert(QStringLiteral("20240307140509%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
  EXPECT_EQ(all, expected);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), writers * photosEach);
}

}  // namespace

// A photo gets the permissions the user's umask leaves, as files other programs make do.
TEST(PhotoFile, FollowsTheUmask) {
  for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{077}}) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const mode_t before = umask(mask);
    const QString name = SavePhoto("photo", dir.path(), QDateTime(QDate(2024, 3, 7), QTime(1, 2)));
    umask(before);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(dir.filePath(name)).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << "umask " << std::oct << mask;
  }
}

// What a killed save left behind is removed; nothing else is, however alike its name.
TEST(PhotoFile, LeftoverTemporariesAreRemoved) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QStringList ours{".pelmora-Ab3xY9", ".pelmora-000000"};
  const QStringList kept{".pelmora-abc",   ".pelmora-Ab3xY9z", ".pelmora-Ab3-Y9",
                         "pelmora-Ab3xY9", ".pelmora-Link12",  "20240307140509042.jpg",
                         ".pelmora-Folder" /* a folder */};
  for (const QString& name : ours + kept.mid(0, 4) + kept.mid(5, 1))
    ASSERT_TRUE(png_fixture::WriteFile(dir.filePath(name), "bytes"));
  ASSERT_TRUE(QFile::link(dir.filePath("20240307140509042.jpg"), dir.filePath(".pelmora-Link12")));
  ASSERT_TRUE(QDir(dir.path()).mkdir(".pelmora-Folder"));

  EXPECT_EQ(RemoveLeftoverTemporaries(dir.path()), 2);
  for (const QString& name : ours)
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
  for (const QString& name : kept)
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
  EXPECT_EQ(RemoveLeftoverTemporaries(dir.filePath("missing")), 0);
}
