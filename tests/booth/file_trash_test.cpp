// Saved files moved to the trash and back, in a trash of the test's own (XDG_DATA_HOME), never
// the user's.
#include "booth/file_trash.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>

namespace {

class FileTrash : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fData.isValid() && fFolder.isValid());
    fOldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", fData.path().toLocal8Bit());
  }
  void TearDown() override {
    if (fOldData.isEmpty())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", fOldData);
  }

  QString Write(const char* Name, const QByteArray& Bytes) {
    QFile file(fFolder.filePath(QString::fromLatin1(Name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bytes);
    return file.fileName();
  }
  static QByteArray Read(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QStringList TrashNotes() const {
    return QDir(fData.filePath("Trash/info")).entryList(QDir::Files);
  }

  QTemporaryDir fData;
  QTemporaryDir fFolder;
  QByteArray fOldData;
};

}  // namespace

// The file leaves its folder for the trash, with the note the file managers read, and comes back
// to its name with its bytes; the note goes with it.
TEST_F(FileTrash, MovedAndPutBack) {
  const QString photo = Write("20261217150805665.jpg", "the photo's bytes");
  const TTrashResult trashed = MoveToTrash(photo);
  ASSERT_EQ(trashed.Why, TTrashResult::TWhy::Done) << trashed.Reason.toStdString();
  EXPECT_FALSE(QFile::exists(photo));
  EXPECT_TRUE(trashed.File.InTrash.startsWith(fData.path() + "/Trash/files/"));
  EXPECT_EQ(Read(trashed.File.InTrash), "the photo's bytes");
  EXPECT_EQ(TrashNotes(), QStringList{"20261217150805665.jpg.trashinfo"});

  const TTrashResult back = RestoreFromTrash(trashed.File);
  ASSERT_EQ(back.Why, TTrashResult::TWhy::Done) << back.Reason.toStdString();
  EXPECT_EQ(Read(photo), "the photo's bytes");
  EXPECT_FALSE(QFile::exists(trashed.File.InTrash));
  EXPECT_TRUE(TrashNotes().isEmpty());
}

// Nothing is lost when a move cannot be made: a file gone meanwhile is said so; a file that took
// the name keeps it and the trashed one stays in the trash; a trash emptied meanwhile is said so.
TEST_F(FileTrash, FailuresLoseNothing) {
  const TTrashResult gone = MoveToTrash(fFolder.filePath("20261217150805000.jpg"));
  EXPECT_EQ(gone.Why, TTrashResult::TWhy::Failed);
  EXPECT_FALSE(gone.Reason.isEmpty());

  const QString photo = Write("20261217150805665.jpg", "the old photo");
  const TTrashResult trashed = MoveToTrash(photo);
  ASSERT_EQ(trashed.Why, TTrashResult::TWhy::Done) << trashed.Reason.toStdString();
  Write("20261217150805665.jpg", "a new file of the name");
  EXPECT_EQ(RestoreFromTrash(trashed.File).Why, TTrashResult::TWhy::NameTaken);
  EXPECT_EQ(Read(photo), "a new file of the name");
  EXPECT_EQ(Read(trashed.File.InTrash), "the old photo");

  ASSERT_TRUE(QFile::remove(photo));
  ASSERT_TRUE(QFile::remove(trashed.File.InTrash));
  EXPECT_EQ(RestoreFromTrash(trashed.File).Why, TTrashResult::TWhy::NotInTrash);
  EXPECT_FALSE(QFile::exists(photo));
}

// A trash that cannot be made (a file where its folder would be, or no folder above it that can
// be made) is said with its path; the photo stays, and nothing goes to the working folder.
TEST_F(FileTrash, NoTrashLeavesTheFile) {
  const QString photo = Write("20261217150805665.jpg", "the photo's bytes");
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const QString oldWork = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  // The file in the way, and the data folder the trash goes into.
  const std::pair<QString, QString> cases[] = {
      {fData.filePath("Trash"), fData.path()},
      {fData.filePath("blocked"), fData.filePath("blocked/share")}};
  for (const auto& [blocking, dataHome] : cases) {
    QFile blocker(blocking);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
    const TTrashResult result = MoveToTrash(photo);
    EXPECT_EQ(result.Why, TTrashResult::TWhy::NoTrash) << dataHome.toStdString();
    EXPECT_EQ(result.Reason, dataHome + "/Trash");
    EXPECT_EQ(Read(photo), "the photo's bytes");
    EXPECT_TRUE(QDir(work.path()).isEmpty());
    ASSERT_TRUE(blocker.remove());
  }
  ASSERT_TRUE(QDir::setCurrent(oldWork));
}
