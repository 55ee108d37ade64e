// Thumbnails of photos for the list of recent photos.
#include "imaging/thumbnail.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

#include "hostile_pictures.h"
#include "imaging/imaging_messages.h"
#include "imaging/jpeg_cost.h"
#include "imaging/jpeg_writer.h"
#include "imaging/message_catalogue.h"
#include "imaging/picture_reading.h"

namespace {

QString WriteFile(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Bytes) {
  QFile file(Dir.filePath(Name));
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(Bytes);
  return file.fileName();
}

QImage YellowCornerPhoto() {
  QImage photo = QImage(1600, 1200, QImage::Format_BGR888);
  photo.fill(Qt::blue);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) photo.setPixelColor(x, y, Qt::yellow);
  return photo;
}

}  // namespace

// A thumbnail fits its box with its aspect kept, read from a large photo at a smaller scale, from
// our own baseline photos and from progressive ones alike.
TEST(Thumbnail, FitsItsBox) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString baseline =
      WriteFile(dir, "baseline.jpg", EncodeJpeg(YellowCornerPhoto(), PhotoJpegQuality));
  const QString progressive =
      WriteFile(dir, "progressive.jpg", HostilePictures::Encode(YellowCornerPhoto(), "jpeg", true));
  const QString png =
      WriteFile(dir, "png.jpg", HostilePictures::Encode(YellowCornerPhoto(), "png"));
  for (const QString& path : {baseline, progressive, png}) {
    SCOPED_TRACE(path.toStdString());
    const TThumbnail thumbnail = ReadThumbnail(path, 120);
    ASSERT_EQ(thumbnail.Fault, TThumbnailFault::None);
    EXPECT_TRUE(ThumbnailFaultText(thumbnail).isEmpty());
    EXPECT_EQ(thumbnail.Picture.size(), QSize(120, 90));
    EXPECT_GT(qRed(thumbnail.Picture.pixel(10, 10)), 200);
    EXPECT_LT(qBlue(thumbnail.Picture.pixel(10, 10)), 60);
    EXPECT_GT(qBlue(thumbnail.Picture.pixel(110, 80)), 200);
  }
}

// Files named like photos that are none, or that would take more memory than a thumbnail may
// (ThumbnailMemoryLimitMB), give no picture and say why; the large ones are refused from their
// headers, before anything is decoded (decoded, the first would take 1.2 GB and many seconds).
TEST(Thumbnail, HostileFilesAreRefusedWithTheirReason) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Written by Qt's writer, row by row: converting the noise for ours would hand it to Qt's own
  // threads, whose hand-over the thread checks cannot follow.
  const QByteArray photo = HostilePictures::Encode(HostilePictures::Noise(640, 480), "jpeg");
  ASSERT_GT(photo.size(), 20'000);
  const QByteArray claiming = HostilePictures::ProgressiveJpegClaiming(16384, 12288);
  ASSERT_EQ(claiming.size(), 87692);
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    TThumbnailFault Fault;
  };
  const TCase cases[] = {
      {"20261217150805001.jpg", claiming, TThumbnailFault::TooLarge},
      // Just over the limit: a progressive 4:2:0 picture of 7600 x 6000 keeps 130.5 MB of
      // coefficients.
      {"20261217150805002.jpg", HostilePictures::ProgressiveJpegClaiming(7600, 6000, 2000),
       TThumbnailFault::TooLarge},
      {"20261217150805003.jpg", HostilePictures::PngClaiming(16384, 12288),
       TThumbnailFault::TooLarge},
      {"20261217150805004.jpg", HostilePictures::PngClaiming(6000, 6000),
       TThumbnailFault::TooLarge},
      {"20261217150805005.jpg", photo.left(20'000), TThumbnailFault::CutShort},
      {"20261217150805006.jpg", QByteArray(), TThumbnailFault::Empty},
      {"20261217150805007.jpg", "no picture", TThumbnailFault::NotAPicture},
      {"20261217150805008.jpg", photo.left(300), TThumbnailFault::NotAPicture},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const TThumbnail thumbnail = ReadThumbnail(WriteFile(dir, test.Name, test.Bytes), 120);
    EXPECT_EQ(thumbnail.Fault, test.Fault);
    EXPECT_TRUE(thumbnail.Picture.isNull());
    EXPECT_FALSE(ThumbnailFaultText(thumbnail).isEmpty());
  }
  EXPECT_EQ(ReadThumbnail(dir.filePath(cases[0].Name), 120).Width, 16384);
  EXPECT_TRUE(ThumbnailFaultText(ReadThumbnail(dir.filePath(cases[0].Name), 120))
                  .contains(QStringLiteral("16384 x 12288")));

  // What cannot be opened says why, in the user's words: missing, no regular file (a FIFO is
  // refused without waiting for a writer), no permission (which root has).
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
  const QByteArray fifo = QFile::encodeName(dir.filePath("fifo.jpg"));
  ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
  const struct {
    const char* Name;
    QString Reason;
  } refused[] = {{"missing.jpg", SystemReason(ENOENT)},
                 {"folder.jpg", ImagingText::NotARegularFile()},
                 {"fifo.jpg", ImagingText::NotARegularFile()}};
  for (const auto& one : refused) {
    const TThumbnail thumbnail = ReadThumbnail(dir.filePath(one.Name), 120);
    EXPECT_EQ(thumbnail.Fault, TThumbnailFault::Unreadable) << one.Name;
    EXPECT_EQ(thumbnail.Reason, one.Reason) << one.Name;
  }
  if (geteuid() != 0) {
    const QString locked = WriteFile(dir, "locked.jpg", photo);
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0), 0);
    const TThumbnail thumbnail = ReadThumbnail(locked, 120);
    EXPECT_EQ(thumbnail.Fault, TThumbnailFault::Unreadable);
    EXPECT_FALSE(thumbnail.Reason.isEmpty());
  }
}

