// The strip of a burst: the photos stacked top to bottom, each filling its cell, cropped around
// the faces found in it, in a border around and between the cells, with a caption line at the
// bottom; 600 pixels wide at 300 dots an inch, as tall as the count of photos asks.
#include "imaging/photo_strip.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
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

// Every pixel of Area in Picture has Colour (within a step of rounding at the edges left out).
bool Filled(const QImage& Picture, QRect Area, QColor Colour) {
  for (int y = Area.top() + 1; y < Area.bottom(); ++y)
    for (int x = Area.left() + 1; x < Area.right(); ++x)
      if (Picture.pixelColor(x, y) != Colour) return false;
  return true;
}

// Pixels of Area in Picture that are not the border's colour: the caption's letters.
int Ink(const QImage& Picture, QRect Area) {
  int ink = 0;
  for (int y = Area.top(); y <= Area.bottom(); ++y)
    for (int x = Area.left(); x <= Area.right(); ++x)
      if (Picture.pixelColor(x, y) != PhotoStripBorderColour) ++ink;
  return ink;
}

const TStripCaption Day{QDate(2026, 12, 18), {}};

// The caption's letters need the fonts of a graphical application, as the program has.
class PhotoStripCaption : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QCoreApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "imaging_tests";
      static char* argv[] = {name, nullptr};
      static QGuiApplication application(argc, argv);
    }
  }
};

}  // namespace

// Each cell lies inside the border, below the one before, the caption's band below the last; the
// strip is as tall as its count asks (four photos: 2 x 6 inches).
TEST(PhotoStrip, CellsStackInsideTheBorderAboveTheCaption) {
  EXPECT_EQ(PhotoStripHeight(4), 1800);
  for (int count = 2; count <= 6; ++count) {
    QRect above;
    for (int i = 0; i < count; ++i) {
      const QRect cell = PhotoStripCell(i, count);
      EXPECT_EQ(cell.left(), PhotoStripMargin) << count;
      EXPECT_EQ(cell.right(), PhotoStripWidth - 1 - PhotoStripMargin) << count;
      EXPECT_EQ(cell.top(),
                above.isNull() ? PhotoStripMargin : above.bottom() + 1 + PhotoStripMargin)
          << count << " " << i;
      above = cell;
    }
    const QRect caption = PhotoStripCaptionBand(count);
    EXPECT_EQ(caption.top(), above.bottom() + 1 + PhotoStripMargin) << count;
    EXPECT_EQ(caption.bottom(), PhotoStripHeight(count) - 1) << count;
  }
}

// A photo of any shape fills its cell: the crop has the cell's aspect, lies inside the photo and
// is as large as the photo allows.
TEST(PhotoStrip, TheCropFillsTheCellWithinThePhoto) {
  struct TCase {
    const char* What;
    QSize Photo;
  };
  const TCase cases[] = {
      {"wide 4:3", {640, 480}}, {"wide 16:9", {1280, 720}}, {"tall 3:4", {480, 640}},
      {"square", {512, 512}},   {"tiny", {4, 3}},           {"very wide", {4000, 100}},
  };
  const QSize cell = PhotoStripCell(0, 4).size();
  for (const TCase& c : cases) {
    const QRect crop = PhotoStripCrop(c.Photo, cell, {});
    EXPECT_TRUE(QRect(QPoint(), c.Photo).contains(crop)) << c.What;
    EXPECT_TRUE(crop.width() == c.Photo.width() || crop.height() == c.Photo.height()) << c.What;
    EXPECT_LE(std::abs(crop.width() * cell.height() - crop.height() * cell.width()),
              std::max(cell.width(), cell.height()))
        << c.What;
  }
  EXPECT_TRUE(PhotoStripCrop({}, cell, {}).isEmpty());
}

// The crop is centred on the faces, or on the photo without any; a face near an edge keeps the
// crop inside the photo.
TEST(PhotoStrip, TheCropIsCentredOnTheFaces) {
  const QSize photo(1280, 720);
  const QSize cell = PhotoStripCell(0, 4).size();  // 540 x 390: 997 x 720 of the photo
  struct TCase {
    const char* What;
    std::vector<QRect> Faces;
    QPoint Centre;
  };
  const TCase cases[] = {
      {"no face", {}, {640, 360}},
      {"a face left of the middle", {QRect(510, 200, 100, 100)}, {559, 360}},
      {"a face right of the middle", {QRect(700, 300, 120, 120)}, {759, 360}},
      {"a face at the left edge", {QRect(0, 100, 80, 80)}, {498, 360}},
      {"a face at the right edge", {QRect(1200, 600, 80, 80)}, {781, 360}},
      {"two faces: the middle of both",
       {QRect(300, 100, 100, 100), QRect(900, 100, 100, 100)},
       {649, 360}},
  };
  for (const TCase& c : cases) {
    const QRect crop = PhotoStripCrop(photo, cell, c.Faces);
    EXPECT_EQ(crop.height(), 720) << c.What;
    EXPECT_NEAR(crop.center().x(), c.Centre.x(), 1) << c.What;
    EXPECT_NEAR(crop.center().y(), c.Centre.y(), 1) << c.What;
  }
  // In a tall photo the crop moves up and down to the face.
  const QRect tall = PhotoStripCrop({720, 1280}, cell, {QRect(300, 100, 100, 100)});
  EXPECT_EQ(tall.width(), 720);
  EXPECT_EQ(tall.top(), 0);
  const QRect low = PhotoStripCrop({720, 1280}, cell, {QRect(300, 800, 100, 100)});
  EXPECT_NEAR(low.center().y(), 849, 1);
}

