/*
 * Keeps a column of thumbnail widgets in step with a folder's newest files. Show() stores the
 * folder and the excluded name, and Fill() lists as many files as fit, reuses the thumbnails
 * already decoded and hands the other paths to the reader, whose results come back through the
 * private Show(). The widgets and fPaths share one index, which the key, menu and focus code
 * relies on. The event filter on the strip and on each thumbnail turns input into signals that
 * carry a path; files are opened, copied or moved by whoever receives them.
 */
#include "recent_photos_view.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include "widgets/image.h"
#include "window_messages.h"

namespace {

// A play mark in the middle of Picture: a white triangle on a dark disc, seen on any frame.
QImage WithPlayMark(const QImage& Picture) {
  // The mark is painted on a copy, so a thumbnail kept in fDecoded stays unmarked.
  QImage marked = Picture.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&marked);
  painter.setRenderHint(QPainter::Antialiasing);
  // A quarter of the shorter side, but at least 4: a 160 by 90 picture gets a disc of radius 22.5.
  const double radius = std::max(4.0, std::min(marked.width(), marked.height()) / 4.0);
  const QPointF middle(marked.width() / 2.0, marked.height() / 2.0);
  painter.setPen(QPen(QColor(255, 255, 255, 220), std::max(1.0, radius / 10)));
  painter.setBrush(QColor(0, 0, 0, 150));
  painter.drawEllipse(middle, radius, radius);
  QPainterPath triangle;
  triangle.moveTo(middle + QPointF(-radius * 0.35, -radius * 0.5));
  triangle.lineTo(middle + QPointF(radius * 0.55, 0));
  triangle.lineTo(middle + QPointF(-radius * 0.35, radius * 0.5));
  triangle.closeSubpath();
  painter.fillPath(triangle, Qt::white);
  return marked;
}

bool IsClip(const QString& Path) { return IsClipName(QFileInfo(Path).fileName()); }

}  // namespace

TRecentPhotosView::TRecentPhotosView(QWidget* Strip, int Top, int Side, QWidget* Above)
    : QObject(Strip),
      fStrip(Strip),
      fTop(Top),
      fSide(Side),
      fAbove(Above),
      fReader(new TThumbnailReader(Side, this)),
      fFocusFrame(new QWidget(Strip)) {
  // The strip's height follows the window's: the room for thumbnails with it.
  fStrip->installEventFilter(this);
  connect(fReader, &TThumbnailReader::Ready, this,
          [this](const QString& Path, const TThumbnail& Thumbnail) { Show(Path, Thumbnail); });
  // The style's warning sign on a grey square.
  fMark = QImage(Side, Side, QImage::Format_RGB32);
  fMark.fill(QColor(0xd8, 0xd8, 0xd8));
  // A third of the square, centred: with Side 160 the sign is 53 wide and starts at 53. At least
  // 1, so that a tiny Side still gives a size to paint.
  const int sign = std::max(1, Side / 3);
  QPainter painter(&fMark);
  fStrip->style()
      ->standardIcon(QStyle::SP_MessageBoxWarning)
      .paint(&painter, (Side - sign) / 2, (Side - sign) / 2, sign, sign);
  // A clip without a frame: the play mark on a dark 16:9 picture.
  QImage dark(Side, Side * 9 / 16, QImage::Format_RGB32);
  dark.fill(QColor(0x40, 0x40, 0x48));
  fClipMark = WithPlayMark(dark);
  // A frame in the highlight's colour around the thumbnail with the focus; clicks pass through.
  fFocusFrame->setObjectName(QStringLiteral("recent_focus"));
  fFocusFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
  fFocusFrame->setStyleSheet(
      QStringLiteral("#recent_focus { border: 3px solid palette(highlight); background: none; }"));
  fFocusFrame->hide();
}

// An empty fExcept means that the slide shows no photo yet, so its place is given to the list.
int TRecentPhotosView::Top() const { return fExcept.isEmpty() ? 0 : fTop; }

// Only whole thumbnails count: a height of 700 with Top 140 and Side 160 gives 3. A strip shorter
// than Top gives 0, not a negative count.
int TRecentPhotosView::Room() const { return std::max(0, (fStrip->height() - Top()) / fSide); }

void TRecentPhotosView::Show(const QString& Folder, const QString& Except) {
  fFolder = Folder;
  fExcept = Except;
  Fill();
}

