// Feeds arbitrary bytes, or a well-formed PNG made of them, as a stamp's PNG file through Qt's
// reader, the preparation and the drawing: a stamp may be refused with std::runtime_error, but a
// prepared one must hold premultiplied pixels (which the drawing's blend relies on) and must draw
// anywhere, clipped, without a fault.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "imaging/stamp_drawing.h"
#include "imaging/stamp_picture.h"

namespace {

[[noreturn]] void Broken(const char* What) {
  std::fprintf(stderr, "stamp_picture_fuzz: %s\n", What);
  std::abort();
}

void CheckPrepared(const TStampPicture& Picture) {
  const QImage& image = Picture.Image;
  if (image.format() != QImage::Format_RGB32 &&
      image.format() != QImage::Format_ARGB32_Premultiplied)
    Broken("a prepared stamp is neither RGB32 nor premultiplied ARGB32");
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = row[x];
      const int alpha = image.format() == QImage::Format_RGB32 ? 255 : qAlpha(pixel);
      if (qRed(pixel) > alpha || qGreen(pixel) > alpha || qBlue(pixel) > alpha)
        Broken("a colour above its alpha in a prepared stamp");
    }
  }
}

quint32 Crc(const QByteArray& Bytes) {
  quint32 crc = 0xffffffffu;
  for (const char byte : Bytes) {
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xffffffffu;
}

void AppendBigEndian(QByteArray& Out, quint32 Value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    Out.append(static_cast<char>((Value >> shift) & 0xff));
}

void AppendChunk(QByteArray& Png, const char* Type, const QByteArray& Data) {
  AppendBigEndian(Png, static_cast<quint32>(Data.size()));
  const QByteArray typed = QByteArray(Type, 4) + Data;
  Png.append(typed);
  AppendBigEndian(Png, Crc(typed));
}

// A well-formed PNG made of the input, so that the fuzzer reaches the decoding and the
// preparation of every colour type, bit depth and transparency instead of stopping at the
// signature: the first bytes choose the header, a palette and a transparency chunk, the rest
// are the rows with their filter bytes.
QByteArray AssembledPng(const uint8_t* Data, size_t Size) {
  struct TKind {
    char ColourType;
    char Depths[5];
    int Channels;
  };
  static const TKind kinds[] = {{0, {1, 2, 4, 8, 16}, 1},
                                {2, {8, 16, 8, 16, 8}, 3},
                                {3, {1, 2, 4, 8, 8}, 1},
                                {4, {8, 16, 8, 16, 8}, 2},
                                {6, {8, 16, 8, 16, 8}, 4}};
  const auto at = [&](size_t i) { return i < Size ? Data[i] : uint8_t{0}; };
  const quint32 width = 1 + at(1) % 48;
  const quint32 height = 1 + at(2) % 48;
  const TKind& kind = kinds[at(3) % 5];
  const int depth = kind.Depths[at(4) % 5];
  QByteArray header;
  AppendBigEndian(header, width);
  AppendBigEndian(header, height);
  header.append(static_cast<char>(depth));
  header.append(kind.ColourType);
  header.append(QByteArray(2, '\0'));
  header.append(static_cast<char>(at(5) % 2));  // interlace: none or Adam7

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(png, "IHDR", header);
  size_t next = 8;
  const auto take = [&](qsizetype Count) {
    QByteArray bytes;
    for (qsizetype i = 0; i < Count; ++i) bytes.append(static_cast<char>(at(next++)));
    return bytes;
  };
  if (kind.ColourType == 3) AppendChunk(png, "PLTE", take(3 * (1 + at(6) % 16)));
  if (at(7) % 2 == 1) {
    const qsizetype trns = kind.ColourType == 3 ? 1 + at(6) % 16 : kind.ColourType == 0 ? 2 : 6;
    if (kind.ColourType != 4 && kind.ColourType != 6) AppendChunk(png, "tRNS", take(trns));
  }
  // Rows of the non-interlaced layout; for Adam7 the decoder simply meets other lengths.
  const qsizetype rowBytes = 1 + (static_cast<qsizetype>(width) * kind.Channels * depth + 7) / 8;
  QByteArray rows = take(rowBytes * height);
  for (qsizetype row = 0; row < static_cast<qsizetype>(height); ++row)
    rows[row * rowBytes] = static_cast<char>(static_cast<uint8_t>(rows[row * rowBytes]) % 5);
  AppendChunk(png, "IDAT", qCompress(rows).mid(4));  // qCompress puts the length in front
  AppendChunk(png, "IEND", {});
  return png;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  // Odd first bytes make a well-formed PNG of the rest; even ones give the bytes as they are.
  QByteArray bytes = Size > 0 && Data[0] % 2 == 1
                         ? AssembledPng(Data, Size)
                         : QByteArray::fromRawData(reinterpret_cast<const char*>(Data),
                                                   static_cast<qsizetype>(Size));
  QBuffer device(&bytes);
  device.open(QIODevice::ReadOnly);
  TStampPicture picture;
  try {
    picture = DecodeStampPicture(device);
  } catch (const std::runtime_error&) {
    return 0;  // a refused stamp is a correct answer
  }
  CheckPrepared(picture);

  // Around a face inside the frame, over its corner, wholly outside, and smaller than the stamp.
  QImage frame(37, 23, QImage::Format_BGR888);
  frame.fill(Qt::gray);
  const TRect faces[] = {
      {12, 8, 24, 16}, {-5, -3, 4, 2}, {30, 20, 45, 31}, {40, 30, 50, 40}, {1, 1, 2, 2}};
  for (const TRect& face : faces) DrawStamp(frame, picture, StampRectAround(face));
  return 0;
}
