// The camera and format lists: views on the core's camera and format models, the chosen rows as
// their current rows, and the user's choices (a clip being recorded asks before another camera ends
// it).
#include "main_window.h"
#include "ui_main_window.h"

#include <QAbstractItemModel>
#include <QMessageBox>
#include <QTimer>

#include "window_messages.h"

void TF_Pelmora::Timer_FirstTimer() {
  Guard([this] {
    Timer_First->stop();
    booth->ListVideoDevices();
  });
}

void TF_Pelmora::lb_videoClick() {
  Guard([this] {
    const int row = ui->lb_video->CurrentRow();
    if (!CameraSwitchAllowed(row)) {
      // The clip goes on, and the list shows its camera again.
      ShowChosenCamera();
      return;
    }
    booth->ChooseCamera(row);
  });
}

bool TF_Pelmora::CameraSwitchAllowed(int Row) {
  if (!booth->Recording() || Row == booth->Cameras().Chosen()) return true;
  return QMessageBox::question(
             this, WindowText::SwitchCameraTitle(), WindowText::SwitchCameraWhileRecording(),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void TF_Pelmora::lb_mediaClick() {
  Guard([this] { booth->ChooseFormat(ui->lb_media->CurrentRow()); });
}

void TF_Pelmora::ShowLists() {
  TCameraList& cameras = booth->Cameras();
  // The rows, their text, tooltips and the grey of an unplugged camera are the model's own.
  ui->lb_video->setModel(&cameras);
  ui->lb_media->setModel(&booth->Session().FormatList());
  connect(booth.get(), &TBoothCore::CameraChosen, this, &TF_Pelmora::ShowChosenCamera);
  connect(booth.get(), &TBoothCore::FormatsChanged, this,
          [this] { ui->lb_media->SetCurrentRow(booth->FormatRow()); });
  // The hint follows the rows; and as a listing empties the view's choice, the user's choice is
  // shown again after every change of rows.
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(&cameras, signal, this, [this] { ShowChosenCamera(); });
  connect(&cameras, &QAbstractItemModel::modelReset, this, [this] { ShowChosenCamera(); });
}

void TF_Pelmora::ShowChosenCamera() {
  // The user's choice, also while its camera is unplugged; no row before one is chosen.
  ui->lb_video->SetCurrentRow(booth->Cameras().Chosen());
  ShowNoCameraHint();
}

void TF_Pelmora::ShowNoCameraHint() {
  // Before the first listing the list is empty too, but nothing has been looked for yet.
  ui->l_NoCamera->setVisible(booth->CamerasListed() && booth->Cameras().rowCount() == 0);
}
