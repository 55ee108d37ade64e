#include "imaging/jpeg_reading.h"

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <jerror.h>
#include <jpeglib.h>

#include "imaging/jpeg_errors.h"
#include "imaging/picture_reading.h"

namespace {

// A damaged frame (cut short, data lost on the USB link) decodes with a warning and shows grey or
// smeared rows; it fails here instead, so that the caller can drop it. Bytes between segments are
// harmless and common with cameras.
void FailOnDamage(j_common_ptr Info, int Level) {
  if (Level < 0 && Info->err->msg_code != JWRN_EXTRANEOUS_DATA) (*Info->err->error_exit)(Info);
}

// Makes the picture the rows go into, once the size is known; none when there is no memory for it.
using TAllocate = unsigned char* (*)(void* Context, int Width, int Height, size_t* Stride);

// Holds only plain C data, so a jump back from libjpeg skips no destructor. Returns false with
// libjpeg's message in Message when decoding fails.
bool Decompress(const unsigned char* Bytes, size_t Size, TAllocate Allocate, void* Context,
                char (&Message)[JMSG_LENGTH_MAX]) {
  jpeg_decompress_struct info;
  TJpegErrors errors;
  UseJpegErrors(*reinterpret_cast<j_common_ptr>(&info), errors, true);
  errors.Manager.emit_message = FailOnDamage;
  if (setjmp(errors.Jump)) {
    jpeg_destroy_decompress(&info);
    std::snprintf(Message, sizeof Message, "%s", errors.Message);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, Bytes, static_cast<unsigned long>(Size));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_BGR;
  jpeg_calc_output_dimensions(&info);
  // No memory is taken for a picture larger than any picture may be (a damaged header).
  if (!FrameWithinPictureLimit(info.output_width, info.output_height))
    ERREXIT(&info, JERR_OUT_OF_MEMORY);
  jpeg_start_decompress(&info);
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
