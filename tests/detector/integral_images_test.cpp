#include "detector/integral_images.h"

#include <gtest/gtest.h>

#include <random>

#include "detector/worker_pool.h"
#include "test_pictures.h"

namespace {

TEST(GreyImage, WeighsRedGreenBlue) {
  struct Case {
    uint8_t Blue, Green, Red;
    uint32_t Grey;
  };
  const Case cases[] = {
      {0, 0, 255, 76},      {0, 255, 0, 150}, {255, 0, 0, 28},
      {255, 255, 255, 255}, {0, 0, 0, 0},     {10, 20, 30, 21},
  };
  for (const Case& c : cases) {
    TTestPicture picture(2, 1, [](int32_t, int32_t) { return uint8_t{0}; });
    picture.SetPixel(1, 0, c.Blue, c.Green, c.Red);
    const TIntegralImages images = BuildIntegralImages(picture.View());
    EXPECT_EQ(images.Grey(1, 0), c.Grey)
        << "bytes " << int{c.Blue} << " " << int{c.Green} << " " << int{c.Red};
  }
}

TEST(GreyImage, EveryPixelOfAColourfulPicture) {
  // Odd sizes, so that rows end in a partial group of four pixels; values cover the extremes.
  TTestPicture picture(101, 7, [](int32_t, int32_t) { return uint8_t{0}; });
  std::mt19937 random(7);
  for (int32_t y = 0; y < picture.Height; ++y)
    for (int32_t x = 0; x < picture.Width; ++x)
      picture.SetPixel(x, y, static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                       x == 0 ? 255 : static_cast<uint8_t>(random()));
  picture.SetPixel(50, 3, 255, 255, 255);
  const TIntegralImages images = BuildIntegralImages(picture.View());
  for (int32_t y = 0; y < picture.Height; ++y) {
    for (int32_t x = 0; x < picture.Width; ++x) {
      const uint8_t* p =
          &picture.Bytes[static_cast<size_t>(y) * picture.Stride + 3 * static_cast<size_t>(x)];
      ASSERT_EQ(images.Grey(x, y), (p[2] * 30u + p[1] * 59u + p[0] * 11u) / 100u) << x << "," << y;
    }
  }
}

TEST(IntegralImages, SumUpAndLeftInclusively) {
  const TTestPicture one(1, 1, [](int32_t, int32_t) { return uint8_t{7}; });
  const TIntegralImages single = BuildIntegralImages(one.View());
  EXPECT_EQ(single.Integ1, std::vector<uint32_t>{7});
  EXPECT_EQ(single.Integ2, std::vector<uint32_t>{49});

  // Grey 1 top left, 2 top right, 3 bottom left, 4 bottom right.
  const TTestPicture two(2, 2,
                         [](int32_t x, int32_t y) { return static_cast<uint8_t>(1 + x + 2 * y); });
  const TIntegralImages images = BuildIntegralImages(two.View());
  ASSERT_EQ(images.Integ1.size(), 4u);  // W x H, no extra row or column of zeros
  EXPECT_EQ(images.Integ1[images.Index(0, 0)], 1u);
  EXPECT_EQ(images.Integ1[images.Index(1, 0)], 3u);
  EXPECT_EQ(images.Integ1[images.Index(0, 1)], 4u);
  EXPECT_EQ(images.Integ1[images.Index(1, 1)], 10u);
  EXPECT_EQ(images.Integ2[images.Index(1, 1)], 30u);
}

TEST(IntegralImages, WrapAroundLeavesBlockSumsExact) {
  const TTestPicture white(320, 240, [](int32_t, int32_t) { return uint8_t{255}; });
  const TIntegralImages images = BuildIntegralImages(white.View());
  EXPECT_EQ(images.Integ1[images.Index(319, 239)], 19'584'000u);
  EXPECT_EQ(images.Integ2[images.Index(319, 239)], 698'952'704u);  // 4,993,920,000 mod 2^32

  // Blocks of 48 x 48 whose corners sit where the running sums have wrapped.
  for (const auto& [x0, y0] : {std::pair{0, 0}, std::pair{271, 191}, std::pair{150, 100}}) {
    const int32_t x1 = x0 + 48;
    const int32_t y1 = y0 + 48;
    const auto at = [&](int32_t x, int32_t y) { return images.Integ2[images.Index(x, y)]; };
    const uint32_t block = at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
    EXPECT_EQ(block, 149'817'600u) << "block at " << x0 << "," << y0;
  }
}

TEST(IntegralImages, BandsOnSeveralThreadsGiveTheSameArrays) {
  // Bright enough that Integ2 wraps around within the picture.
  const TTestPicture picture(320, 240, [](int32_t x, int32_t y) {
    return static_cast<uint8_t>(200 + (x * 7 + y * 13 + x * y) % 56);
  });
  const TIntegralImages whole = BuildIntegralImages(picture.View());
  for (const int32_t threads : {2, 3, 4, 7}) {
    TWorkerPool pool(threads);
    TIntegralImages banded;
    BuildIntegralImages(picture.View(), banded, &pool);
    EXPECT_EQ(banded.GreyRows, whole.GreyRows) << threads;
    EXPECT_EQ(banded.Integ1, whole.Integ1) << threads;
    EXPECT_EQ(banded.Integ2, whole.Integ2) << threads;
  }
}

// Pictures whose rows follow each other without padding, of every width up to 40 so that rows
// end anywhere within a group of pixels read together, built by the vector variant and by the
// portable code: both must give the sums written out here, and neither may read past the last
// pixel (which the address-sanitizer build of the tests reports).
TEST(IntegralImages, UnpaddedPicturesOfEveryWidthWithAndWithoutVectors) {
  for (const bool vectors : {true, false}) {
    const TVectorCodeSetting setting(vectors);
    for (int32_t width = 1; width <= 40; ++width) {
      for (int32_t height = 1; height <= 3; ++height) {
        const auto grey = [](int32_t x, int32_t y) {
          return static_cast<uint8_t>(200 + (x * 7 + y * 3) % 56);
        };
        const TTestPicture picture(width, height, grey, 0);
        const TIntegralImages images = BuildIntegralImages(picture.View());
        for (int32_t x = 0; x < width; ++x) {
          for (int32_t y = 0; y < height; ++y) {
            uint32_t sum = 0;
            uint32_t squares = 0;
            for (int32_t i = 0; i <= x; ++i)
              for (int32_t j = 0; j <= y; ++j) {
                sum += grey(i, j);
                squares += grey(i, j) * uint32_t{grey(i, j)};
              }
            ASSERT_EQ(images.Integ1[images.Index(x, y)], sum)
                << (vectors ? "vectors" : "portable") << ", " << width << "x" << height << " at "
                << x << "," << y;
            ASSERT_EQ(images.Integ2[images.Index(x, y)], squares)
                << (vectors ? "vectors" : "portable") << ", " << width << "x" << height << " at "
                << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(IntegralImages, PictureWithoutRowsGivesEmptyArrays) {
  const TTestPicture flat(5, 0, [](int32_t, int32_t) { return uint8_t{1}; });
  const TIntegralImages images = BuildIntegralImages(flat.View());
  EXPECT_TRUE(images.Integ1.empty());
  EXPECT_TRUE(images.Integ2.empty());
}

TEST(IntegralImages, RejectsMalformedViews) {
  const std::vector<uint8_t> bytes(30, 0);
  EXPECT_THROW(BuildIntegralImages({-1, 2, 9, bytes.data()}), std::invalid_argument);
  EXPECT_THROW(BuildIntegralImages({3, 2, 9, nullptr}), std::invalid_argument);
  EXPECT_THROW(BuildIntegralImages({3, 2, 8, bytes.data()}), std::invalid_argument);
}

}  // namespace
