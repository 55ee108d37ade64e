/*
 * Checks the JPEG bytes that EncodeJpeg makes and what SavePhoto does with them in a folder. The
 * tests feed a small picture of plain colour blocks through both calls, then look at the result in
 * two ways: a hand-written header walk compares the frame type and quantisation tables with values
 * calculated here, and Qt's own decoder compares the colours. The failure tests cover a folder
 * that isn't there, a write cut off by a file size limit, and pictures without pixels. Each test
 * that saves works in a temporary folder of its own, so its listing shows exactly what the save
 * left behind.
 */
#include "imaging/jpeg_writer.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <vector>

#include "imaging/photo_file.h"
#include "png_fixture.h"
#include "tests/file_size_limit.h"

using png_fixture::WriteFile;

namespace {

// The frame markers and quantisation tables found in front of the first scan of a JPEG file.
struct JpegHeaders {
  // Holds each frame header met, so comparing it with a one-element list also catches a second
  // one.
  std::vector<int> FrameMarkers;  // 0xC0 baseline, 0xC1 extended, 0xC2 progressive, ...
  int Precision = 0, Width = 0, Height = 0, Components = 0;
  std::map<int, std::vector<int>> Tables;  // by table id, in the file's zigzag order
};

// Plain char may be signed; without the cast a 0xFF byte would read as -1 and no marker would
// match.
int At(const QByteArray& Bytes, qsizetype Pos) { return static_cast<unsigned char>(Bytes[Pos]); }
int Be16(const QByteArray& Bytes, qsizetype Pos) {
  return At(Bytes, Pos) << 8 | At(Bytes, Pos + 1);
}

// Walks from segment to segment by their stored lengths. The first check doesn't stop the walk, so
// bytes that are no JPEG usually yield empty headers and fail in the caller's comparisons as well.
JpegHeaders ReadHeaders(const QByteArray& Jpeg) {
  JpegHeaders headers;
  EXPECT_TRUE(Jpeg.startsWith("\xFF\xD8"));
  qsizetype pos = 2;
  // Four bytes must remain, since the marker and its length are read before anything else is
  // known.
  while (pos + 4 <= Jpeg.size() && At(Jpeg, pos) == 0xFF) {
    const int marker = At(Jpeg, pos + 1);
    // Entropy-coded data follows this segment, and it has no lengths to step by.
    if (marker == 0xDA) break;  // start of scan
    // The stored length counts its own two bytes but not the marker: a length of 67 leaves 65
    // bytes of data, one table of 8-bit values with its leading byte.
    const qsizetype data = pos + 4, end = pos + 2 + Be16(Jpeg, pos + 2);
    // C4, C8 and CC lie in the same range but aren't frame headers (C4 holds Huffman tables).
    const bool isFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) {
      headers.FrameMarkers.push_back(marker);
      headers.Precision = At(Jpeg, data);
      headers.Height = Be16(Jpeg, data + 1);
      headers.Width = Be16(Jpeg, data + 3);
      headers.Components = At(Jpeg, data + 5);
    } else if (marker == 0xDB) {
      // One segment may carry several tables, so this reads on until the segment's end.
      for (qsizetype p = data; p < end;) {
        // The high half of the byte gives the value size, the low half the table id.
        const int sixteenBit = At(Jpeg, p) >> 4, id = At(Jpeg, p) & 15;
        // An id defined twice appends to the same list, which then has 128 entries and fails the
        // comparison.
        std::vector<int>& table = headers.Tables[id];
        ++p;
        for (int k = 0; k < 64; ++k, p += sixteenBit ? 2 : 1)
          table.push_back(sixteenBit ? Be16(Jpeg, p) : At(Jpeg, p));
      }
    }
    pos = end;
  }
  return headers;
}

// libjpeg's tables at a quality: the sample tables of the JPEG standard (Annex K) scaled by
// 200 - 2 * quality percent, limited to 1..255, listed in zigzag order as they are stored.
std::vector<int> StandardTable(const std::array<int, 64>& Natural, int Quality) {
  // Maps the position in the file to the row-by-row index: position 2 holds index 8, the start of
  // the second row.
  static const int zigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                 12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
  // Quality must be at least 1 because of the division. Quality 80 gives 40 percent, so luminance
  // 16 becomes (640 + 50) / 100 = 6 and chrominance 99 becomes 40.
  const int scale = Quality < 50 ? 5000 / Quality : 200 - 2 * Quality;
  std::vector<int> table;
  for (int k = 0; k < 64; ++k)
    table.push_back(std::clamp((Natural[zigzag[k]] * scale + 50) / 100, 1, 255));
  return table;
}

const std::array<int, 64> Luminance = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
const std::array<int, 64> Chrominance = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// 16x16 blocks of plain colours (one chroma block each), so the decoded colours stay close.
const QColor BlockColours[3][4] = {
    {Qt::red, Qt::green, Qt::blue, Qt::white},
    {Qt::black, Qt::yellow, Qt::cyan, Qt::magenta},
    {QColor(200, 120, 40), QColor(40, 90, 160), Qt::gray, QColor(250, 200, 220)}};

