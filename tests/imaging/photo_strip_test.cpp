// The strip of a burst: four photos stacked top to bottom on white, each scaled to its box with
// its aspect kept; 600 x 1800 pixels, 300 dots an inch.
#include "imaging/photo_strip.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "imaging/jpeg_writer.h"
#include "imaging/photo_file.h"

namespace {

QImage Plain(int Width, int Height, QColor Colour) {
  QImage picture(Width, Height, QImage::Format_BGR888);
  picture.fill(Colour);
  return picture;
}

bool IsWhite(QRgb Pixel) {
  return qRed(Pixel) == 255 && qGreen(Pixel) == 255 && qBlue(Pixel) == 255;
}

// Every pixel of Area in Picture has Colour (within a step of rounding at the edges left out).
bool Filled(const QImage& Picture, QRect Area, QColor Colour) {
  for (int y = Area.top() + 1; y < Area.bottom(); ++y)
    for (int x = Area.left() + 1; x < Area.right(); ++x)
      if (Picture.pixelColor(x, y) != Colour) return false;
  return true;
}

}  // namespace

TEST(PhotoStrip, PlacesKeepAspectInsideTheMarginsInOrder) {
  struct TCase {
    const char* What;
    QSize Photo;
  };
  const TCase cases[] = {
      {"wide 4:3", {640, 480}}, {"wide 16:9", {1280, 720}}, {"tall 3:4", {480, 640}},
      {"square", {512, 512}},   {"tiny", {4, 3}},           {"very wide", {4000, 100}},
  };
  for (const TCase& c : cases) {
    QRect above;
    for (int i = 0; i < 4; ++i) {
      const QRect cell = PhotoStripCell(i, 4);
      const QRect place = PhotoStripPlace(c.Photo, i, 4);
      EXPECT_TRUE(cell.contains(place)) << c.What << " " << i;
      // One side fills its box; the aspect is kept to the pixel.
      EXPECT_TRUE(place.width() == cell.width() || place.height() == cell.height()) << c.What;
      EXPECT_LE(std::abs(place.width() * c.Photo.height() - place.height() * c.Photo.width()),
                std::max(c.Photo.width(), c.Photo.height()))
          << c.What;
      // The margin all round and between the photos, from the top down.
      EXPECT_GE(cell.left(), PhotoStripMargin);
      EXPECT_LE(cell.right(), PhotoStripWidth - 1 - PhotoStripMargin);
      EXPECT_GE(cell.top(),
                above.isNull() ? PhotoStripMargin : above.bottom() + 1 + PhotoStripMargin)
          << c.What << " " << i;
      above = cell;
    }
    EXPECT_LE(above.bottom(), PhotoStripHeight - 1 - PhotoStripMargin) << c.What;
  }
  EXPECT_TRUE(PhotoStripPlace({}, 0, 4).isEmpty());
}

TEST(PhotoStrip, StacksThePhotosOnWhite) {
  const std::vector<QImage> photos = {Plain(640, 480, Qt::red), Plain(640, 480, Qt::green),
                                      Plain(480, 640, Qt::blue), Plain(640, 480, Qt::black)};
  const QImage strip = ComposePhotoStrip(photos);
  ASSERT_EQ(strip.size(), QSize(PhotoStripWidth, PhotoStripHeight));
  for (int i = 0; i < 4; ++i) {
    const QRect place = PhotoStripPlace(photos[i].size(), i, 4);
    EXPECT_TRUE(Filled(strip, place, photos[i].pixelColor(0, 0))) << i;
    // Beside a tall photo and in the margins: white.
    const QRect cell = PhotoStripCell(i, 4);
    if (photos[i].height() > photos[i].width()) {
      EXPECT_TRUE(IsWhite(strip.pixel(cell.left() + 1, cell.center().y()))) << i;
    }
    EXPECT_TRUE(IsWhite(strip.pixel(cell.center().x(), cell.top() - PhotoStripMargin / 2))) << i;
  }
  EXPECT_TRUE(IsWhite(strip.pixel(5, 5)));
  EXPECT_TRUE(IsWhite(strip.pixel(PhotoStripWidth - 5, PhotoStripHeight - 5)));

  // A photo that is missing leaves its box white, the others keep their places.
  const QImage gap = ComposePhotoStrip({photos[0], QImage(), photos[2], photos[3]});
  EXPECT_TRUE(Filled(gap, PhotoStripCell(1, 4), Qt::white));
  EXPECT_TRUE(Filled(gap, PhotoStripPlace(photos[2].size(), 2, 4), Qt::blue));
}

TEST(PhotoStrip, IsNamedAfterTheFirstPhoto) {
  EXPECT_EQ(PhotoStripFileName("20261217150805665.jpg"), "20261217150805665-strip.jpg");
  EXPECT_EQ(PhotoStripFileName("/home/u/Pictures/Pelmora/20261217150805665.jpg"),
            "20261217150805665-strip.jpg");
}

// The file says how large it prints: 600 x 1800 at 300 dots an inch is 2 x 6 inches.
TEST(PhotoStrip, EncodedWithItsPrintDensity) {
  const QByteArray jpeg = EncodeJpeg(ComposePhotoStrip({Plain(64, 48, Qt::red)}), PhotoJpegQuality,
                                     PhotoStripDotsPerInch);
  QBuffer buffer;
  buffer.setData(jpeg);
  const QImage read = QImageReader(&buffer).read();
  ASSERT_FALSE(read.isNull());
  EXPECT_NEAR(read.dotsPerMeterX() * 0.0254, 300, 1);
  EXPECT_NEAR(read.dotsPerMeterY() * 0.0254, 300, 1);
  // Photos keep writing no density (JFIF's unit 0, aspect only), as before.
  const QByteArray photo = EncodeJpeg(Plain(64, 48, Qt::red), PhotoJpegQuality);
  ASSERT_GT(photo.size(), 14);
  EXPECT_EQ(photo.mid(6, 5), QByteArray("JFIF\0", 5));
  EXPECT_EQ(photo[13], 0);
}

// Saved under exactly its name, never over a file there.
TEST(PhotoStrip, SavedUnderItsNameNeverOverAFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SavePictureAs("strip", dir.path(), "20261217150805665-strip.jpg");
  QFile saved(dir.filePath("20261217150805665-strip.jpg"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), "strip");
  saved.close();
  try {
    SavePictureAs("another", dir.path(), "20261217150805665-strip.jpg");
    ADD_FAILURE() << "a file was replaced";
  } catch (const std::runtime_error& failure) {
    EXPECT_TRUE(QString::fromUtf8(failure.what()).contains("20261217150805665-strip.jpg"))
        << failure.what();
  }
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), "strip");
  // Nothing else is left behind, not even the hidden temporary file.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  EXPECT_THROW(SavePictureAs("x", dir.filePath("missing"), "a.jpg"), std::runtime_error);
}
