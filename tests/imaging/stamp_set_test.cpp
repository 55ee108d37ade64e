#include "imaging/stamp_set.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "png_fixture.h"

using namespace png_fixture;

namespace {

// A 1x1 opaque stamp whose red level tells the files apart.
QByteArray OnePixelPng(int Red) { return MakePng(1, Rgb, {Bytes({Red, 0, 0})}); }

int RedOf(const Stamp& S) { return qRed(S.Picture.Image.pixel(0, 0)); }

TEST(StampSet, LoadsPngFilesInCaseInsensitiveNameOrderAndReportsBrokenOnes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path();
  ASSERT_TRUE(WriteFile(folder + "/b.png", OnePixelPng(30)));
  ASSERT_TRUE(WriteFile(folder + "/a.png", OnePixelPng(20)));
  ASSERT_TRUE(WriteFile(folder + "/A.PNG", OnePixelPng(10)));  // same name folded: exact name breaks the tie
  ASSERT_TRUE(WriteFile(folder + "/broken.png", QByteArray("\x89PNG\r\n\x1a\nnot a picture")));
  ASSERT_TRUE(WriteFile(folder + "/C.Png", OnePixelPng(40)));  // after the broken one: still loaded
  ASSERT_TRUE(WriteFile(folder + QString::fromUtf8("/ねこみみ.png"), OnePixelPng(50)));
  // Not stamps: a hidden file, a folder named like a stamp, a dangling link, other extensions.
  ASSERT_TRUE(WriteFile(folder + "/.hidden.png", OnePixelPng(99)));
  ASSERT_TRUE(QDir(folder).mkdir("folder.png"));
  ASSERT_TRUE(QFile::link(folder + "/missing-target", folder + "/dangling.png"));
  ASSERT_TRUE(WriteFile(folder + "/notes.txt", "x"));
  ASSERT_TRUE(WriteFile(folder + "/photo.png.bak", OnePixelPng(99)));

  const StampSet set = LoadStampSet(folder);

  const QStringList expectedTexts = {"A", "a", "b", "C", QString::fromUtf8("ねこみみ")};
  const std::vector<int> expectedReds = {10, 20, 30, 40, 50};
  ASSERT_EQ(set.Stamps.size(), expectedTexts.size());
  for (size_t i = 0; i < set.Stamps.size(); ++i) {
    EXPECT_EQ(set.Stamps[i].ItemText, expectedTexts[static_cast<qsizetype>(i)]) << i;
    EXPECT_EQ(RedOf(set.Stamps[i]), expectedReds[i]) << "item " << i << " shows another file";
  }
  ASSERT_EQ(set.Errors.size(), 1);
  EXPECT_TRUE(set.Errors[0].contains("broken.png")) << set.Errors[0].toStdString();
}

TEST(StampSet, MissingOrStamplessFolderGivesNoStampsAndNoError) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(WriteFile(dir.path() + "/haarcascade_frontalface_default.xml", "<opencv_storage/>"));

  for (const QString& folder : {dir.path(), dir.path() + "/absent"}) {
    const StampSet set = LoadStampSet(folder);
    EXPECT_TRUE(set.Stamps.empty()) << folder.toStdString();
    EXPECT_TRUE(set.Errors.isEmpty()) << folder.toStdString();
  }
}

// The sample stamps that the build lays out beside the programs, with the cascade.
TEST(StampSet, SampleStampsLoadWithTheCatEarsFirst) {
  const StampSet set = LoadStampSet(QFileInfo(PELMORA_CASCADE_FILE).absolutePath());
  EXPECT_TRUE(set.Errors.isEmpty()) << set.Errors.join('\n').toStdString();
  const QStringList shipped = {QString::fromUtf8("ねこみみ"), QString::fromUtf8("はなかんむり"),
                               QString::fromUtf8("はーと"), QString::fromUtf8("ほし"),
                               QString::fromUtf8("ティアラ")};
  ASSERT_EQ(set.Stamps.size(), static_cast<size_t>(shipped.size()));
  for (size_t i = 0; i < set.Stamps.size(); ++i)
    EXPECT_EQ(set.Stamps[i].ItemText, shipped[static_cast<qsizetype>(i)]) << i;
  for (const Stamp& stamp : set.Stamps) {
    SCOPED_TRACE(stamp.ItemText.toStdString());
    const QImage& image = stamp.Picture.Image;
    // Soft edges: some pixels are partly transparent, which only a per-pixel opacity gives.
    bool partly = false;
    for (int y = 0; y < image.height() && !partly; ++y)
      for (int x = 0; x < image.width() && !partly; ++x)
        partly = qAlpha(image.pixel(x, y)) > 0 && qAlpha(image.pixel(x, y)) < 255;
    EXPECT_TRUE(partly);
    // The camera picture shows through the corners and through the face in the middle ninth.
    EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0);
    int seeThrough = 0;
    const QRect face(image.width() / 3, image.height() / 3, image.width() / 3, image.height() / 3);
    for (int y = face.top(); y <= face.bottom(); ++y)
      for (int x = face.left(); x <= face.right(); ++x) seeThrough += qAlpha(image.pixel(x, y)) < 128;
    EXPECT_GT(seeThrough, face.width() * face.height() * 8 / 10);
  }
}

TEST(StampSet, ItemTextDropsTheLastFourCharacters) {
  const struct {
    const char* FileName;
    const char* ItemText;
  } cases[] = {
      {"crown.png", "crown"},    {"Cat.PNG", "Cat"}, {"two.dots.png", "two.dots"},
      {".png", ""},              {"png", ""},        {"a.png", "a"},
      {"ねこみみ.png", "ねこみみ"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StampItemText(QString::fromUtf8(c.FileName)), QString::fromUtf8(c.ItemText))
        << c.FileName;
}

}  // namespace
