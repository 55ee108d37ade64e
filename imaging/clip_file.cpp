#include "imaging/clip_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <stdexcept>

#include "imaging/imaging_messages.h"
#include "imaging/new_file.h"
#include "imaging/photo_name.h"

namespace {
// Names tried after the first before giving up: 100 seconds' worth, as for photos.
constexpr int MaxLaterNames = 100'000;
}  // namespace

QString ClipPartName(const QDateTime& Moment) {
  return QLatin1Char('.') + ClipFileName(Moment) + QStringLiteral(".part");
}

QString NameClip(const QString& Part, const QString& Folder, const QDateTime& Moment) {
  QDateTime moment = Moment;
  QString reason;
  for (int attempt = 0; attempt <= MaxLaterNames; ++attempt, moment = moment.addMSecs(1)) {
    const QString name = ClipFileName(moment);
    const QString path = QDir(Folder).filePath(name);
    const TNewFile::TOutcome named = TNewFile::Rename(Part, path, reason);
    if (named == TNewFile::TOutcome::Done) return name;
    if (named == TNewFile::TOutcome::Failed)
      throw std::runtime_error(
          ImagingText::ClipCannotName(QDir::toNativeSeparators(Part), reason).toStdString());
  }
  throw std::runtime_error(
      ImagingText::ClipCannotName(QDir::toNativeSeparators(Part),
                                  ImagingText::PhotoNamesUsedUp(ClipFileName(Moment)))
          .toStdString());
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
