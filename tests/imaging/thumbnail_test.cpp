// Thumbnails of photos for the list of recent photos.
#include "imaging/thumbnail.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "imaging/jpeg_writer.h"

// A thumbnail fits its box with its aspect kept, read from a large photo at a smaller scale;
// what is no picture, or no regular file, gives none.
TEST(Thumbnail, FitsItsBoxAndRefusesWhatIsNoPhoto) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage photo = QImage(1600, 1200, QImage::Format_BGR888);
  photo.fill(Qt::blue);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) photo.setPixelColor(x, y, Qt::yellow);
  QFile file(dir.filePath("big.jpg"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(EncodeJpeg(photo, PhotoJpegQuality));
  file.close();
  const QImage thumbnail = ReadThumbnail(file.fileName(), 120);
  EXPECT_EQ(thumbnail.size(), QSize(120, 90));
  EXPECT_GT(qRed(thumbnail.pixel(10, 10)), 200);
  EXPECT_LT(qBlue(thumbnail.pixel(10, 10)), 60);
  EXPECT_GT(qBlue(thumbnail.pixel(110, 80)), 200);

  QFile text(dir.filePath("text.jpg"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("no picture");
  text.close();
  EXPECT_TRUE(ReadThumbnail(text.fileName(), 120).isNull());
  EXPECT_TRUE(ReadThumbnail(dir.filePath("missing.jpg"), 120).isNull());
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
  EXPECT_TRUE(ReadThumbnail(dir.filePath("folder.jpg"), 120).isNull());
  const QByteArray fifo = QFile::encodeName(dir.filePath("fifo.jpg"));
  ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
  EXPECT_TRUE(ReadThumbnail(dir.filePath("fifo.jpg"), 120).isNull());
}
