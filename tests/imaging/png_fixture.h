// Writes small PNG files byte by byte, so tests can make every colour type and transparency
// chunk that Qt's own writer never produces.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

namespace png_fixture {

enum ColourType { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

inline quint32 Crc(const QByteArray& Bytes) {
  quint32 crc = 0xffffffffu;
  for (unsigned char byte : Bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xffffffffu;
}

inline void AppendChunk(QByteArray& Png, const char* Type, const QByteArray& Data) {
  char number[4];
  qToBigEndian<quint32>(static_cast<quint32>(Data.size()), number);
  Png.append(number, 4);
  const QByteArray typed = QByteArray(Type, 4) + Data;
  Png.append(typed);
  qToBigEndian<quint32>(Crc(typed), number);
  Png.append(number, 4);
}

// An 8-bit PNG of Rows.size() rows; each row holds the raw samples of one row.
inline QByteArray MakePng(int Width, ColourType Type, const QList<QByteArray>& Rows,
                          const QByteArray& Palette = {}, const QByteArray& Transparency = {}) {
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray header(13, '\0');
  qToBigEndian<quint32>(static_cast<quint32>(Width), header.data());
  qToBigEndian<quint32>(static_cast<quint32>(Rows.size()), header.data() + 4);
  header[8] = 8;
  header[9] = static_cast<char>(Type);
  AppendChunk(png, "IHDR", header);
  if (!Palette.isEmpty()) AppendChunk(png, "PLTE", Palette);
  if (!Transparency.isEmpty()) AppendChunk(png, "tRNS", Transparency);
  QByteArray filtered;
  for (const QByteArray& row : Rows) filtered += '\0' + row;  // filter type 0: none
  AppendChunk(png, "IDAT", qCompress(filtered).mid(4));       // qCompress prefixes the length
  AppendChunk(png, "IEND", {});
  return png;
}

inline QByteArray Bytes(std::initializer_list<int> Values) {
  QByteArray bytes;
  for (int value : Values) bytes.append(static_cast<char>(value));
  return bytes;
}

inline bool WriteFile(const QString& Path, const QByteArray& Contents) {
  QFile file(Path);
  return file.open(QIODevice::WriteOnly) && file.write(Contents) == Contents.size();
}

}  // namespace png_fixture
