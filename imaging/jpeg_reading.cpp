#include "imaging/jpeg_reading.h"

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <jerror.h>
#include <jpeglib.h>

#include "imaging/jpeg_damage.h"
#include "imaging/jpeg_errors.h"
#include "imaging/picture_reading.h"

namespace {

// Makes the picture the rows go into, once the size is known; none when there is no memory for it.
using TAllocate = unsigned char* (*)(void* Context, int Width, int Height, size_t* Stride);

// Holds only plain C data, so a jump back from libjpeg skips no destructor. Returns false with
// libjpeg's message in Message when decoding fails.
bool Decompress(const unsigned char* Bytes, size_t Size, TAllocate Allocate, void* Context,
                char (&Message)[JMSG_LENGTH_MAX]) {
  jpeg_decompress_struct info;
  TJpegErrors errors;
  TJpegDamageWatch watch;
  UseJpegErrors(*reinterpret_cast<j_common_ptr>(&info), errors, true);
  if (setjmp(errors.Jump)) {
    jpeg_destroy_decompress(&info);
    std::snprintf(Message, sizeof Message, "%s", errors.Message);
    return false;
  }
  jpeg_create_decompress(&info);
  // A damaged frame (cut short, bits flipped on the USB link) often decodes without an error but
  // shows grey, smeared or tinted rows; it fails here instead, so that the caller can drop it.
  WatchForDamage(info, watch);
  jpeg_mem_src(&info, Bytes, static_cast<unsigned long>(Size));
  jpeg_read_header(&info, TRUE);
  const unsigned char* scan = info.src->next_input_byte;
  info.out_color_space = JCS_EXT_BGR;
  jpeg_calc_output_dimensions(&info);
  // No memory is taken for a picture larger than any picture may be (a damaged header).
  if (!FrameWithinPictureLimit(info.output_width, info.output_height))
    ERREXIT(&info, JERR_OUT_OF_MEMORY);
  jpeg_start_decompress(&info);
  WatchScan(info, scan, Bytes + Size);
  size_t stride = 0;
  unsigned char* rows = Allocate(Context, static_cast<int>(info.output_width),
                                 static_cast<int>(info.output_height), &stride);
  if (!rows) ERREXIT(&info, JERR_OUT_OF_MEMORY);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = rows + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

void DecodeJpegFrame(const unsigned char* Bytes, size_t Size, QImage& Picture) {
  char message[JMSG_LENGTH_MAX] = {};
  const TAllocate allocate = [](void* Context, int Width, int Height,
                                size_t* Stride) noexcept -> unsigned char* {
    auto* target = static_cast<QImage*>(Context);
    if (target->width() != Width || target->height() != Height ||
        target->format() != QImage::Format_BGR888 || !target->isDetached())
      *target = QImage(Width, Height, QImage::Format_BGR888);
    if (target->isNull()) return nullptr;
    *Stride = static_cast<size_t>(target->bytesPerLine());
    return target->bits();
  };
  if (!Decompress(Bytes, Size, allocate, &Picture, message))
    throw std::runtime_error(std::string(message));
}
