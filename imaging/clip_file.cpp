#include "imaging/clip_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <stdexcept>

#include "imaging/imaging_messages.h"
#include "imaging/new_file.h"
#include "imaging/photo_name.h"

QString ClipPartName(const QDateTime& Moment) {
  return QLatin1Char('.') + ClipFileName(Moment) + QStringLiteral(".part");
}

QString NameClip(const QString& Part, const QString& Folder, const QDateTime& Moment) {
  QString reason;
  const TMomentName taken = TakeMomentName(Moment, ClipFileName, [&](const QString& Name) {
    return TNewFile::Rename(Part, QDir(Folder).filePath(Name), reason);
  });
  if (taken.Outcome == TNewFile::TOutcome::NameTaken)
    reason = ImagingText::PhotoNamesUsedUp(ClipFileName(Moment));
  if (taken.Outcome != TNewFile::TOutcome::Done)
    throw std::runtime_error(
        ImagingText::ClipCannotName(QDir::toNativeSeparators(Part), reason).toStdString());
  return taken.Name;
}

qint64 RoomToGrow(const QString& Path) {
  const QFileInfo file(Path);
  const QStorageInfo volume(file.absolutePath());
  qint64 room = volume.isValid() ? volume.bytesAvailable() : -1;
  if (const qint64 limit = TNewFile::SizeLimit(); limit >= 0) {
    const qint64 left = std::max<qint64>(0, limit - file.size());
    room = room < 0 ? left : std::min(room, left);
  }
  return room;
}
