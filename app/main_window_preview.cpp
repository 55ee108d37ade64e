// The capture graph, the frame timer and the preview zoom.
#include <QTimer>

#include <exception>
#include <optional>

#include "main_window.h"
#include "preview_size.h"
#include "ui_main_window.h"

void TF_Pelmora::StartPreview() {
  // Each preview begins from nothing: the old graph is stopped and released first.
  StopGraph();
  ReleaseGraph();
  ClearCameraProblem();
  // The live preview's faces belong to the old picture.
  ForgetLiveFaces();
  if (ui->lb_video->currentRow() < 0 || ui->lb_media->currentRow() < 0) return;

  try {
    FilterGraph1 = &SelectedDevice();
    FilterGraph1->Build();
    const TMediaType type = VideoMediaTypes->at(ui->lb_media->currentRow());
    FilterGraph1->SetFormat(type);
    w = type.Width;
    h = type.Height;
    ui->ImgVideo->resize(PreviewSize(w, h, ui->ScrollBar1->value()));
    FilterGraph1->Play();
  } catch (const std::exception& failure) {
    // Nothing plays: the line over the preview says why, as the message does.
    ShowCameraProblem(QString::fromUtf8(failure.what()));
    throw;
  }
  FrameShown = false;
  FirstFrameWatchTicks = 0;
  FirstFrameWatch->start();
}

void TF_Pelmora::FirstFrameWatchTimer() {
  // Until the regular tick is due: TimerGrab's interval over the watch's.
  const int lastTick = TimerGrab->interval() / FirstFrameWatch->interval();
  if (FrameShown || GraphState() != TGraphState::Playing || ++FirstFrameWatchTicks > lastTick) {
    FirstFrameWatch->stop();
    return;
  }
  TimerGrabTimer();
}

void TF_Pelmora::TimerGrabTimer() {
  Guard([this] {
    // Only a playing graph has frames; the live preview shows them on its own timer.
    if (GraphState() != TGraphState::Playing || BoothOptions.Live) return;

    // This tick's frame: a 24-bit BGR copy of the newest frame, released when the tick ends.
    // It is taken even while the camera is in trouble, so that the camera sees whether its
    // frames decode again.
    std::optional<QImage> frame = FilterGraph1->NewestFrame();

    // No frame has arrived yet, or the camera sends nothing good (the dimmed picture stays):
    // nothing is searched or shown.
    if (!frame || frame->width() <= 0 || !CameraTrouble.isEmpty()) return;

    // The booth searches the faces and draws the chosen stamp around each; item 0 and no
    // selection mean no stamp. The preview shows the result, stamps and all, and the shutter
    // saves what it shows.
    ShowPicture(booth.ShowFrame(std::move(*frame), ui->cb_stamps->currentIndex() - 1));
  });
}

void TF_Pelmora::ScrollBar1Change() {
  Guard([this] {
    // The height is set first, then the width.
    const QSize size = PreviewSize(w, h, ui->ScrollBar1->value());
    ui->ImgVideo->resize(ui->ImgVideo->width(), size.height());
    ui->ImgVideo->resize(size);
  });
}
