// Feeds arbitrary frames to the frame reduction and the detector's picture reading: the first
// bytes choose a size, a row length with odd padding and a pixel format, the rest are the pixels.
// The reduced copy must have the documented size, and the grey and integral images of the copy
// and of the frame itself (read in place, rows as the padding leaves them) must be the same with
// the vector code and with the portable code. Any fault or difference ends the run.
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "detector/integral_images.h"
#include "detector/vector_code.h"
#include "imaging/face_search.h"

namespace {

[[noreturn]] void Broken(const char* What) {
  std::fprintf(stderr, "frame_reduction_fuzz: %s\n", What);
  std::abort();
}

// The grey and integral images of View with and without the vector code must agree.
void CompareCodePaths(const TImageView& View) {
  AllowVectorCode(true);
  const TIntegralImages vectors = BuildIntegralImages(View);
  AllowVectorCode(false);
  const TIntegralImages portable = BuildIntegralImages(View);
  AllowVectorCode(true);
  if (vectors.GreyRows != portable.GreyRows || vectors.Integ1 != portable.Integ1 ||
      vectors.Integ2 != portable.Integ2)
    Broken("the vector code and the portable code give different images");
}

struct TFormat {
  QImage::Format Format;
  int BytesPerPixel;
};

constexpr TFormat Formats[] = {
    {QImage::Format_BGR888, 3}, {QImage::Format_RGB888, 3},     {QImage::Format_RGB32, 4},
    {QImage::Format_ARGB32, 4}, {QImage::Format_Grayscale8, 1}, {QImage::Format_RGB16, 2},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size < 6) return 0;
  // Up to 1024 columns and 4096 rows, so that frames far too narrow for their height occur.
  const int width = 1 + ((Data[0] | (Data[1] << 8)) % 1024);
  const int height = 1 + ((Data[2] | (Data[3] << 8)) % 4096);
  const int padding = Data[4] % 8;
  const TFormat format = Formats[Data[5] % (sizeof Formats / sizeof Formats[0])];
  Data += 6;
  Size -= 6;
  // Small enough for many runs a second; a copy of up to 8192 rows is still made.
  if (int64_t{width} * height > (1 << 16)) return 0;

  // Exactly the frame's bytes, so that a read past its end leaves the allocation; the pixels
  // repeat the input.
  const int stride = width * format.BytesPerPixel + padding;
  std::vector<uint8_t> bytes(static_cast<size_t>(stride) * height);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = Size == 0 ? uint8_t(i) : Data[i % Size];
  const QImage frame(bytes.data(), width, height, stride, format.Format);

  const TWorkCopy work = MakeWorkCopy(frame);
  const int64_t workHeight = WorkHeight(width, height);
  if (TooNarrowToSearch(width, height) || workHeight == 0) {
    if (!work.Image.isNull()) Broken("a copy of a frame that is not searched");
  } else {
    if (work.Image.width() != DetectionWidth || work.Image.height() != workHeight ||
        work.Image.format() != QImage::Format_BGR888)
      Broken("the reduced copy has the wrong size or format");
    CompareCodePaths(ViewOf(work.Image));
  }

  if (format.Format == QImage::Format_BGR888)
    CompareCodePaths({width, height, stride, bytes.data()});
  return 0;
}
