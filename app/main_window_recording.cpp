// Recording a clip from the window: the menu's entry and its key, the red mark with the clip's
// time over the preview (and over the full-screen view), and a start at the first frame.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <memory>

#include "full_screen.h"
#include "main_window.h"
#include "options_menu.h"
#include "ui_main_window.h"

namespace {
// The clip's time as minutes and seconds, "0:07", "12:34".
QString ClipTime(int Seconds) {
  return QStringLiteral("%1:%2").arg(Seconds / 60).arg(Seconds % 60, 2, 10, QLatin1Char('0'));
}
constexpr int MarkMargin = 8;
}  // namespace

void TF_Pelmora::SetUpRecording() {
  l_Recording = new QLabel(ui->Panel5);
  l_Recording->setObjectName(QStringLiteral("l_Recording"));
  l_Recording->setMargin(4);
  l_Recording->setStyleSheet(
      QStringLiteral("background-color: rgba(0, 0, 0, 150); color: white; font-weight: bold; "
                     "border-radius: 4px;"));
  l_Recording->setAttribute(Qt::WA_TransparentForMouseEvents);
  l_Recording->hide();
  connect(OptionsMenu, &TOptionsMenu::RecordAsked, this, &TF_Pelmora::Record);
  connect(booth.get(), &TBoothCore::RecordingChanged, this, &TF_Pelmora::ShowRecording);
  connect(booth.get(), &TBoothCore::RecordingSeconds, this, &TF_Pelmora::ShowRecordingTime);
}

void TF_Pelmora::Record(bool On) {
  Guard([this, On] {
    if (On)
      booth->StartRecording();
    else
      booth->StopRecording();
  });
  // A start that failed leaves the entry unmarked.
  OptionsMenu->ShowRecording(booth->Recording());
}

void TF_Pelmora::RecordAtFirstFrame() {
  auto waiting = std::make_shared<QMetaObject::Connection>();
  const auto tryNow = [this, waiting] {
    if (booth->GraphState() != TGraphState::Playing || PictureShown.isNull() ||
        PictureTrouble.IsFault())
      return;
    disconnect(*waiting);
    Record(true);
  };
  *waiting = connect(booth.get(), &TBoothCore::PictureChanged, this, tryNow);
  tryNow();
}

void TF_Pelmora::ShowRecording(bool On) {
  OptionsMenu->ShowRecording(On);
  if (!On) {
    l_Recording->hide();
    if (FullScreen) FullScreen->SetRecording(-1);
    return;
  }
  ShowRecordingTime(static_cast<int>(booth->RecordingMilliseconds() / 1000));
}

void TF_Pelmora::ShowRecordingTime(int Seconds) {
  if (!booth->Recording()) return;
  // The mark is red; the time beside it is white on the dark box.
  l_Recording->setText(
      QStringLiteral("<span style=\"color:#ff2020\">●</span> %1").arg(ClipTime(Seconds)));
  l_Recording->adjustSize();
  PlaceRecordingMark();
  l_Recording->show();
  if (FullScreen) FullScreen->SetRecording(Seconds);
}

void TF_Pelmora::PlaceRecordingMark() {
  if (!l_Recording) return;
  // The top right corner of the preview's area, left of its scroll bar, and below the line about
  // the camera when that shows.
  const QRect area = ui->ScrollBox1->geometry();
  const int top = area.y() + MarkMargin +
                  (l_CameraTrouble && l_CameraTrouble->isVisible() ? l_CameraTrouble->height() : 0);
  const int bar = ui->ScrollBox1->verticalScrollBar()->isVisible()
                      ? ui->ScrollBox1->verticalScrollBar()->width()
                      : 0;
  l_Recording->move(area.right() - l_Recording->width() - MarkMargin - bar, top);
  l_Recording->raise();
}
