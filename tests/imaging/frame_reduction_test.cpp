#include "imaging/face_search.h"

#include <gtest/gtest.h>

#include <QColor>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

QImage SolidFrame(int32_t Width, int32_t Height, QImage::Format Format, QColor Colour) {
  QImage frame(Width, Height, Format);
  frame.fill(Colour);
  return frame;
}

TEST(FrameReduction, WorkSizeFactorAndScaleBack) {
  struct Case {
    int32_t FrameWidth, FrameHeight;
    int32_t WorkHeight;
    double Factor;
    TRect Face, InFrame;
  };
  const Case cases[] = {
      {640, 480, 240, 2.0, {10, 20, 50, 60}, {20, 40, 100, 120}},
      {800, 600, 240, 2.5, {11, 20, 61, 75}, {27, 50, 152, 187}},  // 27.5 and 152.5 cut toward 0
      {352, 288, 261, 1.1, {10, 20, 50, 60}, {11, 22, 55, 66}},
      {160, 120, 240, 0.5, {11, 21, 61, 71}, {5, 10, 30, 35}},
  };
  for (const Case& c : cases) {
    const TWorkCopy work =
        MakeWorkCopy(SolidFrame(c.FrameWidth, c.FrameHeight, QImage::Format_BGR888, Qt::black));
    EXPECT_EQ(work.Image.width(), 320) << c.FrameWidth;
    EXPECT_EQ(work.Image.height(), c.WorkHeight) << c.FrameWidth;
    EXPECT_EQ(work.Image.format(), QImage::Format_BGR888);
    EXPECT_EQ(work.Factor, c.Factor) << c.FrameWidth;
    EXPECT_EQ(ScaleToFrame(c.Face, work.Factor), c.InFrame) << c.FrameWidth;
  }
}

TEST(FrameReduction, ScaleBackTruncatesTheExactProduct) {
  // A 768-wide frame has the factor 2.4 as a double, 2.3999999999999999112: 5 x factor is just
  // below 12 (a product rounded to double would be 12.0).
  const TWorkCopy work = MakeWorkCopy(SolidFrame(768, 576, QImage::Format_BGR888, Qt::black));
  ASSERT_EQ(work.Factor, 2.4);
  EXPECT_EQ(ScaleToFrame({5, 10, 15, 20}, work.Factor), (TRect{11, 23, 35, 47}));
}

TEST(FrameReduction, LastColumnAndRowStayWhite) {
  for (const QImage::Format format :
       {QImage::Format_BGR888, QImage::Format_RGB32, QImage::Format_ARGB32}) {
    const TWorkCopy work = MakeWorkCopy(SolidFrame(640, 480, format, QColor(10, 20, 30)));
    const QImage& image = work.Image;
    ASSERT_EQ(image.size(), QSize(320, 240));
    for (int32_t y = 0; y < 240; ++y) ASSERT_EQ(image.pixelColor(319, y), QColor(Qt::white)) << y;
    for (int32_t x = 0; x < 320; ++x) ASSERT_EQ(image.pixelColor(x, 239), QColor(Qt::white)) << x;
    EXPECT_EQ(image.pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(image.pixelColor(318, 238), QColor(10, 20, 30));
    // Bytes blue, green, red, as the detector reads them.
    const uchar* first = image.constScanLine(0);
    EXPECT_EQ((std::array<int, 3>{first[0], first[1], first[2]}), (std::array<int, 3>{30, 20, 10}));
  }
}

TEST(FrameReduction, WholeFrameReachesTheCornersByNearestPixel) {
  // A frame whose every pixel is different: the work copy holds only frame colours, with the
  // frame's corners at the corners of the drawn area.
  QImage frame(200, 150, QImage::Format_BGR888);
  for (int32_t y = 0; y < 150; ++y)
    for (int32_t x = 0; x < 200; ++x) frame.setPixelColor(x, y, QColor(x, y, 7));
  const TWorkCopy work = MakeWorkCopy(frame);
  ASSERT_EQ(work.Image.size(), QSize(320, 240));
  EXPECT_EQ(work.Image.pixelColor(0, 0), QColor(0, 0, 7));
  EXPECT_EQ(work.Image.pixelColor(318, 238), QColor(199, 149, 7));
  for (int32_t y = 0; y < 239; ++y) {
    for (int32_t x = 0; x < 319; ++x) {
      const QColor c = work.Image.pixelColor(x, y);
      ASSERT_EQ(c.blue(), 7);  // never blended with a neighbour or the white ground
      ASSERT_LE(std::abs(c.red() - x * 200 / 319), 1) << x;
      ASSERT_LE(std::abs(c.green() - y * 150 / 239), 1) << y;
    }
  }
}

// A frame whose reduced copy would be taller than 8192 rows is not searched: it gets no copy and
// no faces, instead of a copy of 320 rows for every column (gigabytes for a 1 x 20000 picture).
TEST(FrameReduction, FramesTooNarrowToSearch) {
  struct Case {
    int32_t Width, Height;
    int64_t WorkHeight;
    bool Searched;
  };
  const Case cases[] = {
      {10, 256, 8192, true}, {10, 257, 8224, false},          {1, 25, 8000, true},
      {1, 26, 8320, false},  {1, 100'000, 32'000'000, false}, {3, 1'000'000, 106'666'666, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Width) + " x " + std::to_string(c.Height));
    EXPECT_EQ(WorkHeight(c.Width, c.Height), c.WorkHeight);
    EXPECT_EQ(TooNarrowToSearch(c.Width, c.Height), !c.Searched);
    const QImage frame = SolidFrame(c.Width, c.Height, QImage::Format_BGR888, Qt::gray);
    const TWorkCopy work = MakeWorkCopy(frame);
    EXPECT_EQ(work.Image.isNull(), !c.Searched);
    if (c.Searched) {
      EXPECT_EQ(work.Image.height(), c.WorkHeight);
    }
  }
  // The product 320 x height does not wrap around for the tallest picture a QImage may have.
  EXPECT_EQ(WorkHeight(1, INT32_MAX), int64_t{320} * INT32_MAX);
  EXPECT_TRUE(TooNarrowToSearch(1, INT32_MAX));
}

TEST(FrameReduction, FramesWithoutPixels) {
  EXPECT_TRUE(MakeWorkCopy(QImage()).Image.isNull());
  // 1000 x 1 reduces to no rows at all.
  EXPECT_EQ(WorkHeight(1000, 1), 0);
  EXPECT_TRUE(MakeWorkCopy(SolidFrame(1000, 1, QImage::Format_BGR888, Qt::black)).Image.isNull());
  EXPECT_EQ(WorkHeight(0, 480), 0);
}

}  // namespace
