/*
 * Checks where a stamp lands around a face and which pixels it leaves in a BGR888 frame. Small
 * PNGs built in memory are decoded, prepared and drawn over a flat background, and the result is
 * compared with colours worked out in the test. The large stamp is built directly as an image and
 * held to a blend written out here, once with its visible runs supplied and once without. Other
 * cases cover clipping, refused frame formats and the layout of the visible runs.
 */
#include "imaging/stamp_drawing.h"

#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <stdexcept>

#include "png_fixture.h"

using namespace png_fixture;

namespace {

// Three different channel values, none of them 0 or 255, so swapped channels and untouched pixels
// both show.
const QColor Background(100, 150, 200);

QImage Frame(int Width, int Height) {
  QImage frame(Width, Height, QImage::Format_BGR888);
  frame.fill(Background);
  return frame;
}

// EXPECT and not ASSERT, because a fatal assertion needs a function returning void.
TStampPicture StampFromPng(const QByteArray& Png) {
  const QImage decoded = QImage::fromData(Png, "PNG");
  EXPECT_FALSE(decoded.isNull());
  return PrepareStampPicture(decoded);
}

// What one stamp pixel must leave on the background.
struct Expected {
  int Alpha;  // 0: left out, 255: covers, between: blended
  // Not premultiplied. With Alpha 0 it is multiplied away, so the cases leave it empty.
  QColor Colour;
};

// The face is 40 x 30, so the stamp reaches 40 further left and right and 30 further up and down.
// The second rectangle goes negative: placement does not clip, drawing does.
TEST(StampPlacement, ThreeTimesTheFaceWithTheFaceInTheMiddleNinth) {
  EXPECT_EQ(StampRectAround({100, 80, 140, 110}), (TRect{60, 50, 180, 140}));
  EXPECT_EQ(StampRectAround({0, 0, 10, 20}), (TRect{-10, -20, 20, 40}));
}

// Each kind of PNG transparency, drawn 1:1 over a plain frame and checked pixel by pixel.
TEST(StampDrawing, HonoursEachKindOfPngTransparency) {
  const QByteArray palette = Bytes({255, 0, 0, 0, 255, 0, 0, 0, 255});  // red, green, blue
  const QByteArray indices = Bytes({0, 1, 2});
  // The last bytes given to MakePng are the transparency data. For a palette they are one alpha
  // per entry, and entries past their end are opaque, so blue covers after {255, 128}. For RGB and
  // grey they name one colour, two bytes a channel.
  const struct {
    const char* Name;
    QByteArray Png;
    std::vector<Expected> Pixels;
  } cases[] = {
      {"RGBA: per-pixel alpha, blended",
       MakePng(3, Rgba, {Bytes({255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0})}),
       {{255, Qt::red}, {128, Qt::green}, {0, {}}}},
      {"palette, one entry half transparent: that colour is left out entirely",
       MakePng(3, Palette, {indices}, palette, Bytes({255, 128})),
       {{255, Qt::red}, {0, {}}, {255, Qt::blue}}},
      {"palette, several partly transparent entries: blended",
       MakePng(3, Palette, {indices}, palette, Bytes({64, 0, 200})),
       {{64, Qt::red}, {0, {}}, {200, Qt::blue}}},
      {"RGB with one transparent colour (red): masked",
       MakePng(3, Rgb, {Bytes({255, 0, 0, 0, 255, 0, 255, 0, 0})}, {}, Bytes({0, 255, 0, 0, 0, 0})),
       {{0, {}}, {255, Qt::green}, {0, {}}}},
      {"grey with one transparent level: only that level is left out, black stays",
       MakePng(3, Grey, {Bytes({0, 128, 255})}, {}, Bytes({0, 128})),
       {{255, Qt::black}, {0, {}}, {255, Qt::white}}},
      {"RGB without transparency: opaque",
       MakePng(3, Rgb, {Bytes({255, 0, 0, 0, 255, 0, 0, 0, 255})}),
       {{255, Qt::red}, {255, Qt::green}, {255, Qt::blue}}},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TStampPicture stamp = StampFromPng(c.Png);
    QImage frame = Frame(3, 1);
    DrawStamp(frame, stamp, {0, 0, 3, 1});
    for (int x = 0; x < 3; ++x) {
      const Expected& e = c.Pixels[static_cast<size_t>(x)];
      const double a = e.Alpha / 255.0;
      const QColor got = frame.pixelColor(x, 0);
      // One step of tolerance allows for rounding. Half transparent green at x = 1 expects red 100
      // * (127 / 255) = 49.8, so 49 and 50 both pass.
      EXPECT_NEAR(got.red(), e.Colour.red() * a + Background.red() * (1 - a), 1.0) << "x " << x;
      EXPECT_NEAR(got.green(), e.Colour.green() * a + Background.green() * (1 - a), 1.0)
          << "x " << x;
      EXPECT_NEAR(got.blue(), e.Colour.blue() * a + Background.blue() * (1 - a), 1.0) << "x " << x;
    }
  }
}

// A 2x2 stamp of four colours, for the stretching and clipping tests.
TStampPicture Quadrants() {
  return StampFromPng(
      MakePng(2, Rgb, {Bytes({255, 0, 0, 0, 255, 0}), Bytes({0, 0, 255, 255, 255, 0})}));
}

QColor QuadrantColour(int Column, int Row) {
  const QColor colours[2][2] = {{Qt::red, Qt::green}, {Qt::blue, Qt::yellow}};
  return colours[Row][Column];
}

TEST(StampDrawing, StretchesWidthAndHeightIndependentlyByNearestPixel) {
  QImage frame = Frame(10, 8);
  // Right and Bottom are exclusive, and a stamp pixel covers 3 columns and 2 rows. At (4, 3) the
  // indices are 3 / 3 = 1 and 1 / 2 = 0, which is green.
  const TRect target{1, 2, 7, 6};  // 6x4: the square stamp is drawn distorted
  DrawStamp(frame, Quadrants(), target);

  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const bool inside =
          x >= target.Left && x < target.Right && y >= target.Top && y < target.Bottom;
      const QColor expected =
          inside ? QuadrantColour((x - target.Left) / 3, (y - target.Top) / 2) : Background;
      EXPECT_EQ(frame.pixelColor(x, y), expected) << x << "," << y;
    }
  }
}

