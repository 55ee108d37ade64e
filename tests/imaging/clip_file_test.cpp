// The files of clips: one left hidden by a program killed while recording is given its clip's
// name at the next start, never over a file there, and never while another program records it;
// the hidden file of a recording is made with the system's reason when it cannot be.
#include "imaging/clip_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "imaging/message_catalogue.h"
#include "png_fixture.h"

namespace {

QByteArray ReadAll(const QString& Path) {
  QFile file(Path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(ClipFile, LeftoverClipsAreGivenTheirNames) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Two left behind, the second at a moment whose name a file has already.
  ASSERT_TRUE(png_fixture::WriteFile(dir.filePath(".20240307140509042.webm.part"), "first"));
  ASSERT_TRUE(png_fixture::WriteFile(dir.filePath(".20240307140509050.webm.part"), "second"));
  ASSERT_TRUE(png_fixture::WriteFile(dir.filePath("20240307140509050.webm"), "the user's"));
  // One being recorded by another program now.
  const QString recording = dir.filePath(".20240307140509060.webm.part");
  auto held = std::make_unique<TClipPart>(recording);
  // Names alike that are not ours, and a link to a clip.
  const QStringList kept{".2024030714050906.webm.part", ".notaclip.webm.part",
                         "20240307140509070.webm.part", ".20240307140509080.webm.part.x"};
  for (const QString& name : kept) ASSERT_TRUE(png_fixture::WriteFile(dir.filePath(name), "x"));
  ASSERT_TRUE(QFile::link(dir.filePath("20240307140509050.webm"),
                          dir.filePath(".20240307140509090.webm.part")));

  EXPECT_EQ(RecoverLeftoverClips(dir.path()),
            QStringList({"20240307140509042.webm", "20240307140509051.webm"}));
  EXPECT_EQ(ReadAll(dir.filePath("20240307140509042.webm")), "first");
  EXPECT_EQ(ReadAll(dir.filePath("20240307140509051.webm")), "second");
  EXPECT_EQ(ReadAll(dir.filePath("20240307140509050.webm")), "the user's");
  EXPECT_TRUE(QFileInfo::exists(recording));
  for (const QString& name : kept + QStringList{".20240307140509090.webm.part"})
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
  // Once its program has let it go, the clip is one left behind too.
  held.reset();
  EXPECT_EQ(RecoverLeftoverClips(dir.path()), QStringList({"20240307140509060.webm"}));
  EXPECT_EQ(RecoverLeftoverClips(dir.filePath("missing")), QStringList());
}

// A folder where no file can be made: the reason is the system's, as for a photo.
TEST(ClipFile, APartThatCannotBeMadeSaysWhy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto reasonFor = [](const QString& Path) {
    try {
      TClipPart part(Path);
    } catch (const std::runtime_error& failure) {
      return std::string(failure.what());
    }
    return std::string("made");
  };
  EXPECT_EQ(reasonFor(dir.filePath("missing/.20240307140509042.webm.part")),
            SystemReason(ENOENT).toStdString());
  // Root writes in any folder.
  if (geteuid() != 0) {
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0500), 0);
    EXPECT_EQ(reasonFor(dir.filePath(".20240307140509042.webm.part")),
              SystemReason(EACCES).toStdString());
    chmod(QFile::encodeName(dir.path()).constData(), 0700);
  }
}

TEST(ClipFile, AnUnfinishedClipIsNamedSo) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QDateTime moment(QDate(2024, 3, 7), QTime(14, 5, 9, 42));
  const QString part = dir.filePath(ClipPartName(moment));
  ASSERT_TRUE(png_fixture::WriteFile(part, "clip"));
  EXPECT_EQ(NameClip(part, dir.path(), moment, false), "20240307140509042-unfinished.webm");
}
