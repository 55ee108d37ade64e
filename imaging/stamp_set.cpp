#include "imaging/stamp_set.h"
#include "imaging/imaging_messages.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "imaging/regular_file.h"

namespace {

QString CannotRead(const QString& FileName, const std::string& Reason) {
  return ImagingText::StampCannotRead(FileName, QString::fromStdString(Reason));
}

bool InStampOrder(const QFileInfo& A, const QFileInfo& B) {
  const int byFolding = QString::compare(A.fileName(), B.fileName(), Qt::CaseInsensitive);
  if (byFolding != 0) return byFolding < 0;
  return A.fileName() < B.fileName();
}

QFileInfoList StampFiles(const QString& Folder) {
  // Without QDir::Hidden and QDir::System, names starting with "." and dangling links are left
  // out; without QDir::CaseSensitive the pattern matches ".PNG" too. Whether an entry is a
  // regular file is checked on the opened file.
  QFileInfoList files =
      QDir(Folder).entryInfoList({QStringLiteral("*.png")}, QDir::Files, QDir::Unsorted);
  std::sort(files.begin(), files.end(), InStampOrder);
  return files;
}

}  // namespace

QString StampItemText(const QString& FileName) {
  if (FileName.size() <= 4) return QString();
  return FileName.left(FileName.size() - 4);
}

TStampSet LoadStampSet(const QString& Folder) {
  TStampSet set;
  if (!QFileInfo(Folder).isDir()) return set;

  for (const QFileInfo& info : StampFiles(Folder)) {
    QFile file;
    // Pipes and devices with a stamp's name are no stamps; they are passed over unread.
    if (!OpenRegularFile(info.filePath(), file)) continue;
    try {
      QImageReader reader(&file, "png");
      CheckStampHeader(reader);
    } catch (const std::runtime_error& error) {
      set.Errors.append(CannotRead(info.fileName(), error.what()));
      continue;
    }
    set.Stamps.push_back({StampItemText(info.fileName()), info.filePath()});
  }
  return set;
}

TStampPicture ReadStampPicture(const TStamp& One) {
  const QString name = QFileInfo(One.FilePath).fileName();
  QFile file;
  if (QString reason; !OpenRegularFile(One.FilePath, file, &reason))
    throw std::runtime_error(CannotRead(name, reason.toStdString()).toStdString());
  try {
    return DecodeStampPicture(file);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(CannotRead(name, error.what()).toStdString());
  }
}

const TStampPicture* TStampPictures::For(const TStamp& One) {
  if (One.FilePath == fHeldPath) return &fHeld;
  if (fFailedPaths.contains(One.FilePath)) return nullptr;
  // The held picture goes first, so that two large stamps are never in memory together.
  fHeldPath.clear();
  fHeld = TStampPicture();
  try {
    fHeld = ReadStampPicture(One);
  } catch (...) {
    fFailedPaths.append(One.FilePath);
    throw;
  }
  fHeldPath = One.FilePath;
  return &fHeld;
}
