/*
 * Carries a clip from its hidden recording name to its final one. TClipPart creates the hidden
 * file and keeps a lock on it through an open descriptor, and NameClip later renames the written
 * file. RecoverLeftoverClips tells a running recording from an abandoned one by trying for the
 * exclusive lock, which cannot be had while another program holds the shared one.
 */
#include "imaging/clip_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <QRegularExpression>

#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

#include "imaging/message_catalogue.h"

#include "imaging/imaging_messages.h"
#include "imaging/new_file.h"
#include "imaging/photo_name.h"

QString ClipPartName(const QDateTime& Moment) {
  return QLatin1Char('.') + ClipFileName(Moment) + QStringLiteral(".part");
}

QString UnfinishedClipFileName(const QDateTime& Moment) {
  // The five characters cut are the ending, so 20240307140509042.webm becomes
  // 20240307140509042-unfinished.webm.
  return ClipFileName(Moment).chopped(5) + QStringLiteral("-unfinished.webm");
}

QString NameClip(const QString& Part, const QString& Folder, const QDateTime& Moment,
                 bool Complete) {
  QString reason;
  const auto fileName = Complete ? ClipFileName : UnfinishedClipFileName;
  const TMomentName taken = TakeMomentName(Moment, fileName, [&](const QString& Name) {
    return TNewFile::Rename(Part, QDir(Folder).filePath(Name), reason);
  });
  // Running out of names is not a system error, so its reason is worded here, from the first name
  // tried.
  if (taken.Outcome == TNewFile::TOutcome::NameTaken)
    reason = ImagingText::PhotoNamesUsedUp(fileName(Moment));
  if (taken.Outcome != TNewFile::TOutcome::Done)
    throw std::runtime_error(
        ImagingText::ClipCannotName(QDir::toNativeSeparators(Part), reason).toStdString());
  return taken.Name;
}

TClipPart::TClipPart(const QString& Path) {
  // O_EXCL turns an existing file or link of that name into an error instead of writing into it.
  // O_CLOEXEC keeps a program started meanwhile from inheriting the descriptor, and the lock with
  // it.
  fDescriptor =
      open(QFile::encodeName(Path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fDescriptor < 0) throw std::runtime_error(SystemReason(errno).toStdString());
  // Shared, so that only a program looking for clips left behind is told it is in use.
  flock(fDescriptor, LOCK_SH | LOCK_NB);
}

TClipPart::~TClipPart() {
  if (fDescriptor >= 0) close(fDescriptor);
}

QStringList RecoverLeftoverClips(const QString& Folder) {
  static const QRegularExpression partName(QStringLiteral("^\\.(\\d{17})\\.webm\\.part$"));
  QStringList recovered;
  const QFileInfoList entries = QDir(Folder).entryInfoList({QStringLiteral(".*.webm.part")},
                                                           QDir::Files | QDir::Hidden, QDir::Name);
  for (const QFileInfo& entry : entries) {
    const QRegularExpressionMatch digits = partName.match(entry.fileName());
    if (entry.isSymLink() || !digits.hasMatch()) continue;
    const QDateTime moment =
        QDateTime::fromString(digits.captured(1), QStringLiteral("yyyyMMddHHmmsszzz"));
    // Seventeen digits can still be no moment, for example with month 13.
    if (!moment.isValid()) continue;
    // A clip being recorded is held by its program; one left behind by a killed program is not.
    const int descriptor =
        open(QFile::encodeName(entry.filePath()).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) continue;
    const bool inUse = flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    try {
      if (!inUse) recovered.append(NameClip(entry.filePath(), Folder, moment));
    } catch (const std::exception&) {
      // Left as it is; the next start tries again.
    }
    // Closed only after the renaming, so that the exclusive lock covers it; closing gives the lock
    // up.
    close(descriptor);
  }
  return recovered;
}

qint64 RoomToGrow(const QString& Path) {
  const QFileInfo file(Path);
  const QStorageInfo volume(file.absolutePath());
  qint64 room = volume.isValid() ? volume.bytesAvailable() : -1;
  if (const qint64 limit = TNewFile::SizeLimit(); limit >= 0) {
    // A file already past the limit has no room left, not a negative amount, which would read as
    // unknown.
    const qint64 left = std::max<qint64>(0, limit - file.size());
    // With 500 bytes free and 600 left under the limit the answer is 500; with the free space
    // unknown (-1) it is 600, where a plain minimum would give -1.
    room = room < 0 ? left : std::min(room, left);
  }
  return room;
}
