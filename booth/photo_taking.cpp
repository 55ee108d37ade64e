/*
 * Each function runs its steps in order on the calling thread, and an exception at one step skips
 * the rest.
 */
#include "booth/photo_taking.h"

#include "booth/photo_folder.h"
#include "imaging/jpeg_writer.h"
#include "imaging/photo_file.h"
#include "imaging/photo_strip.h"

QString TakePhoto(const QImage& Picture, const QString& Folder, const QDateTime& Moment) {
  // Encoded first, so that a picture that cannot be encoded makes no folder.
  const QByteArray jpeg = EncodeJpeg(Picture, PhotoJpegQuality);
  MakePhotoFolder(Folder);
  return SavePhoto(jpeg, Folder, Moment);
}

QImage TakePhotoStrip(const std::vector<TStripPhoto>& Photos, const TStripCaption& Caption,
                      const QString& Folder, const QString& FirstPhoto) {
  const QImage strip = ComposePhotoStrip(Photos, Caption);
  // The strip passes its dots per inch to the encoder; a single photo passes none.
  const QByteArray jpeg = EncodeJpeg(strip, PhotoJpegQuality, PhotoStripDotsPerInch);
  MakePhotoFolder(Folder);
  SavePictureAs(jpeg, Folder, PhotoStripFileName(FirstPhoto));
  // The picture as composed, not decoded back from the JPEG, so without compression loss.
  return strip;
}
