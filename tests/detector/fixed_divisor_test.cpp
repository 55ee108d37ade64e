// The window statistics' division by a fixed divisor must give the quotients of integer division.
#include "detector/fixed_divisor.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "detector/integral_images.h"
#include "detector/window_classifier.h"
#include "test_pictures.h"

namespace {

TEST(FixedDivisor, QuotientsOfIntegerDivision) {
  std::mt19937 random(5);
  std::vector<uint32_t> divisors = {1,         2,
                                    3,         7,
                                    2'304,     3'249,
                                    57'600,    65'535,
                                    65'536,    2'147'483'647,
                                    1u << 31,  4'294'967'294,
                                    UINT32_MAX};
  // Adding 1 gives divisors from 1 to 100,000, so zero, which has no quotient, cannot occur.
  for (int i = 0; i < 200; ++i) divisors.push_back(random() % 100'000 + 1);
  // These divisors range over the full 32 bits; setting the lowest bit rules out zero, at the
  // price of trying odd ones only.
  for (int i = 0; i < 50; ++i) divisors.push_back(static_cast<uint32_t>(random()) | 1u);
  for (const uint32_t d : divisors) {
    const TFixedDivisor divisor(d);
    std::vector<uint32_t> numerators = {0, 1, d - 1, d, UINT32_MAX, UINT32_MAX - 1};
    // Around every multiple of d near the top and the bottom, where a quotient steps.
    for (const uint32_t k : {1u, 2u, 3u, 255u, 65'025u, UINT32_MAX / d, UINT32_MAX / d - 1}) {
      // Multiplied in 64 bits, because k * d can pass 2^32: 65,025 x 2^31 would wrap to an
      // unrelated numerator instead of being skipped.
      const uint64_t multiple = uint64_t{k} * d;
      if (multiple > UINT32_MAX) continue;
      for (const int64_t off : {-1, 0, 1}) {
        // Signed 64 bits let both ends step outside the range and be dropped: for d = UINT32_MAX
        // the last k is 0 and gives -1, for d = 1 the largest multiple plus 1 gives 2^32.
        const int64_t n = static_cast<int64_t>(multiple) + off;
        if (n >= 0 && n <= int64_t{UINT32_MAX}) numerators.push_back(static_cast<uint32_t>(n));
      }
    }
    for (int i = 0; i < 200; ++i) numerators.push_back(static_cast<uint32_t>(random()));
    for (const uint32_t n : numerators) ASSERT_EQ(divisor.Divide(n), n / d) << n << " div " << d;
  }
}

TEST(FixedDivisor, NormaliserAsTheWindowStatistics) {
  std::mt19937 random(11);
  const TTestPicture picture(120, 90, [&](int32_t x, int32_t y) {
    // Noise over uniform blocks, so that variances of 0, 1 and larger all occur.
    return (x / 30 + y / 30) % 2 == 0 ? uint8_t{90} : static_cast<uint8_t>(random() % 4 + 200);
  });
  const TIntegralImages images = BuildIntegralImages(picture.View());
  int uniform = 0;
  for (const int32_t size : {1, 2, 5, 24, 48, 57}) {
    // Offsets in elements from the window's top left corner. One column to the right is Height
    // elements on, so with 90 rows a window of 24 has right = 2,160 and bottom = 24.
    const auto right = static_cast<uint32_t>(size * images.Height);
    const auto bottom = static_cast<uint32_t>(size);
    const auto area = static_cast<uint32_t>(size * size);
    const TFixedDivisor divisor(area);
    // The far corner is itself read, so x + size must stay below Width: at size 57 the last x is
    // 60, with its right corner in column 117.
    for (int32_t x = 0; x + size < images.Width; x += 3) {
      for (int32_t y = 0; y + size < images.Height; y += 3) {
        const uint32_t* o1 = images.Integ1.data() + images.Index(x, y);
        const uint32_t* o2 = images.Integ2.data() + images.Index(x, y);
        const TWindowStatistics s = WindowStatistics(o1, o2, right, bottom, right + bottom, area);
        ASSERT_EQ(WindowNormaliser(o1, o2, right, bottom, right + bottom, divisor), s.e)
            << size << " at " << x << "," << y;
        uniform += s.Variance <= 1 ? 1 : 0;
      }
    }
  }
  // Guards the picture itself: without enough nearly flat windows the comparison above would pass
  // without having tried the smallest variances.
  EXPECT_GT(uniform, 100);
}

}  // namespace
