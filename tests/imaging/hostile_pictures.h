// Files named like photos that are not what they claim, made by the tests themselves: pictures
// whose headers claim far more pixels than their bytes hold, photos cut short.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdint>

namespace HostilePictures {

// A picture of noise (nothing compresses it away), Width x Height.
inline QImage Noise(int Width, int Height, quint32 Seed = 7) {
  QImage picture(Width, Height, QImage::Format_RGB32);
  QRandomGenerator random(Seed);
  for (int y = 0; y < Height; ++y) {
    auto* row = reinterpret_cast<quint32*>(picture.scanLine(y));
    for (int x = 0; x < Width; ++x) row[x] = random.generate() | 0xff000000u;
  }
  return picture;
}

inline QByteArray Encode(const QImage& Picture, const char* Format, bool Progressive = false,
                         int Quality = 90) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, Format);
  writer.setQuality(Quality);
  writer.setProgressiveScanWrite(Progressive);
  writer.write(Picture);
  return bytes;
}

inline void PutBigEndian16(QByteArray& Bytes, qsizetype At, int Value) {
  Bytes[At] = char((Value >> 8) & 0xff);
  Bytes[At + 1] = char(Value & 0xff);
}

// A progressive JPEG of about Bytes bytes whose frame header says Width x Height pixels: a real
// small picture with its size written over, padded with comments to the length asked (the file
// the user's audit found was 87,692 bytes claiming 16384 x 12288).
inline QByteArray ProgressiveJpegClaiming(int Width, int Height, qsizetype Bytes = 87692) {
  QByteArray jpeg = Encode(Noise(96, 64), "jpeg", true);
  const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc2", 2));
  if (frame < 0) return {};
  PutBigEndian16(jpeg, frame + 5, Height);
  PutBigEndian16(jpeg, frame + 7, Width);
  // Comments right after the start of image.
  QByteArray padding;
  while (jpeg.size() + padding.size() < Bytes) {
    const qsizetype room = Bytes - jpeg.size() - padding.size();
    const int length = int(std::min<qsizetype>(65535, std::max<qsizetype>(room - 2, 2)));
    QByteArray comment("\xff\xfe", 2);
    comment.append(char(length >> 8)).append(char(length & 0xff));
    comment.append(QByteArray(length - 2, ' '));
    padding.append(comment);
  }
  return jpeg.left(2) + padding + jpeg.mid(2);
}

inline uint32_t Crc32(const QByteArray& Bytes) {
  uint32_t crc = 0xffffffffu;
  for (const char byte : Bytes) {
    crc ^= uint8_t(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A PNG whose header says Width x Height pixels (its checksum right), over a small picture's data.
inline QByteArray PngClaiming(int Width, int Height) {
  QByteArray png = Encode(Noise(32, 24), "png");
  // Signature (8), then IHDR: length (4), type (4), width (4), height (4), ..., CRC after 13.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = char((uint32_t(Width) >> (24 - 8 * i)) & 0xff);
    png[20 + i] = char((uint32_t(Height) >> (24 - 8 * i)) & 0xff);
  }
  const uint32_t crc = Crc32(png.mid(12, 17));
  for (int i = 0; i < 4; ++i) png[29 + i] = char((crc >> (24 - 8 * i)) & 0xff);
  return png;
}

}  // namespace HostilePictures
