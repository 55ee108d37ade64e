// Picture files as the detector's command line reads them: only regular files, the one picture
// limit checked from the header (a header claiming a huge size with almost no data behind it),
// the window's check of the same limit in Japanese, and a JPEG decoded straight into the whole
// picture or into its reduced work copy giving exactly the pixels of Qt's reader.
#include "imaging/picture_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "imaging/imaging_messages.h"
#include "imaging/jpeg_writer.h"
#include "imaging/picture_reading.h"
#include "png_fixture.h"

namespace {

void WriteFile(const QString& Path, const QByteArray& Bytes) {
  QFile file(Path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(Bytes), Bytes.size());
}

// A real 16 x 16 JPEG whose frame header then claims Width x Height: a few hundred bytes that
// would decode to as much as the header says.
QByteArray JpegClaiming(int Width, int Height) {
  QImage small(16, 16, QImage::Format_RGB888);
  small.fill(Qt::gray);
  QByteArray jpeg = EncodeJpeg(small, PhotoJpegQuality);
  const qsizetype frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
  EXPECT_GT(frame, 0);
  jpeg[frame + 5] = char(Height >> 8);
  jpeg[frame + 6] = char(Height & 0xFF);
  jpeg[frame + 7] = char(Width >> 8);
  jpeg[frame + 8] = char(Width & 0xFF);
  return jpeg;
}

// A PNG claiming Width x Height, with the data of one row only.
QByteArray PngClaiming(quint32 Width, quint32 Height) {
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray header(13, '\0');
  qToBigEndian<quint32>(Width, header.data());
  qToBigEndian<quint32>(Height, header.data() + 4);
  header[8] = 8;
  header[9] = png_fixture::Rgb;
  png_fixture::AppendChunk(png, "IHDR", header);
  png_fixture::AppendChunk(png, "IDAT", qCompress(QByteArray(1 + 3 * 16, '\0')).mid(4));
  png_fixture::AppendChunk(png, "IEND", {});
  return png;
}

std::string Refusal(const std::string& Path) {
  try {
    TPictureFile picture(Path);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return {};
}

std::string WindowRefusal(const QString& Path) {
  try {
    RequirePictureWithinLimit(Path);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return {};
}

// The limit is one number of pixels, whatever the shape; the header alone decides.
TEST(PictureFile, SizeOverTheLimitIsRefusedFromTheHeaderWithTheSize) {
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    int Width, Height;
    bool Refused;
  };
  const TCase cases[] = {
      {"JPEG at the limit", JpegClaiming(16384, 12288), 16384, 12288, false},
      {"JPEG one column past", JpegClaiming(16385, 12288), 16385, 12288, true},
      {"JPEG one row past", JpegClaiming(16384, 12289), 16384, 12289, true},
      {"JPEG the other way up", JpegClaiming(12288, 16384), 12288, 16384, false},
      {"JPEG wide and low, within", JpegClaiming(65500, 3072), 65500, 3072, false},
      {"JPEG far past", JpegClaiming(30000, 30000), 30000, 30000, true},
      {"PNG at the limit", PngClaiming(16384, 12288), 16384, 12288, false},
      {"PNG one column past", PngClaiming(16385, 12288), 16385, 12288, true},
      {"PNG far past", PngClaiming(20000, 20000), 20000, 20000, true},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = folder.filePath("picture");
    WriteFile(path, c.Bytes);
    const std::string size = std::to_string(c.Width) + " x " + std::to_string(c.Height);
    const std::string refusal = Refusal(path.toStdString());
    const std::string windowRefusal = WindowRefusal(path);
    if (c.Refused) {
      EXPECT_EQ(refusal, size +
                             " pixels, more than the 16384 x 12288 (201326592 pixels) a "
                             "picture may have");
      EXPECT_EQ(QString::fromStdString(windowRefusal),
                ImagingText::PictureTooLarge(c.Width, c.Height, 16384, 12288));
      EXPECT_NE(windowRefusal.find(size + " ピクセル"), std::string::npos) << windowRefusal;
    } else {
      EXPECT_EQ(refusal, "");
      EXPECT_EQ(windowRefusal, "");
      EXPECT_EQ(TPictureFile(path.toStdString()).Size(), QSize(c.Width, c.Height));
    }
  }
}

// What is not a regular file is refused at once, saying what it is; a FIFO without a writer
// would block an ordinary open for good, so an alarm ends the test program should it block.
TEST(PictureFile, OnlyRegularFilesAreRead) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string fifo = folder.filePath("fifo.jpg").toStdString();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct TCase {
    std::string Path;
    std::string Reason;
  };
  const TCase cases[] = {
      {folder.path().toStdString(), "it is a directory, not a file"},
      {fifo, "it is a FIFO (a named pipe), not a regular file"},
      {"/dev/zero", "it is a device, not a regular file"},
      {folder.filePath("missing.jpg").toStdString(), "No such file or directory"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Path);
    alarm(20);
    EXPECT_EQ(Refusal(c.Path), c.Reason);
    EXPECT_NE(WindowRefusal(QString::fromStdString(c.Path)), "");
    alarm(0);
  }
}

// A JPEG written by libjpeg with the given layout: Components 1 (grey) or 3, the luma's sampling
// factors, progressive or not, restart markers every RestartRows rows (0: none).
QByteArray EncodedJpeg(const QImage& Picture, int Components, int SamplingH, int SamplingV,
                       bool Progressive, int RestartRows) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(Picture.width());
  info.image_height = static_cast<JDIMENSION>(Picture.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 85, TRUE);
  if (Components == 1) jpeg_set_colorspace(&info, JCS_GRAYSCALE);
  info.comp_info[0].h_samp_factor = SamplingH;
  info.comp_info[0].v_samp_factor = SamplingV;
  info.restart_in_rows = RestartRows;
  if (Progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  const QImage rgb = Picture.convertToFormat(QImage::Format_RGB888);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  const QByteArray jpeg(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  return jpeg;
}

// Noise over gradients, so that every step of the decoding (chroma upsampling included) shows.
QImage BusyPicture(int Width, int Height) {
  std::mt19937 random(static_cast<unsigned>(Width * 7919 + Height));
  QImage picture(Width, Height, QImage::Format_RGB888);
  for (int y = 0; y < Height; ++y) {
    uchar* row = picture.scanLine(y);
    for (int x = 0; x < Width; ++x) {
      row[3 * x] = static_cast<uchar>((x * 255) / Width ^ (random() & 0x3F));
      row[3 * x + 1] = static_cast<uchar>((y * 255) / Height + (random() & 0x1F));
      row[3 * x + 2] = static_cast<uchar>(random() & 0xFF);
    }
  }
  return picture;
}

// Pixels that the picture file decodes itself are exactly those of Qt's reader converted to
// 24 bits, and the work copy made as the rows come is exactly the one made from Qt's picture:
// pelmora-detect finds the same faces as it did when Qt decoded every picture.
TEST(PictureFile, JpegDecodedStraightIntoItsTargetsMatchesQtsReader) {
  struct TCase {
    const char* Name;
    int Width, Height, Components, SamplingH, SamplingV;
    bool Progressive;
    int RestartRows;
  };
  const TCase cases[] = {
      {"4:2:0", 640, 480, 3, 2, 2, false, 0},
      {"4:2:2, odd size", 333, 251, 3, 2, 1, false, 0},
      {"4:4:4", 400, 300, 3, 1, 1, false, 0},
      {"4:4:0, tall", 90, 700, 3, 1, 2, false, 0},
      {"grey", 321, 240, 1, 1, 1, false, 0},
      {"progressive 4:2:0", 515, 389, 3, 2, 2, true, 0},
      {"restart markers", 480, 360, 3, 2, 2, false, 2},
      {"narrower than the copy", 200, 150, 3, 2, 2, false, 0},
      {"tiny", 3, 2, 3, 2, 2, false, 0},
  };
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  AllowLargePictures();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = folder.filePath("picture.jpg");
    WriteFile(path, EncodedJpeg(BusyPicture(c.Width, c.Height), c.Components, c.SamplingH,
                                c.SamplingV, c.Progressive, c.RestartRows));
    const QImage byQt = QImageReader(path).read();
    ASSERT_FALSE(byQt.isNull());
    const QImage expected = byQt.convertToFormat(QImage::Format_BGR888);

    const TPictureFile picture(path.toStdString());
    EXPECT_EQ(picture.Size(), QSize(c.Width, c.Height));
    const QImage whole = picture.ReadWhole();
    EXPECT_EQ(whole.format(), QImage::Format_BGR888);
    EXPECT_TRUE(whole == expected);
    const TWorkCopy work = picture.ReadWorkCopy();
    const TWorkCopy expectedWork = MakeWorkCopy(byQt);
    EXPECT_EQ(work.Factor, expectedWork.Factor);
    EXPECT_TRUE(work.Image == expectedWork.Image);
  }
}

// Other formats go through Qt's reader: the same pixels, and only the rows the copy takes are
// converted to 24 bits, with the same result as converting the whole picture.
TEST(PictureFile, OtherFormatsGiveQtsPixels) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  AllowLargePictures();
  const QImage busy = BusyPicture(450, 300);
  for (const QImage::Format format :
       {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_Grayscale8,
        QImage::Format_Indexed8, QImage::Format_RGBA64}) {
    SCOPED_TRACE(format);
    const QImage source = format == QImage::Format_Indexed8
                              ? busy.convertToFormat(format, Qt::ThresholdDither)
                              : busy.convertToFormat(format);
    const QString path = folder.filePath("picture.png");
    ASSERT_TRUE(source.save(path, "PNG"));
    const QImage byQt = QImageReader(path).read();
    const TPictureFile picture(path.toStdString());
    EXPECT_TRUE(picture.ReadWhole() == byQt.convertToFormat(QImage::Format_BGR888));
    const TWorkCopy work = picture.ReadWorkCopy();
    EXPECT_TRUE(work.Image == MakeWorkCopy(byQt.convertToFormat(QImage::Format_BGR888)).Image);
  }
}

}  // namespace
