/*
 * Puts a photo's bytes in a randomly named hidden file in the destination folder, then gives that
 * file its final name. Both ways of saving share the first step and differ in the second: one
 * moves on to later names while a name is taken, the other accepts a single name. Failed steps end
 * in an exception, and the local TNewFile is destroyed as it unwinds. The clean-up recognises
 * leftovers by the prefix, suffix length and letters used to make them, so a change to any of
 * these leaves older leftovers unrecognised.
 */
#include "imaging/photo_file.h"
#include "imaging/imaging_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "imaging/message_catalogue.h"
#include "imaging/new_file.h"
#include "imaging/photo_name.h"

namespace {

// A photo is written under a hidden name of this form first, then named.
const QString TemporaryPrefix = QStringLiteral(".pelmora-");
constexpr int TemporarySuffixLength = 6;
constexpr int MaxTemporaryAttempts = 100;
constexpr char SuffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QString RandomSuffix() {
  QString suffix;
  // The bound is sizeof less 1, which leaves out the string's terminating zero.
  for (int i = 0; i < TemporarySuffixLength; ++i)
    suffix += QLatin1Char(SuffixLetters[QRandomGenerator::global()->bounded(
        static_cast<int>(sizeof SuffixLetters - 1))]);
  return suffix;
}

bool IsTemporaryName(const QString& Name) {
  if (Name.size() != TemporaryPrefix.size() + TemporarySuffixLength ||
      !Name.startsWith(TemporaryPrefix))
    return false;
  // toLatin1 gives 0 for a character outside Latin-1, and strchr would find that 0 at the end of
  // SuffixLetters, so non-ASCII characters are refused first.
  for (const QChar c : Name.mid(TemporaryPrefix.size()))
    if (c.unicode() > 127 || !std::strchr(SuffixLetters, c.toLatin1())) return false;
  return true;
}

[[noreturn]] void SaveFailed(const QString& Path, const QString& Reason) {
  throw std::runtime_error(
      ImagingText::PhotoCannotSave(QDir::toNativeSeparators(Path), Reason).toStdString());
}

// The bytes go to a hidden file of a name of its own in Folder first, made durable, ready to be
// named; FirstPath is the file named when that fails.
void WriteTemporary(TNewFile& Temporary, const QByteArray& Jpeg, const QString& Folder,
                    const QString& FirstPath) {
  if (!QFileInfo(Folder).isDir())
    SaveFailed(FirstPath, ImagingText::PhotoFolderMissing(QDir::toNativeSeparators(Folder)));
  // Starts as NameTaken so that the loop runs; Done or Failed ends it, and only a taken name draws
  // a new suffix.
  TNewFile::TOutcome made = TNewFile::TOutcome::NameTaken;
  for (int attempt = 0; attempt < MaxTemporaryAttempts && made == TNewFile::TOutcome::NameTaken;
       ++attempt)
    made = Temporary.Create(QDir(Folder).filePath(TemporaryPrefix + RandomSuffix()));
  if (made == TNewFile::TOutcome::NameTaken) SaveFailed(FirstPath, SystemReason(EEXIST));
  if (made == TNewFile::TOutcome::Failed) SaveFailed(FirstPath, Temporary.Reason());
  if (Temporary.Write(Jpeg) != TNewFile::TOutcome::Done) SaveFailed(FirstPath, Temporary.Reason());
}

}  // namespace

QString SavePhoto(const QByteArray& Jpeg, const QString& Folder, const QDateTime& Moment) {
  const QString firstPath = QDir(Folder).filePath(PhotoFileName(Moment));
  TNewFile temporary;
  WriteTemporary(temporary, Jpeg, Folder, firstPath);

  // The bytes are already written, so only the naming is repeated: if 20240307140509042.jpg is
  // taken, 20240307140509043.jpg is tried next.
  const TMomentName taken = TakeMomentName(Moment, PhotoFileName, [&](const QString& Name) {
    return temporary.Name(QDir(Folder).filePath(Name));
  });
  // Reports the name being tried when the step failed, which may be later than firstPath.
  if (taken.Outcome == TNewFile::TOutcome::Failed)
    SaveFailed(QDir(Folder).filePath(taken.Name), temporary.Reason());
  if (taken.Outcome == TNewFile::TOutcome::NameTaken)
    SaveFailed(firstPath, ImagingText::PhotoNamesUsedUp(PhotoFileName(Moment)));
  return taken.Name;
}

void SavePictureAs(const QByteArray& Jpeg, const QString& Folder, const QString& Name) {
  const QString path = QDir(Folder).filePath(Name);
  TNewFile temporary;
  WriteTemporary(temporary, Jpeg, Folder, path);
  const TNewFile::TOutcome named = temporary.Name(path);
  if (named == TNewFile::TOutcome::NameTaken) SaveFailed(path, SystemReason(EEXIST));
  if (named == TNewFile::TOutcome::Failed) SaveFailed(path, temporary.Reason());
}

int RemoveLeftoverTemporaries(const QString& Folder) {
  int removed = 0;
  // The names begin with a dot, so they are listed only with QDir::Hidden. The wildcard merely
  // narrows the list; IsTemporaryName decides.
  const QFileInfoList entries =
      QDir(Folder).entryInfoList({TemporaryPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
  for (const QFileInfo& entry : entries) {
    // Only a regular file of ours, not a link, whose name this program makes.
    if (entry.isSymLink() || !IsTemporaryName(entry.fileName())) continue;
    if (QFile::remove(entry.filePath())) ++removed;
  }
  return removed;
}
