// A motion-JPEG AVI file written by hand, as small test videos for the file camera.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QtEndian>

namespace AviFile {

inline QByteArray Le32(quint32 Value) {
  char Bytes[4];
  qToLittleEndian(Value, Bytes);
  return QByteArray(Bytes, 4);
}

inline QByteArray Chunk(const char* FourCc, const QByteArray& Data) {
  return QByteArray(FourCc, 4) + Le32(Data.size()) + Data +
         (Data.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

inline QByteArray List(const char* Kind, const QByteArray& Data) {
  return "LIST" + Le32(Data.size() + 4) + Kind + Data;
}

// A motion-JPEG AVI file showing Jpeg Count times, ten frames a second.
inline QByteArray MotionJpegAvi(const QByteArray& Jpeg, QSize Size, quint32 Count) {
  const quint32 W = Size.width(), H = Size.height();
  // avih: 100 ms a frame, flags (has an index), frames, one stream, buffer size, picture size.
  QByteArray Main;
  for (quint32 Value :
       {100000u, 0u, 0u, 0x10u, Count, 0u, 1u, quint32(Jpeg.size()), W, H, 0u, 0u, 0u, 0u})
    Main += Le32(Value);
  // strh: video, MJPG, rate 10 / scale 1, Count frames, any quality, the frame rectangle (0, 0, W,
  // H).
  const QByteArray Stream = QByteArray("vidsMJPG") + Le32(0) + Le32(0) + Le32(0) + Le32(1) +
                            Le32(10) + Le32(0) + Le32(Count) + Le32(Jpeg.size()) +
                            Le32(0xFFFFFFFF) + Le32(0) + Le32(0) + Le32(W | H << 16);
  // strf: the bitmap header of a 24-bit MJPG picture.
  const QByteArray Format = Le32(40) + Le32(W) + Le32(H) + Le32(1 | 24 << 16) + "MJPG" +
                            Le32(W * H * 3) + Le32(0) + Le32(0) + Le32(0) + Le32(0);
  QByteArray Frames, Index;
  for (quint32 i = 0, Offset = 4; i < Count; ++i, Offset += 8 + (Jpeg.size() + 1) / 2 * 2) {
    Frames += Chunk("00dc", Jpeg);
    Index += "00dc" + Le32(0x10) + Le32(Offset) + Le32(Jpeg.size());
  }
  const QByteArray Body =
      "AVI " +
      List("hdrl",
           Chunk("avih", Main) + List("strl", Chunk("strh", Stream) + Chunk("strf", Format))) +
      List("movi", Frames) + Chunk("idx1", Index);
  return "RIFF" + Le32(Body.size()) + Body;
}

}  // namespace AviFile

using AviFile::MotionJpegAvi;
