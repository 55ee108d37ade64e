#include "booth/recent_photos.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

#include "capture/owner_thread.h"

QStringList NewestPhotos(const QString& Folder, int Count, const QString& Except) {
  if (Count <= 0) return {};
  static const QRegularExpression photoName(QStringLiteral("^(\\d{17})(-strip)?\\.jpg$"));
  // Names alone: the file system need not look at each file.
  const QStringList names = QDir(Folder).entryList(
      {QStringLiteral("*.jpg")}, QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
  // Sorted by the moment, and a strip after its burst's first photo.
  std::vector<std::pair<QString, QString>> photos;
  for (const QString& name : names) {
    if (name == Except) continue;
    const QRegularExpressionMatch match = photoName.match(name);
    if (!match.hasMatch()) continue;
    photos.emplace_back(
        match.captured(1) + (match.hasCaptured(2) ? QLatin1Char('1') : QLatin1Char('0')), name);
  }
  const auto shown = std::min<size_t>(photos.size(), static_cast<size_t>(Count));
  std::partial_sort(photos.begin(), photos.begin() + static_cast<std::ptrdiff_t>(shown),
                    photos.end(), [](const auto& A, const auto& B) { return A.first > B.first; });
  QStringList newest;
  for (size_t i = 0; i < shown; ++i) newest.append(photos[i].second);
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
    TThumbnail thumbnail = ReadThumbnail(path, fSide);
    // Answers still on their way when the reader goes are dropped with it.
    PostToOwnerThread(this, [this, path = std::move(path), thumbnail = std::move(thumbnail)] {
      emit Ready(path, thumbnail);
    });
  }
}
