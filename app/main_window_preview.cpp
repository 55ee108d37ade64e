// The preview: the frame timer, the zoom, the picture the core shows and the line over it.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

#include "capture/capture_messages.h"
#include "full_screen.h"
#include "main_window.h"
#include "preview_size.h"
#include "ui_main_window.h"

void TF_Pelmora::TimerGrabTimer() {
  // The core takes the newest frame, searches the faces and draws the chosen stamp around each;
  // the picture shown comes back through ShowPicture.
  Guard([this] { booth->Tick(); });
}

void TF_Pelmora::ScrollBar1Change(int Position) {
  Zoom = Position;
  // The zoom bar names its percent when the pointer rests on it.
  ui->ScrollBar1->setToolTip(QStringLiteral("%1%").arg(Zoom));
  // The zoom is kept once a drag ends, not at each of its steps.
  if (!ui->ScrollBar1->isSliderDown()) Guard([this] { booth->SetZoom(Zoom); });
  FitPreview();
}

void TF_Pelmora::FitPreview() {
  Guard([this] {
    const bool fit = booth->Options().FitToWindow;
    // Fitted to the window, the whole picture stays in view and in the middle; the zoom bar
    // waits for fitting to be switched off.
    ui->ScrollBar1->setEnabled(!fit);
    ui->ScrollBox1->setAlignment(fit ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    if (fit) {
      const QSize picture(std::max(1, booth->PictureWidth()), std::max(1, booth->PictureHeight()));
      ui->ImgVideo->resize(
          picture.scaled(ui->ScrollBox1->maximumViewportSize(), Qt::KeepAspectRatio));
      return;
    }
    // The height is set first, then the width.
    const QSize size = PreviewSize(booth->PictureWidth(), booth->PictureHeight(), Zoom);
    ui->ImgVideo->resize(ui->ImgVideo->width(), size.height());
    ui->ImgVideo->resize(size);
  });
}

void TF_Pelmora::ShowPicture(const QImage& Picture, const TCaptureFault& Trouble) {
  const QString before = TroubleText();
  const bool newPicture = PictureShown.cacheKey() != Picture.cacheKey();
  PictureShown = Picture;
  PictureTrouble = Trouble;
  if (newPicture) {
    ui->ImgVideo->SetPicture(Picture);
    if (!Trouble.IsFault()) ++ShownCount;
    if (FullScreen) FullScreen->SetPicture(Picture);
  }
  // The line over the preview says why the picture is not live; it goes when the camera is back,
  // and so does the same text in the status bar. The full-screen view says it over its picture.
  const QString reason = TroubleText();
  if (FullScreen) FullScreen->SetTrouble(reason);
  if (reason == before) return;
  if (reason.isEmpty()) {
    if (ui->StatusBar1->currentMessage() == before) ui->StatusBar1->clearMessage();
    l_CameraTrouble->clear();
    l_CameraTrouble->hide();
    return;
  }
  l_CameraTrouble->setText(reason);
  PlaceCameraProblemLine();
  l_CameraTrouble->show();
}

QString TF_Pelmora::TroubleText() const {
  return PictureTrouble.IsFault() ? CaptureMessage(PictureTrouble) : QString();
}

void TF_Pelmora::ShowStatus(const QString& Text) {
  ui->StatusBar1->showMessage(Text);
  // The status bar is hidden under the full-screen view, which shows the line as a note.
  if (FullScreen && !Text.isEmpty()) FullScreen->ShowNote(Text);
}

void TF_Pelmora::PlaceCameraProblemLine() {
  // Across the top of the preview area, as high as its text needs.
  const QRect area = ui->ScrollBox1->geometry();
  l_CameraTrouble->setGeometry(area.x(), area.y(), area.width(),
                               l_CameraTrouble->heightForWidth(area.width()));
  l_CameraTrouble->raise();
}
