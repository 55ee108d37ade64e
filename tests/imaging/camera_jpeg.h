// Motion-JPEG frames as webcams send them, made from the sample photos, and the damage a weak USB
// link does to them: bits flipped at random in the scan data. Shared by the decoding tests and
// the damage survey.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "imaging/jpeg_errors.h"

namespace CameraJpeg {

struct TFormat {
  const char* Name;
  int Quality;
  // 4:2:2 (two luma blocks across, as most webcams send) or 4:2:0.
  bool Sampling422;
  // A restart marker every this many MCU rows; 0 for none.
  int RestartRows;
};

// The formats frames are sent in by the cameras at hand: the common 4:2:2 with and without
// restart markers, and 4:2:0.
inline const std::vector<TFormat> Formats = {
    {"4:2:2 q85", 85, true, 0},
    {"4:2:2 q85, restart every MCU row", 85, true, 1},
    {"4:2:0 q75", 75, false, 0},
};

// Photo filling a Width x Height frame, cut to the frame's shape around its centre.
inline QImage Frame(const QImage& Photo, int Width = 1280, int Height = 720) {
  QImage frame(Width, Height, QImage::Format_BGR888);
  const QSize fill = Photo.size().scaled(Width, Height, Qt::KeepAspectRatioByExpanding);
  QPainter painter(&frame);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(QPoint((Width - fill.width()) / 2, (Height - fill.height()) / 2), fill),
                    Photo);
  return frame;
}

namespace Detail {

inline bool Compress(const QImage& Frame, const TFormat& Format, unsigned char** Bytes,
                     unsigned long* Size, char (&Message)[JMSG_LENGTH_MAX]) {
  jpeg_compress_struct info;
  TJpegErrors errors;
  UseJpegErrors(*reinterpret_cast<j_common_ptr>(&info), errors, false);
  if (setjmp(errors.Jump)) {
    jpeg_destroy_compress(&info);
    std::snprintf(Message, sizeof Message, "%s", errors.Message);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, Bytes, Size);
  info.image_width = static_cast<JDIMENSION>(Frame.width());
  info.image_height = static_cast<JDIMENSION>(Frame.height());
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, Format.Quality, TRUE);
  info.comp_info[0].h_samp_factor = 2;
  info.comp_info[0].v_samp_factor = Format.Sampling422 ? 1 : 2;
  info.restart_in_rows = Format.RestartRows;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    auto* row = const_cast<JSAMPLE*>(Frame.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace Detail

// Frame (Format_BGR888) as one motion-JPEG frame in Format.
inline QByteArray Encode(const QImage& Frame, const TFormat& Format) {
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  char message[JMSG_LENGTH_MAX] = {};
  const bool done = Detail::Compress(Frame, Format, &bytes, &size, message);
  const QByteArray jpeg =
      done ? QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size))
           : QByteArray();
  free(bytes);
  if (!done) throw std::runtime_error(message);
  return jpeg;
}

// The scan data of a one-scan JPEG: from after the start-of-scan segment to the end-of-image
// marker, as [first, last).
inline std::pair<qsizetype, qsizetype> ScanData(const QByteArray& Jpeg) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(Jpeg.constData());
  const qsizetype scan = Jpeg.indexOf(QByteArray("\xFF\xDA", 2));
  if (scan < 0 || Jpeg.size() < 4) throw std::runtime_error("no scan");
  const qsizetype first = scan + 2 + (bytes[scan + 2] << 8 | bytes[scan + 3]);
  return {first, Jpeg.size() - 2};
}

// Jpeg with Count distinct bits of its scan data flipped, chosen by Random.
inline QByteArray FlipBits(const QByteArray& Jpeg, int Count, std::mt19937& Random) {
  const auto [first, last] = ScanData(Jpeg);
  std::uniform_int_distribution<qsizetype> pick(first * 8, last * 8 - 1);
  std::set<qsizetype> bits;
  while (static_cast<int>(bits.size()) < Count) bits.insert(pick(Random));
  QByteArray damaged = Jpeg;
  for (const qsizetype bit : bits)
    damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
  return damaged;
}

// The largest difference of any channel of any pixel between two pictures of the same size.
inline int LargestDifference(const QImage& One, const QImage& Other) {
  int largest = 0;
  for (int y = 0; y < One.height(); ++y) {
    const uchar* a = One.constScanLine(y);
    const uchar* b = Other.constScanLine(y);
    for (int x = 0; x < One.width() * 3; ++x) largest = std::max(largest, std::abs(a[x] - b[x]));
  }
  return largest;
}

}  // namespace CameraJpeg
