// A motion-JPEG AVI file written by hand, as small test videos for the file camera.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QtEndian>

#include <algorithm>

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

// A motion-JPEG AVI file showing Frames one after the other, FramesPerSecond of them a second.
inline QByteArray MotionJpegAvi(const QList<QByteArray>& Frames, QSize Size,
                                quint32 FramesPerSecond = 10) {
  const quint32 W = Size.width(), H = Size.height(), Count = Frames.size();
  qsizetype Largest = 0;
  for (const QByteArray& Jpeg : Frames) Largest = std::max(Largest, Jpeg.size());
  // avih: microseconds a frame, flags (has an index), frames, one stream, buffer size, picture
  // size.
  QByteArray Main;
  for (quint32 Value : {1000000u / FramesPerSecond, 0u, 0u, 0x10u, Count, 0u, 1u, quint32(Largest),
                        W, H, 0u, 0u, 0u, 0u})
    Main += Le32(Value);
  // strh: video, MJPG, rate FramesPerSecond / scale 1, Count frames, any quality, the frame
  // rectangle (0, 0, W, H).
  const QByteArray Stream = QByteArray("vidsMJPG") + Le32(0) + Le32(0) + Le32(0) + Le32(1) +
                            Le32(FramesPerSecond) + Le32(0) + Le32(Count) + Le32(Largest) +
                            Le32(0xFFFFFFFF) + Le32(0) + Le32(0) + Le32(W | H << 16);
  // strf: the bitmap header of a 24-bit MJPG picture.
  const QByteArray Format = Le32(40) + Le32(W) + Le32(H) + Le32(1 | 24 << 16) + "MJPG" +
                            Le32(W * H * 3) + Le32(0) + Le32(0) + Le32(0) + Le32(0);
  QByteArray Movie, Index;
  quint32 Offset = 4;
  for (const QByteArray& Jpeg : Frames) {
    Movie += Chunk("00dc", Jpeg);
    Index += "00dc" + Le32(0x10) + Le32(Offset) + Le32(Jpeg.size());
    Offset += 8 + (Jpeg.size() + 1) / 2 * 2;
  }
  const QByteArray Body =
      "AVI " +
      List("hdrl",
           Chunk("avih", Main) + List("strl", Chunk("strh", Stream) + Chunk("strf", Format))) +
      List("movi", Movie) + Chunk("idx1", Index);
  return "RIFF" + Le32(Body.size()) + Body;
}

// A motion-JPEG AVI file showing Jpeg Count times, ten frames a second.
inline QByteArray MotionJpegAvi(const QByteArray& Jpeg, QSize Size, quint32 Count) {
  return MotionJpegAvi(QList<QByteArray>(Count, Jpeg), Size);
}

}  // namespace AviFile

using AviFile::MotionJpegAvi;
