#include "recent_photos_view.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "widgets/image.h"

TRecentPhotosView::TRecentPhotosView(QWidget* Strip, int Top, int Side, QWidget* Above)
    : QObject(Strip),
      fStrip(Strip),
      fTop(Top),
      fSide(Side),
      fAbove(Above),
      fReader(new TThumbnailReader(Side, this)) {
  // The strip's height follows the window's: the room for thumbnails with it.
  fStrip->installEventFilter(this);
  connect(fReader, &TThumbnailReader::Ready, this,
          [this](const QString& Path, const TThumbnail& Thumbnail) { Show(Path, Thumbnail); });
  // The style's warning sign on a grey square.
  fMark = QImage(Side, Side, QImage::Format_RGB32);
  fMark.fill(QColor(0xd8, 0xd8, 0xd8));
  const int sign = std::max(1, Side / 3);
  QPainter painter(&fMark);
  fStrip->style()
      ->standardIcon(QStyle::SP_MessageBoxWarning)
      .paint(&painter, (Side - sign) / 2, (Side - sign) / 2, sign, sign);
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
  QHash<QString, TThumbnail> decoded;
  QStringList toRead;
  fPaths = std::move(paths);
  for (size_t i = 0; i < fImages.size(); ++i) {
    TImage* image = fImages[i];
    if (i >= static_cast<size_t>(fPaths.size())) {
      image->hide();
      continue;
    }
    image->setGeometry(0, Top() + static_cast<int>(i) * fSide, fSide, fSide);
    const QString& path = fPaths[static_cast<qsizetype>(i)];
    if (const auto known = fDecoded.constFind(path); known != fDecoded.constEnd()) {
      decoded.insert(path, *known);
      ShowIn(i, *known);
    } else {
      // Empty until its thumbnail comes.
      image->SetPicture({});
      image->setToolTip(QFileInfo(path).fileName());
      toRead.append(path);
    }
    image->show();
  }
  fDecoded = std::move(decoded);
  fReader->Read(toRead);
}

void TRecentPhotosView::Show(const QString& Path, const TThumbnail& Thumbnail) {
  const qsizetype index = fPaths.indexOf(Path);
  if (index < 0) return;
  fDecoded.insert(Path, Thumbnail);
  ShowIn(static_cast<size_t>(index), Thumbnail);
}

void TRecentPhotosView::ShowIn(size_t Index, const TThumbnail& Thumbnail) {
  TImage* image = fImages[Index];
  const QString name = QFileInfo(fPaths[static_cast<qsizetype>(Index)]).fileName();
  if (Thumbnail.Fault == TThumbnailFault::None) {
    image->SetPicture(Thumbnail.Picture);
    image->setToolTip(name);
    return;
  }
  image->SetPicture(fMark);
  image->setToolTip(name + QLatin1Char('\n') + ThumbnailFaultText(Thumbnail));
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