// The photos fill their cells to the edges, with no band of the border inside a cell; the face of
// a photo is in the middle of its cell; the border runs around and between the cells.
TEST(PhotoStrip, PhotosFillTheirCellsInTheBorder) {
  const std::vector<QColor> colours = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
  std::vector<TStripPhoto> photos;
  for (QColor colour : colours) photos.push_back({Plain(1280, 720, colour), {}});
  // A tall photo too: it fills its cell as the wide ones do.
  photos[2].Picture = Plain(480, 640, Qt::blue);
  // A black "face" right of the middle of the last photo lands in the middle of its cell.
  QImage& last = photos[4].Picture;
  for (int y = 320; y < 400; ++y)
    for (int x = 700; x < 780; ++x) last.setPixelColor(x, y, Qt::black);
  photos[4].Faces = {QRect(700, 320, 80, 80)};
  const QImage strip = ComposePhotoStrip(photos, Day);
  const int count = static_cast<int>(photos.size());
  ASSERT_EQ(strip.size(), QSize(PhotoStripWidth, PhotoStripHeight(count)));
  for (int i = 0; i < count; ++i) {
    const QRect cell = PhotoStripCell(i, count);
    if (i < 4) {
      EXPECT_TRUE(Filled(strip, cell, colours[static_cast<size_t>(i)])) << i;
    }
    // The border above each cell and on both sides of it.
    EXPECT_EQ(strip.pixelColor(cell.center().x(), cell.top() - PhotoStripMargin / 2),
              PhotoStripBorderColour)
        << i;
    EXPECT_EQ(strip.pixelColor(PhotoStripMargin / 2, cell.center().y()), PhotoStripBorderColour);
    EXPECT_EQ(strip.pixelColor(PhotoStripWidth - PhotoStripMargin / 2, cell.center().y()),
              PhotoStripBorderColour);
  }
  const QRect lastCell = PhotoStripCell(4, count);
  EXPECT_EQ(strip.pixelColor(lastCell.center()), QColor(Qt::black));
  EXPECT_EQ(strip.pixelColor(lastCell.left() + 5, lastCell.center().y()), QColor(Qt::cyan));
  EXPECT_EQ(strip.pixelColor(lastCell.right() - 5, lastCell.center().y()), QColor(Qt::cyan));

  // A photo that is missing leaves its cell empty, the others keep their places.
  const QImage gap = ComposePhotoStrip({photos[0], {}, photos[2], photos[3]}, Day);
  EXPECT_TRUE(Filled(gap, PhotoStripCell(1, 4), PhotoStripBorderColour));
  EXPECT_TRUE(Filled(gap, PhotoStripCell(2, 4), Qt::blue));
}

// The caption line holds the date, and the user's text after it when there is one.
TEST(PhotoStrip, CaptionTextIsTheDateAndTheUsersText) {
  struct TCase {
    QString Text;
    QString Expected;
  };
  const TCase cases[] = {
      {"", "2026-12-18"},
      {"Aiko & Ren", "2026-12-18  Aiko & Ren"},
      {"  two\nlines  ", "2026-12-18  two lines"},
      {"   ", "2026-12-18"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(PhotoStripCaptionText({QDate(2026, 12, 18), c.Text}), c.Expected)
        << c.Text.toStdString();
}

// The caption is written in its band below the photos; the user's text makes the line longer,
// and a text too long for the strip stays within it.
TEST_F(PhotoStripCaption, IsWrittenInItsBand) {
  const std::vector<TStripPhoto> photos(3, TStripPhoto{Plain(640, 480, Qt::red), {}});
  const QRect band = PhotoStripCaptionBand(3);
  const QImage dateOnly = ComposePhotoStrip(photos, Day);
  const QImage withText = ComposePhotoStrip(photos, {Day.Date, QStringLiteral("Pelmora party")});
  const int dateInk = Ink(dateOnly, band);
  EXPECT_GT(dateInk, 100);
  EXPECT_GT(Ink(withText, band), dateInk + 100);
  // Nothing of it outside the band: the border around is untouched.
  const QRect below(0, band.bottom(), PhotoStripWidth, 1);
  const QRect left(0, band.top(), PhotoStripMargin, band.height());
  EXPECT_EQ(Ink(withText, below) + Ink(withText, left), 0);
  const QImage longText = ComposePhotoStrip(photos, {Day.Date, QString(200, QChar(u'W'))});
  EXPECT_EQ(Ink(longText, left), 0);
  EXPECT_EQ(Ink(longText, QRect(PhotoStripWidth - PhotoStripMargin, band.top(), PhotoStripMargin,
                                band.height())),
            0);
}

TEST(PhotoStrip, IsNamedAfterTheFirstPhoto) {
  EXPECT_EQ(PhotoStripFileName("20261217150805665.jpg"), "20261217150805665-strip.jpg");
  EXPECT_EQ(PhotoStripFileName("/home/u/Pictures/Pelmora/20261217150805665.jpg"),
            "20261217150805665-strip.jpg");
}

// The file says how large it prints: 600 pixels at 300 dots an inch are 2 inches.
TEST(PhotoStrip, EncodedWithItsPrintDensity) {
  const QByteArray jpeg = EncodeJpeg(ComposePhotoStrip({{Plain(64, 48, Qt::red), {}}}, Day),
                                     PhotoJpegQuality, PhotoStripDotsPerInch);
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
