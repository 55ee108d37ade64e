#include "imaging/stamp_picture.h"
#include "imaging/imaging_messages.h"

#include <QList>

#include <stdexcept>

namespace {

// An indexed picture with exactly one entry below full opacity has a single transparent colour:
// that entry is left out entirely, even when it was only partly transparent.
TStampPicture FromIndexed(const QImage& Decoded) {
  QList<QRgb> colours = Decoded.colorTable();
  int transparentEntries = 0;
  qsizetype transparentIndex = -1;
  for (qsizetype i = 0; i < colours.size(); ++i) {
    if (qAlpha(colours[i]) < 255) {
      ++transparentEntries;
      transparentIndex = i;
    }
  }

  TStampPicture picture;
  if (transparentEntries == 0) {
    picture.Image = Decoded.convertToFormat(QImage::Format_RGB32);
  } else if (transparentEntries == 1) {
    colours[transparentIndex] = qRgba(0, 0, 0, 0);
    QImage masked = Decoded;
    masked.setColorTable(colours);
    picture.Image = masked.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  } else {
    picture.Image = Decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  return picture;
}

TStampPicture PrepareImage(const QImage& Decoded) {
  if (Decoded.colorCount() > 0) return FromIndexed(Decoded);

  TStampPicture picture;
  if (Decoded.hasAlphaChannel()) {
    picture.Image = Decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  } else {
    picture.Image = Decoded.convertToFormat(QImage::Format_RGB32);
  }
  return picture;
}

// Why the header of the PNG file on Device cannot be read, in words a user can act on; Qt's own
// reason for an empty or cut file is just "Unknown error".
QString HeaderFault(QIODevice* Device) {
  static const QByteArray Signature("\x89PNG\r\n\x1a\n");
  if (Device == nullptr || Device->size() == 0) return ImagingText::FileEmpty();
  if (!Device->seek(0) || Device->peek(Signature.size()) != Signature)
    return ImagingText::NotAPng();
  return ImagingText::PngHeaderBroken();
}

}  // namespace

TVisibleRuns FindVisibleRuns(const QImage& Picture) {
  TVisibleRuns runs;
  const bool opaque = Picture.format() == QImage::Format_RGB32;
  runs.RowRuns.push_back(0);
  for (int y = 0; y < Picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(Picture.constScanLine(y));
    for (int x = 0; x < Picture.width();) {
      if (!opaque && qAlpha(row[x]) == 0) {
        ++x;
        continue;
      }
      const int first = x;
      while (x < Picture.width() && (opaque || qAlpha(row[x]) > 0)) ++x;
      runs.VisibleRuns.push_back({first, x});
    }
    runs.RowRuns.push_back(static_cast<uint32_t>(runs.VisibleRuns.size()));
  }
  return runs;
}

TStampPicture PrepareStampPicture(const QImage& Decoded) {
  TStampPicture picture = PrepareImage(Decoded);
  picture.Runs = FindVisibleRuns(picture.Image);
  return picture;
}

void CheckStampHeader(QImageReader& Reader) {
  const QSize size = Reader.size();
  if (!size.isValid()) throw std::runtime_error(HeaderFault(Reader.device()).toStdString());
  if (size.width() > MaxStampSide || size.height() > MaxStampSide)
    throw std::runtime_error(
        ImagingText::StampTooLarge(size.width(), size.height(), MaxStampSide).toStdString());
}

TStampPicture DecodeStampPicture(QIODevice& Device) {
  QImageReader reader(&Device, "png");
  CheckStampHeader(reader);
  const QImage decoded = reader.read();
  // Qt says only "Unable to read image data" (in English) for pixels cut short or broken.
  if (decoded.isNull()) throw std::runtime_error(ImagingText::PngPixelsBroken().toStdString());
  return PrepareStampPicture(decoded);
}
