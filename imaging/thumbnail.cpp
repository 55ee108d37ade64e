#include "imaging/thumbnail.h"

#include <QFile>
#include <QImageReader>

#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include "imaging/imaging_messages.h"
#include "imaging/jpeg_cost.h"
#include "imaging/jpeg_errors.h"
#include "imaging/picture_reading.h"
#include "imaging/regular_file.h"

namespace {

constexpr uint64_t LimitBytes = uint64_t{ThumbnailMemoryLimitMB} << 20;

bool StartsAsJpeg(QFile& File) {
  unsigned char start[3] = {};
  return File.peek(reinterpret_cast<char*>(start), 3) == 3 && start[0] == 0xFF &&
         start[1] == 0xD8 && start[2] == 0xFF;
}

// What the plain C decoding below gives back; no destructor is skipped by libjpeg's jump.
struct TJpegAnswer {
  enum { Decoded, NotJpeg, OtherColours, TooCostly } Outcome = NotJpeg;
  int Width = 0;
  int Height = 0;
  bool CutShort = false;
};

void NoteWarning(j_common_ptr Info, int Level) {
  // Level -1 is a warning about the data; a premature end of the file is the one that matters.
  if (Level < 0 && Info->err->msg_code == JWRN_JPEG_EOF)
    static_cast<TJpegAnswer*>(Info->client_data)->CutShort = true;
}

// Rows go into Picture, made once the reduced size is known; false when there is no memory.
using TMakeRows = unsigned char* (*)(void* Picture, int Width, int Height, size_t* Stride);

void DecodeReduced(std::FILE* File, int Side, TMakeRows MakeRows, void* Picture,
                   TJpegAnswer& Answer) {
  jpeg_decompress_struct info;
  TJpegErrors errors;
  UseJpegErrors(*reinterpret_cast<j_common_ptr>(&info), errors, true);
  if (setjmp(errors.Jump)) {
    jpeg_destroy_decompress(&info);
    // An error after the header is a picture too damaged to show.
    if (Answer.Outcome != TJpegAnswer::TooCostly) Answer.Outcome = TJpegAnswer::NotJpeg;
    return;
  }
  jpeg_create_decompress(&info);
  info.client_data = &Answer;
  errors.Manager.emit_message = NoteWarning;
  // What the decoder may take beside the picture made here; the estimate below refuses first.
  info.mem->max_memory_to_use = static_cast<long>(LimitBytes);
  jpeg_stdio_src(&info, File);
  jpeg_read_header(&info, TRUE);
  Answer.Width = static_cast<int>(info.image_width);
  Answer.Height = static_cast<int>(info.image_height);
  if (info.jpeg_color_space != JCS_GRAYSCALE && info.jpeg_color_space != JCS_YCbCr &&
      info.jpeg_color_space != JCS_RGB) {
    Answer.Outcome = TJpegAnswer::OtherColours;
    jpeg_destroy_decompress(&info);
    return;
  }
  // The smallest scale whose picture still covers the box.
  const double reduce =
      std::min(double(info.image_width), double(info.image_height)) / std::max(1, Side);
  info.scale_num = 1;
  info.scale_denom = reduce >= 8 ? 8 : reduce >= 4 ? 4 : reduce >= 2 ? 2 : 1;
  info.out_color_space = JCS_EXT_BGR;
  jpeg_calc_output_dimensions(&info);
  int horizontal[MAX_COMPONENTS] = {};
  int vertical[MAX_COMPONENTS] = {};
  for (int c = 0; c < info.num_components && c < MAX_COMPONENTS; ++c) {
    horizontal[c] = info.comp_info[c].h_samp_factor;
    vertical[c] = info.comp_info[c].v_samp_factor;
  }
  const uint64_t coefficients =
      info.progressive_mode
          ? ProgressiveJpegCoefficientBytes(Answer.Width, Answer.Height,
                                            std::min(info.num_components, MAX_COMPONENTS),
                                            horizontal, vertical)
          : 0;
  const uint64_t rows = uint64_t{info.output_width} * info.output_height * 3;
  if (!FrameWithinPictureLimit(info.image_width, info.image_height) ||
      coefficients + rows > LimitBytes) {
    Answer.Outcome = TJpegAnswer::TooCostly;
    jpeg_destroy_decompress(&info);
    return;
  }
  jpeg_start_decompress(&info);
  size_t stride = 0;
  unsigned char* picture = MakeRows(Picture, static_cast<int>(info.output_width),
                                    static_cast<int>(info.output_height), &stride);
  if (!picture) ERREXIT(&info, JERR_OUT_OF_MEMORY);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture + stride * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  Answer.Outcome = TJpegAnswer::Decoded;
}

QImage Fitted(const QImage& Picture, int Side) {
  if (Picture.isNull()) return {};
  const QSize box = Picture.size().scaled(Side, Side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
  return Picture.size() == box
             ? Picture
             : Picture.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TThumbnail Refused(TThumbnailFault Fault, int Width = 0, int Height = 0) {
  TThumbnail thumbnail;
  thumbnail.Fault = Fault;
  thumbnail.Width = Width;
  thumbnail.Height = Height;
  return thumbnail;
}

// A JPEG through libjpeg-turbo, reduced while decoded; nullopt-like (Fault None, null picture)
// when its colours are for Qt's reader.
TThumbnail ReadJpeg(QFile& File, int Side) {
  // A descriptor of its own, from the file's start: the peek at the start has read ahead.
  const int descriptor = dup(File.handle());
  std::FILE* stream =
      descriptor >= 0 && lseek(descriptor, 0, SEEK_SET) == 0 ? fdopen(descriptor, "rb") : nullptr;
  if (!stream) {
    if (descriptor >= 0) close(descriptor);
    return Refused(TThumbnailFault::Unreadable);
  }
  QImage picture;
  TJpegAnswer answer;
  const TMakeRows makeRows = [](void* Target, int Width, int Height,
                                size_t* Stride) noexcept -> unsigned char* {
    auto* image = static_cast<QImage*>(Target);
    *image = QImage(Width, Height, QImage::Format_BGR888);
    if (image->isNull()) return nullptr;
    *Stride = static_cast<size_t>(image->bytesPerLine());
    return image->bits();
  };
  DecodeReduced(stream, Side, makeRows, &picture, answer);
  std::fclose(stream);
  switch (answer.Outcome) {
    case TJpegAnswer::Decoded:
      break;
    case TJpegAnswer::OtherColours:
      return {};
    case TJpegAnswer::TooCostly:
      return Refused(TThumbnailFault::TooLarge, answer.Width, answer.Height);
    case TJpegAnswer::NotJpeg:
      return Refused(TThumbnailFault::NotAPicture);
  }
  if (answer.CutShort) return Refused(TThumbnailFault::CutShort);
  TThumbnail thumbnail;
  thumbnail.Picture = Fitted(picture, Side);
  thumbnail.Width = answer.Width;
  thumbnail.Height = answer.Height;
  return thumbnail;
}

// Any other picture through Qt's readers, refused when decoding it whole would pass the limit;
// ExtraBytesPerPixel is what the decoder keeps beside the picture (a JPEG's coefficients).
TThumbnail ReadWithQt(QFile& File, int Side, uint64_t ExtraBytesPerPixel) {
  if (!File.seek(0)) return Refused(TThumbnailFault::Unreadable);
  QImageReader reader(&File);
  const QSize size = reader.size();
  if (!size.isValid()) return Refused(TThumbnailFault::NotAPicture);
  const int bits = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
  // 8 bytes a pixel (16 bits a channel) when the header does not say.
  const uint64_t bytesPerPixel =
      (bits > 0 ? uint64_t(std::max(bits, 32) / 8) : 8) + ExtraBytesPerPixel;
  if (!FrameWithinPictureLimit(size.width(), size.height()) ||
      uint64_t(size.width()) * uint64_t(size.height()) * bytesPerPixel > LimitBytes)
    return Refused(TThumbnailFault::TooLarge, size.width(), size.height());
  reader.setScaledSize(size.scaled(Side, Side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
  const QImage picture = reader.read();
  if (picture.isNull()) return Refused(TThumbnailFault::NotAPicture);
  TThumbnail thumbnail;
  thumbnail.Picture = Fitted(picture, Side);
  thumbnail.Width = size.width();
  thumbnail.Height = size.height();
  return thumbnail;
}

}  // namespace

TThumbnail ReadThumbnail(const QString& Path, int Side) {
  // Never a pipe or a device that has a photo's name: it could hold the thread.
  QFile file;
  if (QString reason; !OpenRegularFile(Path, file, &reason)) {
    TThumbnail thumbnail = Refused(TThumbnailFault::Unreadable);
    thumbnail.Reason = reason;
    return thumbnail;
  }
  if (file.size() == 0) return Refused(TThumbnailFault::Empty);
  if (!StartsAsJpeg(file)) return ReadWithQt(file, Side, 0);
  TThumbnail jpeg = ReadJpeg(file, Side);
  if (jpeg.Fault != TThumbnailFault::None || !jpeg.Picture.isNull()) return jpeg;
  // A CMYK JPEG: Qt's reader, counting the coefficients of four channels as if progressive.
  return ReadWithQt(file, Side, 8);
}

QString ThumbnailFaultText(const TThumbnail& Thumbnail) {
  switch (Thumbnail.Fault) {
    case TThumbnailFault::None:
      return {};
    case TThumbnailFault::Unreadable:
      return ImagingText::ThumbnailUnreadable(Thumbnail.Reason);
    case TThumbnailFault::Empty:
      return ImagingText::ThumbnailEmpty();
    case TThumbnailFault::NotAPicture:
      return ImagingText::ThumbnailNotAPicture();
    case TThumbnailFault::CutShort:
      return ImagingText::ThumbnailCutShort();
    case TThumbnailFault::TooLarge:
      return ImagingText::ThumbnailTooLarge(Thumbnail.Width, Thumbnail.Height,
                                            ThumbnailMemoryLimitMB);
  }
  return {};
}
