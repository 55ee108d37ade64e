#include "imaging/stamp_picture.h"

#include <QList>

namespace {

// An indexed picture with exactly one entry below full opacity has a single transparent colour:
// that entry is left out entirely, even when it was only partly transparent.
StampPicture FromIndexed(const QImage& Decoded) {
  QList<QRgb> colours = Decoded.colorTable();
  int transparentEntries = 0;
  qsizetype transparentIndex = -1;
  for (qsizetype i = 0; i < colours.size(); ++i) {
    if (qAlpha(colours[i]) < 255) {
      ++transparentEntries;
      transparentIndex = i;
    }
  }

  StampPicture picture;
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

}  // namespace

StampPicture PrepareStampPicture(const QImage& Decoded) {
  if (Decoded.colorCount() > 0) return FromIndexed(Decoded);

  StampPicture picture;
  if (Decoded.hasAlphaChannel()) {
    picture.Image = Decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  } else {
    picture.Image = Decoded.convertToFormat(QImage::Format_RGB32);
  }
  return picture;
}
