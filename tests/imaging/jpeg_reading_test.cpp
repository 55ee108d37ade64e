#include "imaging/jpeg_reading.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <random>
#include <stdexcept>

#include "camera_jpeg.h"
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

// Camera frames made of the photos of data/, in the formats webcams send.
struct TCameraFrame {
  std::string Name;
  CameraJpeg::TFormat Format;
  QByteArray Jpeg;
};

const std::vector<TCameraFrame>& CameraFrames() {
  static const std::vector<TCameraFrame> frames = [] {
    std::vector<TCameraFrame> made;
    const QDir data(PELMORA_DATA_DIR);
    for (const QString& name : data.entryList({"*.png", "*.jpg"}, QDir::Files)) {
      const QImage frame = CameraJpeg::Frame(QImage(data.filePath(name)));
      for (const CameraJpeg::TFormat& format : CameraJpeg::Formats)
        made.push_back(
            {name.toStdString() + ", " + format.Name, format, CameraJpeg::Encode(frame, format)});
    }
    return made;
  }();
  return frames;
}

// Good frames are never taken for damaged ones: frames made of the photos in every format, and
// the photo that is a JPEG file.
TEST(JpegReading, GoodFramesDecode) {
  ASSERT_FALSE(CameraFrames().empty());
  QImage frame;
  for (const TCameraFrame& camera : CameraFrames()) {
    EXPECT_NO_THROW(Decode(camera.Jpeg, frame)) << camera.Name;
    EXPECT_EQ(frame.size(), QSize(1280, 720)) << camera.Name;
  }
  QFile photo(QDir(PELMORA_DATA_DIR).filePath("grace_hopper_512x512.jpg"));
  ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
  EXPECT_NO_THROW(Decode(photo.readAll(), frame));
  EXPECT_EQ(frame.size(), QSize(512, 512));
}

// What cameras and USB links do to a frame's bytes around its scan, and whether the frame is
// still whole. Bytes between the header's segments and after the end are harmless and common;
// anything between the scan data and its end, or restart markers out of turn, is damage.
TEST(JpegReading, ScanMustEndAtTheEndOfImage) {
  const QByteArray plain = CameraFrames()[0].Jpeg;
  const QByteArray restarts = CameraFrames()[1].Jpeg;
  ASSERT_EQ(CameraFrames()[1].Format.RestartRows, 1);
  const qsizetype end = plain.size() - 2;
  const qsizetype restartEnd = restarts.size() - 2;
  const qsizetype secondRestart = restarts.indexOf(QByteArray("\xFF\xD1", 2));
  ASSERT_GT(secondRestart, 0);
  const struct {
    const char* Name;
    QByteArray Jpeg;
    bool Whole;
  } cases[] = {
      {"bytes between header segments", QByteArray(plain).insert(2, QByteArray(5, '\0')), true},
      {"padding after the end", plain + QByteArray(300, '\0'), true},
      {"bytes before the end", QByteArray(plain).insert(end, QByteArray(12, '\x5A')), false},
      {"a comment before the end",
       QByteArray(plain).insert(end, QByteArray("\xFF\xFE\x00\x04hi", 6)), false},
      {"no end", plain.left(end), false},
      {"a restart marker without restarts",
       QByteArray(plain).insert(end, QByteArray("\xFF\xD0", 2)), false},
      {"a restart marker missing", QByteArray(restarts).remove(secondRestart, 2), false},
      {"restart markers out of turn", QByteArray(restarts).replace(secondRestart + 1, 1, "\xD2"),
       false},
      {"a restart marker too many",
       QByteArray(restarts).insert(restartEnd, QByteArray("\xFF\xD7", 2)), false},
  };
  QImage frame;
  for (const auto& damage : cases) {
    if (damage.Whole)
      EXPECT_NO_THROW(Decode(damage.Jpeg, frame)) << damage.Name;
    else
      EXPECT_THROW(Decode(damage.Jpeg, frame), std::runtime_error) << damage.Name;
  }
}

// A weak USB link flips bits in the scan data. Of these 144 frames with 16 to 64 bits flipped
// (fixed seeds), 10 decode without a single warning from libjpeg-turbo, as tinted or smeared
// stripes; each must be dropped.
TEST(JpegReading, FramesWithFlippedBitsThrow) {
  QImage frame;
  for (const TCameraFrame& camera : CameraFrames())
    for (const int bits : {16, 32, 64})
      for (unsigned seed = 1; seed <= 4; ++seed) {
        std::mt19937 random(seed);
        EXPECT_THROW(Decode(CameraJpeg::FlipBits(camera.Jpeg, bits, random), frame),
                     std::runtime_error)
            << camera.Name << ", " << bits << " bits, seed " << seed;
      }
}

}  // namespace