// The coefficients a progressive decoder keeps: 2 bytes for each sample, whole MCUs.
TEST(Thumbnail, ProgressiveCoefficientBytes) {
  const int full[] = {1, 1, 1};
  const int halfLuma[] = {2, 1, 1};
  EXPECT_EQ(ProgressiveJpegCoefficientBytes(16384, 12288, 3, full, full),
            uint64_t{16384} * 12288 * 3 * 2);
  EXPECT_EQ(ProgressiveJpegCoefficientBytes(16384, 12288, 3, halfLuma, halfLuma),
            uint64_t{16384} * 12288 * 3 / 2 * 2);
  // 9 x 9 pixels: 2 x 2 blocks of luma, one MCU of 16 x 16.
  EXPECT_EQ(ProgressiveJpegCoefficientBytes(9, 9, 3, halfLuma, halfLuma), uint64_t{6} * 64 * 2);
}

// A camera file is decoded whole, so a progressive JPEG is refused from its header when its
// coefficients and the decoded picture together would pass the picture memory limit; the same
// picture as a baseline JPEG, or a progressive one of a camera's size, passes.
TEST(Thumbnail, ProgressiveCameraFileRefusedFromItsHeader) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto refusal = [&](const char* Name, const QByteArray& Bytes) {
    try {
      RequirePictureWithinLimit(WriteFile(dir, Name, Bytes));
    } catch (const std::runtime_error& error) {
      return QString::fromUtf8(error.what());
    }
    return QString();
  };
  const QString claiming =
      refusal("claiming.jpg", HostilePictures::ProgressiveJpegClaiming(16384, 12288));
  EXPECT_TRUE(claiming.contains(QStringLiteral("16384 x 12288"))) << claiming.toStdString();
  EXPECT_TRUE(claiming.contains(QStringLiteral("プログレッシブ JPEG"))) << claiming.toStdString();
  EXPECT_EQ(refusal("camera.jpg", HostilePictures::ProgressiveJpegClaiming(4000, 3000, 2000)),
            QString());
  EXPECT_EQ(refusal("real.jpg", HostilePictures::Encode(YellowCornerPhoto(), "jpeg", true)),
            QString());
}
