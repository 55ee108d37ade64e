#include "booth/photo_taking.h"

#include "booth/photo_folder.h"
#include "imaging/jpeg_writer.h"
#include "imaging/photo_file.h"

QString TakePhoto(const QImage& Picture, const QString& Folder, const QDateTime& Moment) {
  // Encoded first, so that a picture that cannot be encoded makes no folder.
  const QByteArray jpeg = EncodeJpeg(Picture, PhotoJpegQuality);
  MakePhotoFolder(Folder);
  return SavePhoto(jpeg, Folder, Moment);
}
