#include "booth/clip_thumbnail.h"

#include <QFileInfo>

#include "capture/clip_frame.h"

TThumbnail ReadClipThumbnail(const QString& Path, int Side) {
  TThumbnail thumbnail;
  // Never a pipe or a device with a clip's name: opening it could hold the thread.
  if (!QFileInfo(Path).isFile()) {
    thumbnail.Fault = TThumbnailFault::Unreadable;
    return thumbnail;
  }
  const QImage frame = ReadClipFrame(Path, &thumbnail.Reason);
  if (frame.isNull()) {
    thumbnail.Fault = TThumbnailFault::NotAPicture;
    return thumbnail;
  }
  thumbnail.Width = frame.width();
  thumbnail.Height = frame.height();
  thumbnail.Picture = frame.scaled(Side, Side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return thumbnail;
}