QImage BlockFrame() {
  QImage frame(64, 48, QImage::Format_BGR888);
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) frame.setPixelColor(x, y, BlockColours[y / 16][x / 16]);
  return frame;
}

// A file that can't be opened gives the same empty result as an empty file.
QByteArray ReadAll(const QString& Path) {
  QFile file(Path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The moment of the example photo, 14:05:09.042 on 7 March 2024, local time.
const QDateTime kMoment(QDate(2024, 3, 7), QTime(14, 5, 9, 42));

TEST(JpegWriter, SavesABaselineColourJpegAtQuality80BesideAnExistingPhoto) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(WriteFile(dir.filePath("20240307140509042.jpg"), "an older photo of the same name"));

  // The name for millisecond 042 is taken, so the photo moves on to 043.
  EXPECT_EQ(SavePhoto(EncodeJpeg(BlockFrame(), PhotoJpegQuality), dir.path(), kMoment),
            "20240307140509043.jpg");

  EXPECT_EQ(ReadAll(dir.filePath("20240307140509042.jpg")),
            QByteArray("an older photo of the same name"));
  const QString path = dir.filePath("20240307140509043.jpg");
  const QByteArray jpeg = ReadAll(path);
  const JpegHeaders headers = ReadHeaders(jpeg);
  EXPECT_EQ(headers.FrameMarkers, std::vector<int>{0xC0}) << "one baseline frame, not progressive";
  EXPECT_EQ(headers.Precision, 8);
  EXPECT_EQ(headers.Width, 64);
  EXPECT_EQ(headers.Height, 48);
  EXPECT_EQ(headers.Components, 3);
  ASSERT_EQ(headers.Tables.size(), 2u);
  EXPECT_EQ(headers.Tables.at(0), StandardTable(Luminance, 80));
  EXPECT_EQ(headers.Tables.at(1), StandardTable(Chrominance, 80));

  const QImage decoded = QImage::fromData(jpeg, "JPEG");
  ASSERT_FALSE(decoded.isNull());
  ASSERT_EQ(decoded.size(), QSize(64, 48));
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column) {
      const QColor expected = BlockColours[row][column];
      // Samples each block's centre, such as (56, 40) for the last one, away from the edges where
      // neighbouring colours blend.
      const QColor got = decoded.pixelColor(column * 16 + 8, row * 16 + 8);
      EXPECT_NEAR(got.red(), expected.red(), 8) << row << "," << column;
      EXPECT_NEAR(got.green(), expected.green(), 8) << row << "," << column;
      EXPECT_NEAR(got.blue(), expected.blue(), 8) << row << "," << column;
    }
  // Hidden files are listed too, so a leftover temporary whose name starts with a dot would show.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"20240307140509042.jpg", "20240307140509043.jpg"}));
}

TEST(JpegWriter, MissingFolderIsReportedAndNothingIsWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  try {
    SavePhoto(EncodeJpeg(BlockFrame(), PhotoJpegQuality), dir.filePath("Pelmora"), kMoment);
    FAIL() << "the save should have failed";
  } catch (const std::runtime_error& error) {
    const QString message = QString::fromUtf8(error.what());
    EXPECT_TRUE(message.contains(dir.filePath("Pelmora/20240307140509042.jpg"))) << error.what();
    EXPECT_TRUE(message.contains("フォルダ「" + dir.filePath("Pelmora") + "」がありません"))
        << error.what();
  }
  // The missing folder must not be created as a side effect.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("Pelmora")));
}

TEST(JpegWriter, FailedWriteLeavesNoPartOfThePhoto) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Encoded before the limit applies, so only the save can run into it.
  const QByteArray jpeg = EncodeJpeg(BlockFrame(), PhotoJpegQuality);

  bool failed = false;
  {
    // Lives until the end of this block, so the folder is examined after the limit object is gone.
    TFileSizeLimit limit(100);  // a JPEG's headers alone are longer
    try {
      SavePhoto(jpeg, dir.path(), kMoment);
    } catch (const std::runtime_error& error) {
      failed = true;
      EXPECT_NE(std::string(error.what()).find("20240307140509042.jpg"), std::string::npos)
          << error.what();
    }
  }
  EXPECT_TRUE(failed) << "the write beyond the limit should have been reported";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// Qt makes an image with zero width or height a null one, so both forms must be refused.
TEST(JpegWriter, EmptyPictureCannotBeEncoded) {
  EXPECT_THROW(EncodeJpeg(QImage(), 80), std::runtime_error);
  EXPECT_THROW(EncodeJpeg(QImage(0, 0, QImage::Format_BGR888), 80), std::runtime_error);
}

}  // namespace
