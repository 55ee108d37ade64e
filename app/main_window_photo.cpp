// Taking a photo: the shutter saves the picture the preview shows, and a thumbnail of it slides up.
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QTimer>
#include <QUrl>

#include "imaging/jpeg_writer.h"
#include "imaging/photo_file.h"
#include "main_window.h"
#include "ui_main_window.h"

namespace {
constexpr int ThumbnailStartTop = 160;
constexpr int ThumbnailStep = 10;
}  // namespace

void TF_Pelmora::B_TakePictureClick() {
  Guard([this] {
    if (GraphState() != TGraphState::Playing) return;
    // The photo is the picture last shown, not a new frame.
    const QImage Shown = ui->ImgVideo->Picture();
    if (Shown.width() == 0) return;

    QApplication::beep();
    // Only the last level is made; a missing Pictures folder makes the save below fail.
    if (!QDir(PhotoFolder()).exists()) QDir().mkdir(PhotoFolder());

    // The slide and the button's return are set going before the save, so they run even when
    // the save fails.
    ui->B_TakePicture->setEnabled(false);
    ui->img_prev->SetPicture(Shown);
    ui->img_prev->move(ui->img_prev->x(), ThumbnailStartTop);
    ui->img_prev->show();
    TimerTake->start();

    // Encoded first, then saved under the name of the present moment, or of the next free
    // millisecond: a photo never replaces a file that is there (one copied in, or one taken
    // before the clock was set back).
    const QByteArray Jpeg = EncodeJpeg(Shown, PhotoJpegQuality);
    const QString Name = SavePhoto(Jpeg, PhotoFolder(), QDateTime::currentDateTime());
    ui->StatusBar1->showMessage(Name + QStringLiteral(" ファイルを保存しました"));
  });
}

void TF_Pelmora::VideoWindow1_Click() { B_TakePictureClick(); }

void TF_Pelmora::TimerTakeTimer() {
  Guard([this] {
    const int Top = ui->img_prev->y() - ThumbnailStep;
    if (Top < 0) {
      ui->B_TakePicture->setEnabled(true);
      TimerTake->stop();
      return;
    }
    ui->img_prev->move(ui->img_prev->x(), Top);
  });
}

void TF_Pelmora::B_ShowClick() {
  // Nothing is reported when the desktop cannot open the folder (say before the first photo).
  QDesktopServices::openUrl(QUrl::fromLocalFile(PhotoFolder()));
}

bool TF_Pelmora::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == VideoWindow1_ && Event->type() == QEvent::MouseButtonRelease) VideoWindow1_Click();
  return QWidget::eventFilter(Watched, Event);
}
