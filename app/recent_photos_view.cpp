#include "recent_photos_view.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>

#include "booth/recent_photos.h"
#include "imaging/thumbnail.h"
#include "widgets/image.h"

TRecentPhotosView::TRecentPhotosView(QWidget* Strip, int Top, int Side, QWidget* Above)
    : QObject(Strip), fStrip(Strip), fTop(Top), fSide(Side), fAbove(Above) {
  // The strip's height follows the window's: the room for thumbnails with it.
  fStrip->installEventFilter(this);
}

int TRecentPhotosView::Top() const { return fExcept.isEmpty() ? 0 : fTop; }

int TRecentPhotosView::Room() const { return std::max(0, (fStrip->height() - Top()) / fSide); }

void TRecentPhotosView::Show(const QString& Folder, const QString& Except) {
  fFolder = Folder;
  fExcept = Except;
  Fill();
}

void TRecentPhotosView::Fill() {
  if (fFolder.isEmpty()) return;
  fFilledRoom = Room();
  const QStringList names = NewestPhotos(fFolder, fFilledRoom, fExcept);
  QStringList paths;
  for (const QString& name : names) paths.append(QDir(fFolder).filePath(name));
  while (fImages.size() < static_cast<size_t>(paths.size())) {
    auto* image = new TImage(fStrip);
    image->setObjectName(QStringLiteral("img_recent%1").arg(fImages.size()));
    image->setProportional(true);
    image->setCursor(Qt::PointingHandCursor);
    image->installEventFilter(this);
    if (fAbove) image->stackUnder(fAbove);
    fImages.push_back(image);
  }
  QHash<QString, QImage> decoded;
  for (size_t i = 0; i < fImages.size(); ++i) {
    TImage* image = fImages[i];
    if (i >= static_cast<size_t>(paths.size())) {
      image->hide();
      continue;
    }
    image->setGeometry(0, Top() + static_cast<int>(i) * fSide, fSide, fSide);
    const QString& path = paths[static_cast<qsizetype>(i)];
    const QImage thumbnail =
        fDecoded.contains(path) ? fDecoded.value(path) : ReadThumbnail(path, fSide);
    decoded.insert(path, thumbnail);
    image->SetPicture(thumbnail);
    image->setToolTip(QFileInfo(path).fileName());
    image->show();
  }
  fDecoded = std::move(decoded);
  fPaths = std::move(paths);
}

bool TRecentPhotosView::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == fStrip && Event->type() == QEvent::Resize) {
    // Listed again only when the room changed.
    if (Room() != fFilledRoom) Fill();
    return false;
  }
  if (Event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) {
    for (size_t i = 0; i < fImages.size() && i < static_cast<size_t>(fPaths.size()); ++i)
      if (Watched == fImages[i]) emit Opened(fPaths[static_cast<qsizetype>(i)]);
  }
  return QObject::eventFilter(Watched, Event);
}
