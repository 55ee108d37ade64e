// Taking a photo: the shutter asks the core for the shot, a thumbnail of it slides up, and the
// focus comes back to the shutter; a burst's strip slides up the same way once it is saved. The
// recent photos below the slide are listed again after each save.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

#include "booth/photo_folder.h"
#include "full_screen.h"
#include "main_window.h"
#include "preview_flash.h"
#include "recent_photos_view.h"
#include "ui_main_window.h"
#include "window_messages.h"

namespace {
constexpr int ThumbnailStartTop = 160;
constexpr int ThumbnailStep = 10;
}  // namespace

void TF_Pelmora::B_TakePictureClick() {
  // The countdown first when one is chosen; the shot itself comes back through ShowShot.
  Guard([this] { booth->Shoot(); });
}

void TF_Pelmora::ShowShot(const QImage& Picture) {
  QApplication::beep();
  // The slide and the button's return are set going before the photo is saved, so they run
  // even when the save fails; a shot that is not saved then leaves the slide (ShotAnswered). The
  // window itself holds the focus while the shutter is disabled, so that a second Space during the
  // slide presses nothing (Qt would hand it to the next button); the shutter gets it back when the
  // slide ends, whoever had it before the shot (a click on the preview, Alt+T from a list), so that
  // Space keeps taking photos.
  StartSlide(Picture);
  SlidingShot = ++ShotsTaken;
  UnsavedShots.emplace_back(SlidingShot, Picture);
  if (FullScreen) {
    FullScreen->ShowShot(Picture, booth->Options().Flash);
  } else if (booth->Options().Flash) {
    PreviewFlash->Flash(ui->ScrollBox1->viewport()->geometry());
  }
}

void TF_Pelmora::ShowStrip(const QImage& Strip) {
  // No beep and no flash: the strip is no shot, and it is saved already.
  SavedSlide = Strip;
  SlidingShot = 0;
  StartSlide(Strip);
  if (FullScreen) FullScreen->ShowThumbnail(Strip);
}

void TF_Pelmora::StartSlide(const QImage& Picture) {
  setFocus(Qt::OtherFocusReason);
  Sliding = true;
  ui->B_TakePicture->setEnabled(false);
  ui->img_prev->SetPicture(Picture);
  PlaceSlide(ThumbnailStartTop);
  ui->img_prev->show();
  TimerTake->start();
}

void TF_Pelmora::PlaceSlide(int Top) {
  SlideTop = Top;
  ui->img_prev->move(ui->img_prev->x(), SlideTop);
}

void TF_Pelmora::EndSlide() {
  TimerTake->stop();
  Sliding = false;
  ui->B_TakePicture->setEnabled(true);
  ReturnFocusToShutter();
}

void TF_Pelmora::ShotAnswered(bool Saved) {
  if (UnsavedShots.empty()) return;
  const auto [number, shot] = UnsavedShots.front();
  UnsavedShots.pop_front();
  if (Saved) {
    SavedSlide = shot;
    return;
  }
  // A shot that is not on disk must not stand at the top of the photos: unless a later shot
  // or a strip slides already, the slide ends and shows the last photo saved again, or nothing.
  if (number != SlidingShot) return;
  PlaceSlide(0);
  ui->img_prev->SetPicture(SavedSlide);
  ui->img_prev->setVisible(!SavedSlide.isNull());
  EndSlide();
}

void TF_Pelmora::ShowRecentPhotos() {
  // The photo the slide shows is not shown twice.
  const QString last =
      booth->LastPhoto().isEmpty() ? QString() : QFileInfo(booth->LastPhoto()).fileName();
  RecentPhotosView->Show(booth->PhotoFolder(), last);
}

QStringList TF_Pelmora::RecentPhotos() const { return RecentPhotosView->Paths(); }

void TF_Pelmora::OpenPhoto(const QString& Path) {
  Guard([&Path] {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(Path)))
      throw std::runtime_error(
          WindowText::PhotoCannotOpen(QDir::toNativeSeparators(Path)).toStdString());
  });
}

void TF_Pelmora::VideoWindow1_Click() { B_TakePictureClick(); }

void TF_Pelmora::TimerTakeTimer() {
  Guard([this] {
    const int top = SlideTop - ThumbnailStep;
    if (top < 0) {
      EndSlide();
      return;
    }
    PlaceSlide(top);
  });
}

void TF_Pelmora::ReturnFocusToShutter() {
  // Unless the user has moved it to another control during the slide.
  const QWidget* focus = focusWidget();
  if (!focus || focus == this) ui->B_TakePicture->setFocus(Qt::OtherFocusReason);
}

void TF_Pelmora::B_ShowClick() {
  Guard([this] {
    // Made first, as the shutter makes it, so that there is always a folder to open.
    MakePhotoFolder(booth->PhotoFolder());
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(booth->PhotoFolder()))) {
      throw std::runtime_error(
          WindowText::PhotoFolderCannotOpen(QDir::toNativeSeparators(booth->PhotoFolder()))
              .toStdString());
    }
  });
}

bool TF_Pelmora::eventFilter(QObject* Watched, QEvent* Event) {
  // Space and Enter on the preview work as the shutter, as they do on the shutter itself.
  if ((Watched == ui->ScrollBox1 || Watched == ui->ImgVideo) && Event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(Event);
    if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
        key->key() == Qt::Key_Enter) {
      if (!key->isAutoRepeat() && !Sliding) B_TakePictureClick();
      return true;
    }
  }
  // A click on the thumbnail opens the last photo in the desktop's picture viewer.
  if (Watched == VideoWindow1_ && Event->type() == QEvent::MouseButtonRelease) VideoWindow1_Click();
  if (Watched == ui->img_prev && Event->type() == QEvent::MouseButtonRelease &&
      !booth->LastPhoto().isEmpty())
    OpenPhoto(booth->LastPhoto());
  return QWidget::eventFilter(Watched, Event);
}
