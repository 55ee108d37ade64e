/*
 * Works out from a JPEG's header alone how much coefficient memory a progressive decoding would
 * hold, decoding no rows. The path overload opens the file, checks its first three bytes and hands
 * a stdio stream to the stream overload. That one lets libjpeg parse the header and passes the
 * sampling factors to the arithmetic. A libjpeg error jumps back to the setjmp there and becomes
 * false.
 */
#include "imaging/jpeg_cost.h"

#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <csetjmp>

#include <jpeglib.h>

#include "imaging/jpeg_errors.h"
#include "imaging/regular_file.h"

uint64_t ProgressiveJpegCoefficientBytes(int Width, int Height, int Components,
                                         const int* HorizontalSampling,
                                         const int* VerticalSampling) {
  // Starting from 1 keeps the divisors below above zero, even with no components.
  int maxHorizontal = 1, maxVertical = 1;
  for (int c = 0; c < Components; ++c) {
    maxHorizontal = std::max(maxHorizontal, HorizontalSampling[c]);
    maxVertical = std::max(maxVertical, VerticalSampling[c]);
  }
  // MCUs across and down; each holds h x v blocks of 64 coefficients for each component.
  const uint64_t across =
      (uint64_t(std::max(Width, 0)) + 8 * maxHorizontal - 1) / (8 * maxHorizontal);
  const uint64_t down = (uint64_t(std::max(Height, 0)) + 8 * maxVertical - 1) / (8 * maxVertical);
  uint64_t blocks = 0;
  for (int c = 0; c < Components; ++c)
    blocks +=
        uint64_t(std::max(HorizontalSampling[c], 1)) * uint64_t(std::max(VerticalSampling[c], 1));
  // With 16384 x 12288 pixels and factors 2x2, 1x1, 1x1 this is 1024 x 768 MCUs of 6 blocks, at
  // 128 bytes a block: 603,979,776 bytes.
  return across * down * blocks * 64 * 2;
}

bool ReadJpegCost(std::FILE* File, TJpegCost& Cost) {
  jpeg_decompress_struct info;
  TJpegErrors errors;
  UseJpegErrors(*reinterpret_cast<j_common_ptr>(&info), errors, true);
  if (setjmp(errors.Jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, File);
  jpeg_read_header(&info, TRUE);
  Cost.Width = static_cast<int>(info.image_width);
  Cost.Height = static_cast<int>(info.image_height);
  Cost.Progressive = info.progressive_mode;
  Cost.CoefficientBytes = 0;
  if (Cost.Progressive) {
    const int components = std::min(info.num_components, MAX_COMPONENTS);
    int horizontal[MAX_COMPONENTS] = {};
    int vertical[MAX_COMPONENTS] = {};
    for (int c = 0; c < components; ++c) {
      horizontal[c] = info.comp_info[c].h_samp_factor;
      vertical[c] = info.comp_info[c].v_samp_factor;
    }
    Cost.CoefficientBytes =
        ProgressiveJpegCoefficientBytes(Cost.Width, Cost.Height, components, horizontal, vertical);
  }
  jpeg_destroy_decompress(&info);
  return true;
}

bool ReadJpegCost(const QString& Path, TJpegCost& Cost) {
  QFile file;
  if (!OpenRegularFile(Path, file)) return false;
  // fclose closes the descriptor its stream was made from, and QFile closes its own; the duplicate
  // gives each one to close.
  const int descriptor = dup(file.handle());
  if (descriptor < 0) return false;
  std::FILE* stream = fdopen(descriptor, "rb");
  if (!stream) {
    close(descriptor);
    return false;
  }
  unsigned char start[3] = {};
  // The seek back is needed because the header is read from where the stream stands, now three
  // bytes in.
  const bool jpeg = std::fread(start, 1, 3, stream) == 3 && start[0] == 0xFF && start[1] == 0xD8 &&
                    start[2] == 0xFF && std::fseek(stream, 0, SEEK_SET) == 0;
  const bool read = jpeg && ReadJpegCost(stream, Cost);
  std::fclose(stream);
  return read;
}
