// Taking a photo: the shutter saves the picture the preview shows, and a thumbnail of it slides up.
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

#include "booth/booth_messages.h"
#include "booth/photo_folder.h"
#include "full_screen.h"
#include "main_window.h"
#include "ui_main_window.h"
#include "window_messages.h"

namespace {
constexpr int ThumbnailStartTop = 160;
constexpr int ThumbnailStep = 10;
}  // namespace

void TF_Pelmora::B_TakePictureClick() {
  if (!CountDownFirst()) TakePictureNow();
}

void TF_Pelmora::TakePictureNow() {
  Guard([this] {
    // A camera that stopped or sends nothing good has no picture to save: the status bar says
    // why.
    if (!CameraTrouble.isEmpty()) {
      ui->StatusBar1->showMessage(BoothText::PhotoNotTaken(CameraTrouble));
      return;
    }
    if (GraphState() != TGraphState::Playing) return;
    // The photo is the picture last shown, not a new frame.
    const QImage shown = booth.Shown();
    if (shown.width() == 0) return;

    QApplication::beep();

    // The slide and the button's return are set going before the folder is made and the photo
    // saved, so they run even when either fails.
    // The window itself holds the focus while the shutter is disabled, so that a second Space
    // during the slide presses nothing (Qt would hand it to the next button); it comes back to
    // the shutter when the slide ends unless the user has moved it meanwhile, so that Space keeps
    // taking photos.
    const bool shutterHadFocus = ui->B_TakePicture->hasFocus();
    if (shutterHadFocus) setFocus(Qt::OtherFocusReason);
    ui->B_TakePicture->setEnabled(false);
    FocusWhileSliding = shutterHadFocus ? QApplication::focusWidget() : nullptr;
    ui->img_prev->SetPicture(shown);
    ui->img_prev->move(ui->img_prev->x(), ThumbnailStartTop);
    ui->img_prev->show();
    TimerTake->start();
    if (FullScreen) FullScreen->ShowShot(shown);

    // Saved off the window's thread, after any shot still being saved; the status bar names the
    // file once it is saved (PhotoSaved). A photo never replaces a file that is there (one copied
    // in, or one taken before the clock was set back). On a first run the folder, and the
    // Pictures folder above it, are made.
    PhotoSaving->Take(shown, PhotoFolder(), QDateTime::currentDateTime());
  });
}

void TF_Pelmora::PhotoSaved(const QString& Name, const QString& Failure) {
  // After a failed save the status bar says so, instead of naming the photo saved before.
  if (!Failure.isEmpty()) {
    ui->StatusBar1->showMessage(WindowText::PhotoNotSaved());
    Services.Reporter->Report(Failure);
    return;
  }
  LastPhoto = QDir(PhotoFolder()).filePath(Name);
  ui->StatusBar1->showMessage(WindowText::PhotoSaved(Name));
}

void TF_Pelmora::VideoWindow1_Click() { B_TakePictureClick(); }

void TF_Pelmora::TimerTakeTimer() {
  Guard([this] {
    const int top = ui->img_prev->y() - ThumbnailStep;
    if (top < 0) {
      ui->B_TakePicture->setEnabled(true);
      if (FocusWhileSliding && QApplication::focusWidget() == FocusWhileSliding)
        ui->B_TakePicture->setFocus();
      FocusWhileSliding = nullptr;
      TimerTake->stop();
      return;
    }
    ui->img_prev->move(ui->img_prev->x(), top);
  });
}

void TF_Pelmora::B_ShowClick() {
  Guard([this] {
    // Made first, as the shutter makes it, so that there is always a folder to open.
    MakePhotoFolder(PhotoFolder());
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(PhotoFolder()))) {
      throw std::runtime_error(
          WindowText::PhotoFolderCannotOpen(QDir::toNativeSeparators(PhotoFolder())).toStdString());
    }
  });
}

bool TF_Pelmora::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == VideoWindow1_ && Event->type() == QEvent::MouseButtonRelease) VideoWindow1_Click();
  // A click on the thumbnail opens the last photo in the desktop's picture viewer.
  if (Watched == ui->img_prev && Event->type() == QEvent::MouseButtonRelease &&
      !LastPhoto.isEmpty())
    Guard([this] {
      if (!QDesktopServices::openUrl(QUrl::fromLocalFile(LastPhoto)))
        throw std::runtime_error(
            WindowText::PhotoCannotOpen(QDir::toNativeSeparators(LastPhoto)).toStdString());
    });
  return QWidget::eventFilter(Watched, Event);
}
