#include "imaging/preview_scaling.h"

#include <gtest/gtest.h>

#include "imaging/row_bands.h"

#include <atomic>
#include <vector>

namespace {

// Every pixel a colour of its own, from its position.
QImage Numbered(int Width, int Height) {
  QImage frame(Width, Height, QImage::Format_BGR888);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) frame.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
  return frame;
}

TEST(PreviewScaling, FitsTheBoxWithAspectKeptByTheNearestPixel) {
  struct Case {
    QSize Frame, Box, Fitted;
  } cases[] = {
      {{640, 480}, {384, 288}, {384, 288}},
      {{1280, 720}, {400, 400}, {400, 225}},  // limited by the width
      {{300, 900}, {500, 300}, {100, 300}},   // limited by the height
      {{160, 120}, {320, 240}, {320, 240}},   // enlarged
      {{333, 251}, {333, 251}, {333, 251}},   // the same size: a converted copy
      {{1000, 700}, {700, 1000}, {700, 490}},
  };
  for (const Case& c : cases) {
    const QImage frame = Numbered(c.Frame.width(), c.Frame.height());
    QImage fitted;
    ScaleToFit(frame, c.Box, fitted);
    ASSERT_EQ(fitted.size(), c.Fitted) << c.Frame.width() << "x" << c.Frame.height();
    EXPECT_EQ(fitted.format(), QImage::Format_RGB32);
    for (int y = 0; y < fitted.height(); ++y)
      for (int x = 0; x < fitted.width(); ++x) {
        const int sx = static_cast<int>((2 * int64_t{x} + 1) * frame.width() / (2 * fitted.width()));
        const int sy = static_cast<int>((2 * int64_t{y} + 1) * frame.height() / (2 * fitted.height()));
        ASSERT_EQ(fitted.pixel(x, y), frame.pixel(sx, sy)) << x << "," << y;
      }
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
    for (int y = 0; y < rows; ++y) ASSERT_EQ(seen[static_cast<size_t>(y)].load(), 1) << rows << " rows, row " << y;
  }
}

}  // namespace