void TRecentPhotosView::Fill() {
  // The strip can be resized before the first Show(), when there is no folder to list.
  if (fFolder.isEmpty()) return;
  // Kept for the strip's resize handler, which compares it with the new room to decide whether to
  // list again.
  fFilledRoom = Room();
  const QStringList names = NewestPhotos(fFolder, fFilledRoom, fExcept);
  QStringList paths;
  for (const QString& name : names) paths.append(QDir(fFolder).filePath(name));
  // The widgets are a pool that grows to the longest list so far and does not shrink; the loop
  // below hides the ones left over.
  while (fImages.size() < static_cast<size_t>(paths.size())) {
    auto* image = new TImage(fStrip);
    image->setObjectName(QStringLiteral("img_recent%1").arg(fImages.size()));
    image->setProportional(true);
    image->setCursor(Qt::PointingHandCursor);
    image->setFocusPolicy(Qt::StrongFocus);
    image->installEventFilter(this);
    // New children go on top of their siblings, so without this a new thumbnail would cover the
    // sliding one. fAbove is a QPointer and turns null if that widget is deleted.
    if (fAbove) image->stackUnder(fAbove);
    fImages.push_back(image);
  }
  // Collects only the thumbnails still listed; replacing fDecoded with it drops the rest, so the
  // cache does not grow beyond the list.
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
    // A failed read is cached like a good one, so its mark comes back without another read.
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
  // Asked for only after fPaths and fDecoded are replaced, so that each result is matched against
  // the new list.
  fReader->Read(toRead);
  // The file after the trashed one has moved up into its index. If the last of five was trashed,
  // index 4 is cut to 3; with an empty list nothing takes the focus.
  if (fFocusAfterFill >= 0 && !fPaths.isEmpty())
    fImages[static_cast<size_t>(std::min<qsizetype>(fFocusAfterFill, fPaths.size() - 1))]->setFocus(
        Qt::OtherFocusReason);
  fFocusAfterFill = -1;
  PlaceFocusFrame();
}

void TRecentPhotosView::Show(const QString& Path, const TThumbnail& Thumbnail) {
  const qsizetype index = fPaths.indexOf(Path);
  // The list may have changed while the file was being read; a result for a path no longer in it
  // is dropped.
  if (index < 0) return;
  fDecoded.insert(Path, Thumbnail);
  ShowIn(static_cast<size_t>(index), Thumbnail);
}

// Index must be below the sizes of both fImages and fPaths. The play mark is added at each
// showing, as the cache holds the plain picture.
void TRecentPhotosView::ShowIn(size_t Index, const TThumbnail& Thumbnail) {
  TImage* image = fImages[Index];
  const QString& path = fPaths[static_cast<qsizetype>(Index)];
  const QString name = QFileInfo(path).fileName();
  const bool clip = IsClip(path);
  if (Thumbnail.Fault == TThumbnailFault::None) {
    image->SetPicture(clip ? WithPlayMark(Thumbnail.Picture) : Thumbnail.Picture);
    image->setToolTip(name);
    return;
  }
  image->SetPicture(clip ? fClipMark : fMark);
  image->setToolTip(
      name + QLatin1Char('\n') +
      (clip ? WindowText::ClipWithoutPicture(Thumbnail.Reason) : ThumbnailFaultText(Thumbnail)));
}

// Hidden widgets of the pool count as not found, so an index other than -1 is valid for fPaths
// too.
int TRecentPhotosView::IndexOf(const QObject* Watched) const {
  for (size_t i = 0; i < fImages.size() && i < static_cast<size_t>(fPaths.size()); ++i)
    if (Watched == fImages[i]) return static_cast<int>(i);
  return -1;
}

bool TRecentPhotosView::Key(int Index, const QKeyEvent& Key) {
  const QString& path = fPaths[Index];
  const int key = Key.key();
  // Enter on the number pad carries the keypad modifier, which must not make it count as a
  // modified key.
  const bool plain = (Key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    emit Opened(path);
  } else if (plain && key == Qt::Key_Delete) {
    // Set before the signal, since a receiver may refresh the list at once and Fill() uses the
    // value up.
    fFocusAfterFill = Index;
    emit TrashAsked(path);
  } else if (Key.matches(QKeySequence::Copy)) {
    emit CopyAsked(path);
  } else if (plain && (key == Qt::Key_Up || key == Qt::Key_Down)) {
    const int next = Index + (key == Qt::Key_Up ? -1 : 1);
    // At either end the focus stays where it is, but the key still counts as handled.
    if (next >= 0 && next < fPaths.size())
      fImages[static_cast<size_t>(next)]->setFocus(Qt::TabFocusReason);
  } else if ((plain && key == Qt::Key_Menu) ||
             (Key.modifiers() == Qt::ShiftModifier && key == Qt::Key_F10)) {
    ShowMenu(Index);
  } else {
    return false;
  }
  return true;
}

