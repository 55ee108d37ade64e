#include "imaging/preview_scaling.h"

#include <gtest/gtest.h>

#include "imaging/row_bands.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <vector>

namespace {

// Every pixel a colour of its own, from its position.
QImage Numbered(int Width, int Height) {
  QImage frame(Width, Height, QImage::Format_BGR888);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x)
      frame.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
  return frame;
}

// The average of Frame's area under target pixel (X, Y) of a Width x Height picture, channel by
// channel, integrated in floating point over the frame's pixel squares.
QRgb AreaAverage(const QImage& Frame, int Width, int Height, int X, int Y) {
  const double sx = static_cast<double>(Frame.width()) / Width,
               sy = static_cast<double>(Frame.height()) / Height;
  const double left = X * sx, right = (X + 1) * sx, top = Y * sy, bottom = (Y + 1) * sy;
  double sum[3] = {};
  for (int v = static_cast<int>(top); v < bottom && v < Frame.height(); ++v)
    for (int u = static_cast<int>(left); u < right && u < Frame.width(); ++u) {
      const double area = (std::min(right, u + 1.0) - std::max(left, double(u))) *
                          (std::min(bottom, v + 1.0) - std::max(top, double(v)));
      const QRgb pixel = Frame.pixel(u, v);
      sum[0] += area * qRed(pixel);
      sum[1] += area * qGreen(pixel);
      sum[2] += area * qBlue(pixel);
    }
  const double whole = sx * sy;
  return qRgb(qRound(sum[0] / whole), qRound(sum[1] / whole), qRound(sum[2] / whole));
}

TEST(PreviewScaling, FitsTheBoxWithAspectKeptAveragingTheAreaUnderEachPixel) {
  struct Case {
    QSize Frame, Box, Fitted;
  } cases[] = {
      {{640, 480}, {384, 288}, {384, 288}},
      {{1280, 720}, {400, 400}, {400, 225}},  // limited by the width
      {{300, 900}, {500, 300}, {100, 300}},   // limited by the height
      {{160, 120}, {320, 240}, {320, 240}},   // enlarged
      {{333, 251}, {333, 251}, {333, 251}},   // the same size: a converted copy
      {{1000, 700}, {700, 1000}, {700, 490}},
      {{1001, 77}, {91, 77}, {91, 7}},           // eleven columns and rows under each pixel
      {{37, 29}, {23, 18}, {22, 18}},            // rows of bytes that are no multiple of 16
      {{2560, 1440}, {1536, 864}, {1536, 864}},  // 60 %, as the preview starts
  };
  for (const Case& c : cases) {
    const QImage frame = Numbered(c.Frame.width(), c.Frame.height());
    QImage fitted;
    ScaleToFit(frame, c.Box, fitted);
    ASSERT_EQ(fitted.size(), c.Fitted) << c.Frame.width() << "x" << c.Frame.height();
    EXPECT_EQ(fitted.format(), QImage::Format_RGB32);
    // Within one step of the exact average (the weights are fixed-point fractions); at the
    // frame's own size exactly the frame.
    const int tolerance = c.Frame == c.Fitted ? 0 : 1;
    for (int y = 0; y < fitted.height(); ++y)
      for (int x = 0; x < fitted.width(); ++x) {
        const QRgb expected = AreaAverage(frame, fitted.width(), fitted.height(), x, y);
        const QRgb got = fitted.pixel(x, y);
        ASSERT_LE(std::abs(qRed(got) - qRed(expected)), tolerance) << x << "," << y;
        ASSERT_LE(std::abs(qGreen(got) - qGreen(expected)), tolerance) << x << "," << y;
        ASSERT_LE(std::abs(qBlue(got) - qBlue(expected)), tolerance) << x << "," << y;
      }
  }
}

// A part of the box: its pixels are those of the whole picture scaled, and the others are left
// as they were; a part reaching past the picture is cut to it.
TEST(PreviewScaling, OnlyThePartAskedForIsWritten) {
  struct Case {
    QSize Frame, Box;
    QRect Part;
  } cases[] = {
      {{1280, 720}, {768, 432}, {0, 0, 658, 432}},         // the scroll box's view at 720p
      {{3840, 2160}, {2304, 1296}, {700, 900, 642, 484}},  // scrolled to the middle
      {{640, 480}, {640, 480}, {100, 50, 30, 20}},         // at the frame's own size
      {{200, 100}, {120, 60}, {100, 40, 500, 500}},        // past the picture's corner
  };
  const QRgb untouched = qRgb(1, 2, 3);
  for (const Case& c : cases) {
    const QImage frame = Numbered(c.Frame.width(), c.Frame.height());
    QImage whole;
    ScaleToFit(frame, c.Box, whole);
    QImage part(whole.size(), QImage::Format_RGB32);
    part.fill(untouched);
    const uchar* memory = part.constBits();
    ScaleToFit(frame, c.Box, part, c.Part);
    ASSERT_EQ(part.constBits(), memory);
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x)
        ASSERT_EQ(part.pixel(x, y), c.Part.contains(x, y) ? whole.pixel(x, y) : untouched)
            << c.Frame.width() << "x" << c.Frame.height() << " at " << x << "," << y;
  }
}

TEST(PreviewScaling, NothingToShow) {
  QImage fitted(4, 4, QImage::Format_RGB32);
  ScaleToFit(QImage(), {100, 100}, fitted);
  EXPECT_TRUE(fitted.isNull());
  ScaleToFit(Numbered(8, 8), {0, 100}, fitted);
  EXPECT_TRUE(fitted.isNull());
}

TEST(PreviewScaling, ReusesItsOwnMemoryButNeverAPictureSharedElsewhere) {
  const QImage first = Numbered(200, 100);
  const QImage second = Numbered(100, 50).scaled(200, 100);
  QImage fitted;
  ScaleToFit(first, {100, 50}, fitted);
  const QImage kept = fitted;  // shared, as a picture handed on would be
  ScaleToFit(second, {100, 50}, fitted);
  EXPECT_NE(kept.constBits(), fitted.constBits());
  QImage again;
  ScaleToFit(first, {100, 50}, again);
  EXPECT_EQ(kept, again);  // the shared copy kept the first picture

  const uchar* memory = fitted.constBits();
  ScaleToFit(first, {100, 50}, fitted);
  EXPECT_EQ(fitted.constBits(), memory);
  EXPECT_EQ(fitted, again);
}

TEST(RowBands, EveryRowExactlyOnce) {
  for (const int rows : {0, 1, 63, 64, 129, 1000, 4097}) {
    std::vector<std::atomic<int>> seen(static_cast<size_t>(rows));
    ForEachRowBand(rows, 64, [&](int First, int End) {
      for (int y = First; y < End; ++y) seen[static_cast<size_t>(y)]++;
    });
    for (int y = 0; y < rows; ++y)
      ASSERT_EQ(seen[static_cast<size_t>(y)].load(), 1) << rows << " rows, row " << y;
  }
}

}  // namespace