TEST(StampDrawing, ClipsAtTheFrameEdges) {
  // A face in the top-left corner: its stamp starts outside the frame.
  QImage frame = Frame(6, 6);
  // Stretching must count from the stamp's own corner, not from the frame's edge: column 0 is the
  // last one of the left quadrant (2 / 3 = 0), and column 1 already starts the right one (3 / 3 =
  // 1).
  DrawStamp(frame, Quadrants(),
            StampRectAround({0, 0, 2, 2}));  // (-2,-2)-(4,4), 3 pixels a quadrant
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const QColor expected =
          x < 4 && y < 4 ? QuadrantColour((x + 2) / 3, (y + 2) / 3) : Background;
      EXPECT_EQ(frame.pixelColor(x, y), expected) << x << "," << y;
    }

  // Past the bottom-right corner and wholly outside: no pixel is touched beyond the frame.
  QImage small = Frame(3, 3);
  DrawStamp(small, Quadrants(), {1, 1, 5, 5});
  EXPECT_EQ(small.pixelColor(0, 0), Background);
  EXPECT_EQ(small.pixelColor(1, 1), QuadrantColour(0, 0));
  EXPECT_EQ(small.pixelColor(2, 2), QuadrantColour(0, 0));
  const QImage before = small.copy();
  // These two rectangles only touch the frame, one ending at 0 and one starting at its width of 3,
  // so an edge off by one would show.
  DrawStamp(small, Quadrants(), {-9, -9, 0, 0});
  DrawStamp(small, Quadrants(), {3, 0, 9, 3});
  DrawStamp(small, Quadrants(), {1, 1, 1, 3});  // empty rectangle
  EXPECT_EQ(small, before);
}

TEST(StampDrawing, RefusesFramesOfAnotherFormat) {
  QImage frame(4, 4, QImage::Format_RGB32);
  EXPECT_THROW(DrawStamp(frame, Quadrants(), {0, 0, 4, 4}), std::invalid_argument);
}

}  // namespace