void TRecentPhotosView::ShowMenu(int Index) {
  if (Index < 0 || Index >= fPaths.size()) return;
  TImage* image = fImages[static_cast<size_t>(Index)];
  ShowMenu(Index, image->mapToGlobal(image->rect().center()));
}

void TRecentPhotosView::ShowMenu(int Index, const QPoint& Global) {
  // A copy, as popup() returns at once and the list may be filled again while the menu is open:
  // the entries keep acting on the file it was opened for.
  const QString path = fPaths[Index];
  auto* menu = new QMenu(fStrip);
  menu->setObjectName(QStringLiteral("recent_menu"));
  // Each call builds a new menu; without this they would pile up as children of the strip.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The keys are named beside the entries; they work on the thumbnail with the focus.
  const auto entry = [&](const QString& Text, const QString& Key, auto Signal) {
    // Text after a tab is drawn in the menu's shortcut column; it registers no shortcut.
    QAction* action = menu->addAction(Key.isEmpty() ? Text : Text + QLatin1Char('\t') + Key);
    connect(action, &QAction::triggered, this, [this, path, Signal, Index] {
      // The same note that the Delete key leaves, so the focus moves on alike from the menu.
      if (Signal == &TRecentPhotosView::TrashAsked) fFocusAfterFill = Index;
      emit(this->*Signal)(path);
    });
    return action;
  };
  menu->setDefaultAction(entry(tr("開く"),
                               QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText),
                               &TRecentPhotosView::Opened));
  entry(tr("フォルダに表示"), {}, &TRecentPhotosView::ShowInFolderAsked);
  entry(tr("コピー"), QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText),
        &TRecentPhotosView::CopyAsked);
  menu->addSeparator();
  entry(tr("ゴミ箱に移動"), QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText),
        &TRecentPhotosView::TrashAsked);
  menu->popup(Global);
}

void TRecentPhotosView::PlaceFocusFrame() {
  const int index = IndexOf(QApplication::focusWidget());
  if (index < 0) {
    fFocusFrame->hide();
    return;
  }
  fFocusFrame->setGeometry(fImages[static_cast<size_t>(index)]->geometry());
  fFocusFrame->show();
  // Raised each time, because a thumbnail created after the frame could otherwise lie over it.
  fFocusFrame->raise();
}

bool TRecentPhotosView::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == fStrip) {
    // Listed again only when the room changed.
    if (Event->type() == QEvent::Resize && Room() != fFilledRoom) Fill();
    // The strip is only watched: it must still handle its own events.
    return false;
  }
  const int index = IndexOf(Watched);
  if (index < 0) return QObject::eventFilter(Watched, Event);
  switch (Event->type()) {
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton) emit Opened(fPaths[index]);
      break;
    case QEvent::ContextMenu:
      ShowMenu(index, static_cast<QContextMenuEvent*>(Event)->globalPos());
      return true;
    case QEvent::ShortcutOverride: {
      // The list's keys go to the thumbnail before the window's shortcuts (the menu key and
      // Shift+F10 open the preview's menu elsewhere).
      auto* key = static_cast<QKeyEvent*>(Event);
      // Accepting the override makes Qt deliver the key as an ordinary KeyPress, which then
      // reaches Key(), instead of triggering a shortcut.
      if (key->key() == Qt::Key_Menu || key->key() == Qt::Key_F10 || key->key() == Qt::Key_Delete ||
          key->matches(QKeySequence::Copy))
        Event->accept();
      break;
    }
    case QEvent::KeyPress:
      // A key that is not the list's goes on to the thumbnail and, from there, to its parents.
      if (Key(index, *static_cast<QKeyEvent*>(Event))) return true;
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Move:
      // Move is among these because a change of Top() shifts the thumbnail that has the focus.
      PlaceFocusFrame();
      break;
    default:
      break;
  }
  return QObject::eventFilter(Watched, Event);
}
