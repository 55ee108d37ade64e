#include "booth/file_trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

TTrashResult Outcome(TTrashResult::TWhy Why, const TTrashedFile& File, const QString& Reason = {}) {
  TTrashResult result;
  result.Why = Why;
  result.File = File;
  result.Reason = Reason;
  return result;
}

// The trash keeps beside files/NAME a note info/NAME.trashinfo (freedesktop.org's trash).
QString NoteOf(const QString& InTrash) {
  const QFileInfo file(InTrash);
  return file.dir().filePath(QStringLiteral("../info/") + file.fileName() +
                             QStringLiteral(".trashinfo"));
}

}  // namespace

TTrashResult MoveToTrash(const QString& Path) {
  QFile file(Path);
  // A file gone meanwhile: the system's words for it come from an attempt to open it.
  if (!QFileInfo::exists(Path) && !file.open(QIODevice::ReadOnly))
    return Outcome(TTrashResult::TWhy::Failed, {Path, {}}, file.errorString());
  const QString homeTrash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            QStringLiteral("/Trash");
  if (!QDir().mkpath(homeTrash))
    return Outcome(TTrashResult::TWhy::NoTrash, {Path, {}}, QDir::toNativeSeparators(homeTrash));
  if (!file.moveToTrash())
    return Outcome(TTrashResult::TWhy::Failed, {Path, {}}, file.errorString());
  // Never into a trash of a relative path, the working folder's: the file goes back.
  if (QDir::isRelativePath(file.fileName())) {
    QFile::rename(file.fileName(), Path);
    QFile::remove(NoteOf(file.fileName()));
    return Outcome(TTrashResult::TWhy::NoTrash, {Path, {}}, QDir::toNativeSeparators(homeTrash));
  }
  return Outcome(TTrashResult::TWhy::Done, {Path, file.fileName()});
}

TTrashResult RestoreFromTrash(const TTrashedFile& File) {
  if (!QFileInfo::exists(File.InTrash)) return Outcome(TTrashResult::TWhy::NotInTrash, File);
  if (QFileInfo::exists(File.Original)) return Outcome(TTrashResult::TWhy::NameTaken, File);
  // Qt renames without replacing a file that appeared since the look above.
  QFile file(File.InTrash);
  if (!file.rename(File.Original)) {
    if (QFileInfo::exists(File.Original)) return Outcome(TTrashResult::TWhy::NameTaken, File);
    return Outcome(TTrashResult::TWhy::Failed, File, file.errorString());
  }
  QFile::remove(NoteOf(File.InTrash));
  return Outcome(TTrashResult::TWhy::Done, File);
}