namespace {

// A stamp large enough for several drawing threads, with transparent holes in every row: drawn
// over only its visible runs, it must leave exactly the pixels a plain pixel-by-pixel blend leaves.
TEST(StampDrawing, LargeStampWithHolesMatchesPixelByPixelBlend) {
  QImage stampImage(97, 301, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < stampImage.height(); ++y)
    for (int x = 0; x < stampImage.width(); ++x) {
      const int alpha = (x / 7 + y / 5) % 3 == 0 ? 0 : (x + y) % 2 == 0 ? 255 : 128;
      // setPixel stores the value as it is in this format, so the colour has to be premultiplied
      // first.
      stampImage.setPixel(x, y, qPremultiply(qRgba(x * 2, y % 256, 90, alpha)));
    }
  TStampPicture stamp;
  stamp.Image = stampImage;
  stamp.Runs = FindVisibleRuns(stampImage);
  TStampPicture unprepared;  // no runs: they are found while drawing
  unprepared.Image = stampImage;

  // Reaches past the 420 x 600 frame on all four sides, so the clipped parts take part in the
  // scaling.
  const TRect target{-30, -40, 500, 700};
  QImage frame = Frame(420, 600);
  DrawStamp(frame, stamp, target);
  QImage same = Frame(420, 600);
  DrawStamp(same, unprepared, target);
  EXPECT_EQ(frame, same);

  for (int y = 0; y < frame.height(); y += 7) {
    for (int x = 0; x < frame.width(); x += 3) {
      // Takes the stamp pixel under the centre of the frame pixel, doubled to stay in integers:
      // for x = 0, (2 * 30 + 1) * 97 / 1060 = 5. The target is 530 x 740.
      const int sx = static_cast<int>((2 * int64_t{x + 30} + 1) * 97 / (2 * 530));
      const int sy = static_cast<int>((2 * int64_t{y + 40} + 1) * 301 / (2 * 740));
      const QRgb s = stampImage.pixel(sx, sy);
      const int a = qAlpha(s);
      // The source is already premultiplied, so only the background is weighted. Adding 127 rounds
      // to nearest: 100 under alpha 128 leaves (12700 + 127) / 255 = 50.
      const auto over = [a](int Source, int Destination) {
        return Source + (Destination * (255 - a) + 127) / 255;
      };
      const QColor expected(over(qRed(s), Background.red()), over(qGreen(s), Background.green()),
                            over(qBlue(s), Background.blue()));
      ASSERT_EQ(frame.pixelColor(x, y), expected) << x << "," << y;
    }
  }
}

TEST(StampDrawing, VisibleRunsSkipOnlyWhollyTransparentPixels) {
  QImage picture(6, 2, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  picture.setPixel(1, 0, qRgba(0, 0, 1, 1));  // barely visible still counts
  picture.setPixel(2, 0, qRgba(9, 9, 9, 255));
  picture.setPixel(5, 0, qRgba(9, 9, 9, 255));
  const TVisibleRuns runs = FindVisibleRuns(picture);
  // Row y owns the runs from RowRuns[y] up to, not including, RowRuns[y + 1]: row 0 has runs 0 and
  // 1, row 1 has none. End is exclusive too.
  ASSERT_EQ(runs.RowRuns, (std::vector<uint32_t>{0, 2, 2}));
  EXPECT_EQ(runs.VisibleRuns[0].First, 1);
  EXPECT_EQ(runs.VisibleRuns[0].End, 3);
  EXPECT_EQ(runs.VisibleRuns[1].First, 5);
  EXPECT_EQ(runs.VisibleRuns[1].End, 6);

  // A format without alpha gives one full-width run a row, so the unset pixels do not matter.
  const TVisibleRuns opaque = FindVisibleRuns(QImage(4, 3, QImage::Format_RGB32));
  ASSERT_EQ(opaque.RowRuns, (std::vector<uint32_t>{0, 1, 2, 3}));
  EXPECT_EQ(opaque.VisibleRuns[2].End, 4);
}

}  // namespace
