/*
 * The products are taken in 64 bits, so they cannot overflow before the division: 641 at 50 gives
 * 320.
 */
#include "preview_size.h"

#include <cstdlib>

QSize PreviewSize(int32_t Width, int32_t Height, int Position) {
  const int64_t across = int64_t{Width} * Position / 100;
  const int64_t down = std::llabs(int64_t{Height}) * Position / 100;
  return {static_cast<int>(across), static_cast<int>(down)};
}
