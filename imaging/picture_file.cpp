/*
 * Opens a picture file once and decodes from that same descriptor, so the size checked and the
 * pixels read belong to one open file. The constructor settles the size and the decoder, and both
 * read methods follow that choice: a colour JPEG passes row by row through callbacks, anything
 * else is decoded whole by Qt first. Duplicated descriptors share one file offset, so each read
 * rewinds it and two reads of one object must not overlap.
 */
#include "imaging/picture_file.h"

#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "imaging/jpeg_file_rows.h"
#include "imaging/picture_reading.h"

namespace {

using TStream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// pread leaves the file offset alone, so Qt's reader in the constructor still starts at the first
// byte. A file shorter than three bytes gives a short count and is taken as no JPEG.
bool StartsAsJpeg(int Descriptor) {
  unsigned char start[3] = {};
  return pread(Descriptor, start, sizeof start, 0) == 3 && start[0] == 0xFF && start[1] == 0xD8 &&
         start[2] == 0xFF;
}

void RequireWithinLimit(const QSize& Size) {
  if (Size.isValid() && !FrameWithinPictureLimit(Size.width(), Size.height()))
    throw std::runtime_error(PictureTooLargeReason(Size.width(), Size.height()));
}

}  // namespace

TPictureFile::TPictureFile(const std::string& Path) : fFile(std::make_unique<TRegularFile>(Path)) {
  if (!fFile->IsOpen()) throw std::runtime_error(fFile->Reason());
  if (StartsAsJpeg(fFile->Descriptor())) {
    TJpegFileHeader header;
    std::string error;
    const TStream stream(JpegStream(), &std::fclose);
    if (!ReadJpegFileHeader(stream.get(), header, error)) throw std::runtime_error(error);
    fSize = QSize(header.Width, header.Height);
    // When this is false the size is kept, but the later reads go through Qt.
    fJpeg = header.Colour;
  } else {
    QFile device;
    if (!device.open(fFile->Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
      throw std::runtime_error(device.errorString().toStdString());
    QImageReader reader(&device);
    fSize = reader.size();
    // An unknown size alone is no failure: the file is refused only when the reader cannot read
    // its content either.
    if (!fSize.isValid() && !reader.canRead())
      throw std::runtime_error(reader.errorString().toStdString());
  }
  RequireWithinLimit(fSize);
}

TPictureFile::~TPictureFile() = default;

std::FILE* TPictureFile::JpegStream() const {
  // The duplicate gives fclose a descriptor of its own to close, leaving fFile's open for later
  // reads.
  const int descriptor = fcntl(fFile->Descriptor(), F_DUPFD_CLOEXEC, 0);
  if (descriptor < 0 || lseek(descriptor, 0, SEEK_SET) != 0) {
    if (descriptor >= 0) close(descriptor);
    throw std::runtime_error("cannot read the file again");
  }
  std::FILE* stream = fdopen(descriptor, "rb");
  if (!stream) {
    close(descriptor);
    throw std::runtime_error("cannot read the file again");
  }
  return stream;
}

QImage TPictureFile::ReadWithQt() const {
  QFile device;
  if (lseek(fFile->Descriptor(), 0, SEEK_SET) != 0 ||
      !device.open(fFile->Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    throw std::runtime_error("cannot read the file again");
  QImageReader reader(&device);
  const QImage picture = reader.read();
  if (picture.isNull()) throw std::runtime_error(reader.errorString().toStdString());
  // A picture without a size in its header is checked once decoded.
  RequireWithinLimit(picture.size());
  return picture;
}

QImage TPictureFile::ReadWhole() const {
  if (!fJpeg) {
    const QImage picture = ReadWithQt();
    return picture.format() == QImage::Format_BGR888
               ? picture
               : picture.convertToFormat(QImage::Format_BGR888);
  }
  QImage picture;
  const TJpegRowTarget target{
      &picture,
      [](void* Context, int Width, int Height) noexcept {
        auto* image = static_cast<QImage*>(Context);
        *image = QImage(Width, Height, QImage::Format_BGR888);
        // Nothing may be thrown out of a noexcept callback, so a failed allocation is reported as
        // false.
        return !image->isNull();
      },
      [](void* Context, int Row) noexcept { return static_cast<QImage*>(Context)->scanLine(Row); },
      nullptr};
  const TStream stream(JpegStream(), &std::fclose);
  if (std::string error; !DecodeJpegFileRows(stream.get(), target, error))
    throw std::runtime_error(error);
  return picture;
}

TWorkCopy TPictureFile::ReadWorkCopy() const {
  if (!fJpeg) return MakeWorkCopy(ReadWithQt());
  // One row buffer of three bytes a pixel serves the whole picture: a width of 6000 takes 18000
  // bytes.
  struct TRows {
    TWorkCopyRows Copy;
    QSize Size;
    std::vector<unsigned char> Row;
  } rows{TWorkCopyRows(fSize.width(), fSize.height()), fSize,
         std::vector<unsigned char>(size_t(fSize.width()) * 3)};
  // A copy with a null image is handed back at once, with nothing decoded.
  if (rows.Copy.Copy().Image.isNull()) return rows.Copy.Copy();
  const TJpegRowTarget target{
      &rows,
      [](void* Context, int Width, int Height) noexcept {
        // The copy was made for the size the header gave before.
        return static_cast<TRows*>(Context)->Size == QSize(Width, Height);
      },
      [](void* Context, int) noexcept { return static_cast<TRows*>(Context)->Row.data(); },
      [](void* Context, int Row) noexcept {
        auto* rows = static_cast<TRows*>(Context);
        // The row has to be taken before the next one is decoded over it in the same buffer.
        rows->Copy.Take(Row, rows->Row.data());
      }};
  const TStream stream(JpegStream(), &std::fclose);
  if (std::string error; !DecodeJpegFileRows(stream.get(), target, error))
    throw std::runtime_error(error);
  return rows.Copy.Copy();
}
