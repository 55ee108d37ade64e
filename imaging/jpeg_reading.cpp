#include "imaging/jpeg_reading.h"

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <jerror.h>
#include <jpeglib.h>

#include "imaging/jpeg_errors.h"

namespace {

// Makes the picture the rows go into, once the size is known; none when there is no memory for it.
using TAllocate = unsigned char* (*)(void* Context, int Width, int Height, size_t* Stride);

// Holds only plain C data, so a jump back from libjpeg skips no destructor. Returns false with
// libjpeg's message in Message when decoding fails.
bool Decompress(const unsigned char* Bytes, size_t Size, TAllocate Allocate, void* Context,
                char (&Message)[JMSG_LENGTH_MAX]) {
  jpeg_decompress_struct Info;
  TJpegErrors Errors;
  // Warnings (a frame cut short, say) are not worth a message: the frame shows what it has.
  UseJpegErrors(*reinterpret_cast<j_common_ptr>(&Info), Errors, true);
  if (setjmp(Errors.Jump)) {
    jpeg_destroy_decompress(&Info);
    std::snprintf(Message, sizeof Message, "%s", Errors.Message);
    return false;
  }
  jpeg_create_decompress(&Info);
  jpeg_mem_src(&Info, Bytes, static_cast<unsigned long>(Size));
  jpeg_read_header(&Info, TRUE);
  Info.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&Info);
  size_t Stride = 0;
  unsigned char* Rows = Allocate(Context, static_cast<int>(Info.output_width),
                                 static_cast<int>(Info.output_height), &Stride);
  if (!Rows) ERREXIT(&Info, JERR_OUT_OF_MEMORY);
  while (Info.output_scanline < Info.output_height) {
    JSAMPROW Row = Rows + Stride * Info.output_scanline;
    jpeg_read_scanlines(&Info, &Row, 1);
  }
  jpeg_finish_decompress(&Info);
  jpeg_destroy_decompress(&Info);
  return true;
}

}  // namespace

QImage DecodeJpegFrame(const unsigned char* Bytes, size_t Size) {
  QImage Picture;
  char Message[JMSG_LENGTH_MAX] = {};
  const TAllocate Allocate = [](void* Context, int Width, int Height,
                                size_t* Stride) noexcept -> unsigned char* {
    auto* Target = static_cast<QImage*>(Context);
    *Target = QImage(Width, Height, QImage::Format_BGR888);
    if (Target->isNull()) return nullptr;
    *Stride = static_cast<size_t>(Target->bytesPerLine());
    return Target->bits();
  };
  if (!Decompress(Bytes, Size, Allocate, &Picture, Message))
    throw std::runtime_error(std::string(Message));
  return Picture;
}
