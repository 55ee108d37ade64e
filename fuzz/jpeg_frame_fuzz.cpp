// Feeds arbitrary bytes as one motion-JPEG frame to DecodeJpegFrame, as a camera on a weak USB
// link would send them: the frame may be refused with std::runtime_error, but a decoded one must
// be a 24-bit BGR picture with a size, within the memory any picture may take.
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "imaging/jpeg_reading.h"
#include "imaging/picture_reading.h"

namespace {

[[noreturn]] void Broken(const char* What) {
  std::fprintf(stderr, "jpeg_frame_fuzz: %s\n", What);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  QImage picture;
  try {
    DecodeJpegFrame(Data, Size, picture);
  } catch (const std::runtime_error&) {
    return 0;
  }
  if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
    Broken("a decoded frame without a picture");
  if (picture.format() != QImage::Format_BGR888) Broken("a decoded frame that is not 24-bit BGR");
  if ((picture.sizeInBytes() >> 20) > PictureMemoryLimitMB)
    Broken("a frame over the picture limit");
  // Every row was written: reading the last one must be within the picture.
  volatile uchar last = picture.constScanLine(picture.height() - 1)[picture.width() * 3 - 1];
  (void)last;
  return 0;
}
