#include "pelmora/work_copy.h"

namespace {

// Source index for each of Count target positions when Source pixels are stretched onto Count:
// the source pixel under the target pixel's centre.
std::vector<int32_t> NearestIndices(int32_t Source, int32_t Count) {
  std::vector<int32_t> indices(static_cast<size_t>(Count));
  for (int32_t i = 0; i < Count; ++i)
    indices[i] = static_cast<int32_t>(((2 * int64_t{i} + 1) * Source) / (2 * int64_t{Count}));
  return indices;
}

}  // namespace

int64_t WorkHeight(int32_t FrameWidth, int32_t FrameHeight, int32_t Width) {
  if (FrameWidth <= 0 || FrameHeight <= 0 || Width <= 0) return 0;
  // The product in 64 bits cannot overflow; the integer quotient equals the truncated real one.
  return (int64_t{Width} * FrameHeight) / FrameWidth;
}

bool TooNarrowToSearch(int32_t FrameWidth, int32_t FrameHeight) {
  return WorkHeight(FrameWidth, FrameHeight) > MaxWorkHeight;
}

TWorkCopyLayout WorkCopyLayout(int32_t FrameWidth, int32_t FrameHeight, int32_t Width) {
  TWorkCopyLayout layout;
  if (TooNarrowToSearch(FrameWidth, FrameHeight) || Width < 2) return layout;
  const auto height = static_cast<int32_t>(WorkHeight(FrameWidth, FrameHeight, Width));
  if (height <= 0) return layout;
  layout.Width = Width;
  layout.Height = height;
  layout.Factor = static_cast<double>(FrameWidth) / Width;
  // The frame lands in the rectangle (0, 0)-(Width - 1, height - 1), right and bottom exclusive.
  layout.Columns = NearestIndices(FrameWidth, Width - 1);
  layout.Rows = NearestIndices(FrameHeight, height - 1);
  return layout;
}

std::string PictureTooLargeReason(int64_t Width, int64_t Height) {
  return std::to_string(Width) + " x " + std::to_string(Height) + " pixels, more than the " +
         std::to_string(MaxPictureWidth) + " x " + std::to_string(MaxPictureHeight) + " (" +
         std::to_string(MaxPicturePixels) + " pixels) a picture may have";
}
