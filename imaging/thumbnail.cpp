#include "imaging/thumbnail.h"

#include <QFile>
#include <QImageReader>

#include "imaging/picture_reading.h"
#include "imaging/regular_file.h"

QImage ReadThumbnail(const QString& Path, int Side) {
  // Never a pipe or a device that has a photo's name: it could hold the window.
  QFile file;
  if (!OpenRegularFile(Path, file).isEmpty()) return {};
  QImageReader reader(&file);
  const QSize size = reader.size();
  if (!size.isValid() || !FrameWithinPictureLimit(size.width(), size.height())) return {};
  // Asked for the scaled size, the JPEG reader decodes at the nearest smaller scale it has.
  reader.setScaledSize(size.scaled(Side, Side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
  return reader.read();
}
