#include "imaging/jpeg_reading.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "imaging/jpeg_writer.h"

namespace {

// A JPEG of one colour, which decodes to that colour within a step or two.
QByteArray PlainJpeg(int Width, int Height, const QColor& Colour) {
  QImage picture(Width, Height, QImage::Format_RGB888);
  picture.fill(Colour);
  return EncodeJpeg(picture, PhotoJpegQuality);
}

void Decode(const QByteArray& Jpeg, QImage& Picture) {
  DecodeJpegFrame(reinterpret_cast<const unsigned char*>(Jpeg.constData()),
                  static_cast<size_t>(Jpeg.size()), Picture);
}

void ExpectColour(const QImage& Picture, const QColor& Colour) {
  ASSERT_EQ(Picture.format(), QImage::Format_BGR888);
  for (const QPoint at : {QPoint(0, 0), QPoint(Picture.width() - 1, Picture.height() - 1)}) {
    const QColor got = Picture.pixelColor(at);
    EXPECT_NEAR(got.red(), Colour.red(), 2);
    EXPECT_NEAR(got.green(), Colour.green(), 2);
    EXPECT_NEAR(got.blue(), Colour.blue(), 2);
  }
}

// Frame after frame of the same size go into the same memory, as long as nothing else holds it.
TEST(JpegReading, NextFrameGoesIntoTheLastOnesMemory) {
  QImage frame;
  Decode(PlainJpeg(64, 48, QColor(200, 30, 40)), frame);
  ASSERT_EQ(frame.size(), QSize(64, 48));
  ExpectColour(frame, QColor(200, 30, 40));
  const uchar* memory = frame.constBits();

  Decode(PlainJpeg(64, 48, QColor(10, 220, 90)), frame);
  EXPECT_EQ(frame.constBits(), memory);
  ExpectColour(frame, QColor(10, 220, 90));
}

// A frame that someone else still holds keeps its pixels; a frame of another size is replaced.
TEST(JpegReading, SharedOrOtherSizedPictureIsNotWrittenOver) {
  QImage frame;
  Decode(PlainJpeg(64, 48, QColor(200, 30, 40)), frame);
  const QImage held = frame;
  Decode(PlainJpeg(64, 48, QColor(10, 220, 90)), frame);
  EXPECT_NE(frame.constBits(), held.constBits());
  ExpectColour(held, QColor(200, 30, 40));
  ExpectColour(frame, QColor(10, 220, 90));

  Decode(PlainJpeg(33, 17, QColor(0, 0, 250)), frame);
  EXPECT_EQ(frame.size(), QSize(33, 17));
  ExpectColour(frame, QColor(0, 0, 250));
}

TEST(JpegReading, BytesThatAreNoJpegThrow) {
  QImage frame;
  EXPECT_THROW(Decode(QByteArray("no picture at all"), frame), std::runtime_error);
  const QByteArray jpeg = PlainJpeg(64, 48, Qt::white);
  EXPECT_THROW(Decode(jpeg.left(20), frame), std::runtime_error);
}

}  // namespace
