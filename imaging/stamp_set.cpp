#include "imaging/stamp_set.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

namespace {

bool InStampOrder(const QFileInfo& A, const QFileInfo& B) {
  const int byFolding = QString::compare(A.fileName(), B.fileName(), Qt::CaseInsensitive);
  if (byFolding != 0) return byFolding < 0;
  return A.fileName() < B.fileName();
}

QFileInfoList StampFiles(const QString& Folder) {
  // Without QDir::Hidden and QDir::System, names starting with "." and sockets, devices, pipes
  // and dangling links are left out; without QDir::CaseSensitive the pattern matches ".PNG" too.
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

StampSet LoadStampSet(const QString& Folder) {
  StampSet set;
  if (!QFileInfo(Folder).isDir()) return set;

  for (const QFileInfo& file : StampFiles(Folder)) {
    QImageReader reader(file.filePath(), "png");
    const QImage decoded = reader.read();
    if (decoded.isNull()) {
      set.Errors.append(QStringLiteral("Cannot load the stamp \"%1\": %2")
                            .arg(file.fileName(), reader.errorString()));
      continue;
    }
    set.Stamps.push_back({StampItemText(file.fileName()), PrepareStampPicture(decoded)});
  }
  return set;
}
