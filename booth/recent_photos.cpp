#include "booth/recent_photos.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

#include "booth/clip_thumbnail.h"
#include "capture/owner_thread.h"

bool IsClipName(const QString& Name) {
  static const QRegularExpression clipName(QStringLiteral("^\\d{17}(-unfinished)?\\.webm$"));
  return clipName.match(Name).hasMatch();
}

QStringList NewestPhotos(const QString& Folder, int Count, const QString& Except) {
  if (Count <= 0) return {};
  static const QRegularExpression photoName(QStringLiteral("^\\d{17}(-strip)?\\.jpg$"));
  const QFileInfoList entries =
      QDir(Folder).entryInfoList({QStringLiteral("*.jpg"), QStringLiteral("*.webm")},
                                 QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
  // By the time the file was last written, which a restart does not change: a strip is written
  // after its burst's photos and a clip when it ends, so the newest file is always the first.
  // Files of the same millisecond go by name, the later name first.
  std::vector<std::pair<qint64, QString>> saved;
  for (const QFileInfo& entry : entries) {
    const QString name = entry.fileName();
    if (name == Except) continue;
    if (!photoName.match(name).hasMatch() && !IsClipName(name)) continue;
    saved.emplace_back(entry.lastModified().toMSecsSinceEpoch(), name);
  }
  const auto shown = std::min<size_t>(saved.size(), static_cast<size_t>(Count));
  std::partial_sort(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(shown), saved.end(),
                    [](const auto& A, const auto& B) { return A > B; });
  QStringList newest;
  for (size_t i = 0; i < shown; ++i) newest.append(saved[i].second);
  return newest;
}

TThumbnailReader::TThumbnailReader(int Side, QObject* Parent)
    : QObject(Parent), fSide(Side), fThread([this] { Work(); }) {}

TThumbnailReader::~TThumbnailReader() {
  {
    std::lock_guard hold(fLock);
    fEnding = true;
    fWaiting.clear();
  }
  fWake.notify_one();
  fThread.join();
}

void TThumbnailReader::Read(const QStringList& Paths) {
  {
    std::lock_guard hold(fLock);
    fWaiting.assign(Paths.begin(), Paths.end());
  }
  fWake.notify_one();
}

void TThumbnailReader::Work() {
  for (;;) {
    QString path;
    {
      std::unique_lock hold(fLock);
      fWake.wait(hold, [this] { return fEnding || !fWaiting.empty(); });
      if (fEnding) return;
      path = std::move(fWaiting.front());
      fWaiting.pop_front();
    }
    TThumbnail thumbnail = IsClipName(QFileInfo(path).fileName()) ? ReadClipThumbnail(path, fSide)
                                                                  : ReadThumbnail(path, fSide);
    // Answers still on their way when the reader goes are dropped with it.
    PostToOwnerThread(this, [this, path = std::move(path), thumbnail = std::move(thumbnail)] {
      emit Ready(path, thumbnail);
    });
  }
}
