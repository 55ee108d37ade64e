#include "imaging/stamp_set.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "png_fixture.h"

using namespace png_fixture;

namespace {

// A 1x1 opaque stamp whose red level tells the files apart.
QByteArray OnePixelPng(int Red) { return MakePng(1, Rgb, {Bytes({Red, 0, 0})}); }

int RedOf(const TStamp& S) { return qRed(ReadStampPicture(S).Image.pixel(0, 0)); }

TEST(TStampSet, LoadsPngFilesInCaseInsensitiveNameOrderAndReportsBrokenOnes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path();
  ASSERT_TRUE(WriteFile(folder + "/b.png", OnePixelPng(30)));
  ASSERT_TRUE(WriteFile(folder + "/a.png", OnePixelPng(20)));
  ASSERT_TRUE(WriteFile(folder + "/A.PNG",
                        OnePixelPng(10)));  // same name folded: exact name breaks the tie
  ASSERT_TRUE(WriteFile(folder + "/broken.png", QByteArray("\x89PNG\r\n\x1a\nnot a picture")));
  ASSERT_TRUE(WriteFile(folder + "/C.Png", OnePixelPng(40)));  // after the broken one: still loaded
  ASSERT_TRUE(WriteFile(folder + QString::fromUtf8("/ねこみみ.png"), OnePixelPng(50)));
  // Not stamps: a hidden file, a folder named like a stamp, a dangling link, other extensions.
  ASSERT_TRUE(WriteFile(folder + "/.hidden.png", OnePixelPng(99)));
  ASSERT_TRUE(QDir(folder).mkdir("folder.png"));
  ASSERT_TRUE(QFile::link(folder + "/missing-target", folder + "/dangling.png"));
  ASSERT_TRUE(WriteFile(folder + "/notes.txt", "x"));
  ASSERT_TRUE(WriteFile(folder + "/photo.png.bak", OnePixelPng(99)));

  const TStampSet set = LoadStampSet(folder);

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

// Opens the pipe for writing, without waiting, until Done is set, so that a reader that opened
// it is let go; Opened tells whether anyone ever did.
class PipeWatch {
 public:
  explicit PipeWatch(const QString& Path)
      : fThread([this, path = QFile::encodeName(Path)] {
          while (!fDone) {
            const int descriptor = open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (descriptor >= 0) {
              fOpened = true;
              close(descriptor);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  ~PipeWatch() {
    fDone = true;
    fThread.join();
  }
  bool Opened() const { return fOpened; }

 private:
  std::atomic<bool> fDone = false;
  std::atomic<bool> fOpened = false;
  std::thread fThread;
};

// Only regular files are stamps, after links are followed: a pipe or a device named like a stamp
// is passed over unread (opening a pipe would wait for a writer for ever, a device such as
// /dev/zero would never end), directly or through a link; a link to a stamp is a stamp.
TEST(TStampSet, OnlyRegularFilesAreRead) {
  QTemporaryDir dir;
  QTemporaryDir elsewhere;
  ASSERT_TRUE(dir.isValid() && elsewhere.isValid());
  const QString folder = dir.path();
  ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/pipe.png").constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(folder + "/pipe.png", folder + "/link-to-pipe.png"));
  ASSERT_TRUE(QFile::link("/dev/zero", folder + "/zero.png"));
  ASSERT_TRUE(WriteFile(elsewhere.path() + "/red.png", OnePixelPng(60)));
  ASSERT_TRUE(QFile::link(elsewhere.path() + "/red.png", folder + "/linked.png"));

  TStampSet set;
  {
    const PipeWatch watch(folder + "/pipe.png");
    set = LoadStampSet(folder);
    EXPECT_FALSE(watch.Opened()) << "the pipe was opened for reading";
  }
  ASSERT_EQ(set.Stamps.size(), 1u);
  EXPECT_EQ(set.Stamps[0].ItemText, "linked");
  EXPECT_EQ(RedOf(set.Stamps[0]), 60);
  EXPECT_TRUE(set.Errors.isEmpty()) << set.Errors.join('\n').toStdString();
}

// A stamp wider or higher than 4096 pixels is refused by its header alone, naming the file and
// its size, however few pixels it has; one of 4096 x 4096 is taken. Nothing is decoded while the
// set is listed.
TEST(TStampSet, StampsOverTheSideLimitAreRefusedByTheirHeader) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto greyPicture = [](int Width, int Height) {
    return MakePng(Width, Grey, QList<QByteArray>(Height, QByteArray(Width, '\x80')));
  };
  ASSERT_TRUE(WriteFile(dir.path() + "/a-largest.png", greyPicture(4096, 4096)));
  ASSERT_TRUE(WriteFile(dir.path() + "/b-too-wide.png", greyPicture(4097, 1)));
  ASSERT_TRUE(WriteFile(dir.path() + "/c-too-high.png", greyPicture(1, 4097)));
  ASSERT_TRUE(WriteFile(dir.path() + "/d-too-large.png", greyPicture(4096, 4097)));

  const TStampSet set = LoadStampSet(dir.path());

  ASSERT_EQ(set.Stamps.size(), 1u);
  EXPECT_EQ(set.Stamps[0].ItemText, "a-largest");
  EXPECT_EQ(ReadStampPicture(set.Stamps[0]).Image.size(), QSize(4096, 4096));
  const QString limit =
      QString::fromUtf8(" ピクセルで、スタンプの上限 4096 x 4096 ピクセルを超えています");
  EXPECT_EQ(
      set.Errors,
      QStringList(
          {QString::fromUtf8("スタンプ「b-too-wide.png」を読み込めません: 4097 x 1") + limit,
           QString::fromUtf8("スタンプ「c-too-high.png」を読み込めません: 1 x 4097") + limit,
           QString::fromUtf8("スタンプ「d-too-large.png」を読み込めません: 4096 x 4097") + limit}));
}

// A file whose PNG header cannot be read is reported with what is wrong with it: empty, no PNG at
// all, or a PNG cut off before its picture data (the signature alone, or the signature and the
// header chunk).
TEST(TStampSet, UnreadableHeadersAreReportedWithTheirFault) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray whole = OnePixelPng(10);
  const QByteArray signature = whole.left(8);
  const QByteArray headerOnly = whole.left(8 + 4 + 4 + 13 + 4);  // length, "IHDR", data, CRC
  ASSERT_TRUE(whole.mid(12, 4) == "IHDR" && whole.mid(37, 4) == "IDAT");
  const struct {
    const char* Name;
    QByteArray Contents;
    const char* Fault;
  } cases[] = {
      {"empty.png", {}, "ファイルが空です"},
      {"text.png", "just some text\n", "PNG ファイルではありません"},
      {"signature-only.png", signature, "PNG のヘッダーが途中で切れているか壊れています"},
      {"header-only.png", headerOnly, "PNG のヘッダーが途中で切れているか壊れています"},
  };
  for (const auto& one : cases) ASSERT_TRUE(WriteFile(dir.path() + "/" + one.Name, one.Contents));

  const TStampSet set = LoadStampSet(dir.path());

  EXPECT_TRUE(set.Stamps.empty());
  QStringList expected;
  for (const auto& one : cases)
    expected.append(QString::fromUtf8("スタンプ「%1」を読み込めません: %2")
                        .arg(one.Name, QString::fromUtf8(one.Fault)));
  expected.sort(Qt::CaseInsensitive);
  EXPECT_EQ(set.Errors, expected);
}

// Stamps are decoded when drawn, one at a time: the picture held is the stamp drawn last, and a
// stamp whose pixels turn out broken is reported once by name and then draws nothing.
TEST(TStampSet, PicturesAreDecodedOnUseOneAtATime) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(WriteFile(dir.path() + "/a.png", OnePixelPng(10)));
  ASSERT_TRUE(WriteFile(dir.path() + "/b.png", OnePixelPng(20)));
  QByteArray cut = MakePng(64, Rgb, QList<QByteArray>(64, QByteArray(192, '\x40')));
  cut.truncate(cut.size() - 40);  // the header is whole, the pixels are not
  ASSERT_TRUE(WriteFile(dir.path() + "/cut.png", cut));
  const TStampSet set = LoadStampSet(dir.path());
  ASSERT_EQ(set.Stamps.size(), 3u);
  ASSERT_TRUE(set.Errors.isEmpty()) << set.Errors.join('\n').toStdString();

  TStampPictures pictures;
  EXPECT_EQ(qRed(pictures.For(set.Stamps[0])->Image.pixel(0, 0)), 10);
  EXPECT_EQ(qRed(pictures.For(set.Stamps[1])->Image.pixel(0, 0)), 20);
  // a.png is not held any more: it is read again, with what its file holds now.
  ASSERT_TRUE(WriteFile(dir.path() + "/a.png", OnePixelPng(30)));
  EXPECT_EQ(qRed(pictures.For(set.Stamps[0])->Image.pixel(0, 0)), 30);

  try {
    pictures.For(set.Stamps[2]);
    ADD_FAILURE() << "a broken stamp was drawn";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(QString::fromUtf8(error.what()),
              QString::fromUtf8("スタンプ「cut.png」を読み込めません: "
                                "PNG の画像データが途中で切れているか壊れています"))
        << error.what();
  }
  EXPECT_EQ(pictures.For(set.Stamps[2]), nullptr);
}

TEST(TStampSet, MissingOrStamplessFolderGivesNoStampsAndNoError) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(WriteFile(dir.path() + "/haarcascade_frontalface_default.xml", "<opencv_storage/>"));

  for (const QString& folder : {dir.path(), dir.path() + "/absent"}) {
    const TStampSet set = LoadStampSet(folder);
    EXPECT_TRUE(set.Stamps.empty()) << folder.toStdString();
    EXPECT_TRUE(set.Errors.isEmpty()) << folder.toStdString();
  }
}

// The sample stamps that the build lays out in the shipped data folder.
TEST(TStampSet, SampleStampsLoadWithTheCatEarsFirst) {
  const TStampSet set = LoadStampSet(QStringLiteral(PELMORA_STAMPS_DIR));
  EXPECT_TRUE(set.Errors.isEmpty()) << set.Errors.join('\n').toStdString();
  const QStringList shipped = {QString::fromUtf8("ねこみみ"), QString::fromUtf8("はなかんむり"),
                               QString::fromUtf8("はーと"), QString::fromUtf8("ほし"),
                               QString::fromUtf8("ティアラ")};
  ASSERT_EQ(set.Stamps.size(), static_cast<size_t>(shipped.size()));
  for (size_t i = 0; i < set.Stamps.size(); ++i)
    EXPECT_EQ(set.Stamps[i].ItemText, shipped[static_cast<qsizetype>(i)]) << i;
  for (const TStamp& stamp : set.Stamps) {
    SCOPED_TRACE(stamp.ItemText.toStdString());
    const QImage image = ReadStampPicture(stamp).Image;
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
      for (int x = face.left(); x <= face.right(); ++x)
        seeThrough += qAlpha(image.pixel(x, y)) < 128;
    EXPECT_GT(seeThrough, face.width() * face.height() * 8 / 10);
  }
}

TEST(TStampSet, ItemTextDropsTheLastFourCharacters) {
  const struct {
    const char* FileName;
    const char* ItemText;
  } cases[] = {
      {"crown.png", "crown"},
      {"Cat.PNG", "Cat"},
      {"two.dots.png", "two.dots"},
      {".png", ""},
      {"png", ""},
      {"a.png", "a"},
      {"ねこみみ.png", "ねこみみ"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StampItemText(QString::fromUtf8(c.FileName)), QString::fromUtf8(c.ItemText))
        << c.FileName;
}

}  // namespace
