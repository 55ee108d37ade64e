// The camera and format lists: the core's cameras and formats shown, and the user's choices.
#include <QListWidget>
#include <QTimer>

#include "booth/list_text.h"
#include "main_window.h"
#include "ui_main_window.h"

void TF_Pelmora::Timer_FirstTimer() {
  Guard([this] {
    Timer_First->stop();
    booth->ListVideoDevices();
  });
}

void TF_Pelmora::lb_videoClick() {
  Guard([this] { booth->ChooseCamera(ui->lb_video->currentRow()); });
}

void TF_Pelmora::lb_mediaClick() {
  Guard([this] { booth->ChooseFormat(ui->lb_media->currentRow()); });
}

void TF_Pelmora::ShowCameraRows() {
  const TCameraList& cameras = booth->Cameras();
  QListWidget& list = *ui->lb_video;
  const QSignalBlocker quiet(&list);
  while (list.count() > cameras.rowCount()) delete list.takeItem(list.count() - 1);
  while (list.count() < cameras.rowCount()) list.addItem(QString());
  for (int row = 0; row < cameras.rowCount(); ++row) {
    const QModelIndex index = cameras.index(row);
    QListWidgetItem& item = *list.item(row);
    item.setText(index.data(Qt::DisplayRole).toString());
    item.setToolTip(index.data(Qt::ToolTipRole).toString());
    item.setData(Qt::ForegroundRole, index.data(Qt::ForegroundRole));
  }
  // The user's choice, also while its camera is unplugged; no row before one is chosen.
  list.setCurrentRow(cameras.Chosen());
  ShowNoCameraHint();
}

void TF_Pelmora::ShowFormats() {
  QListWidget& list = *ui->lb_media;
  const QSignalBlocker quiet(&list);
  list.clear();
  for (const TMediaType& type : booth->MediaTypes())
    list.addItem(ShortMediaDescription(type.Description));
  list.setCurrentRow(booth->FormatRow());
}

void TF_Pelmora::ShowNoCameraHint() {
  // Before the first listing the list is empty too, but nothing has been looked for yet.
  ui->l_NoCamera->setVisible(booth->CamerasListed() && booth->Cameras().rowCount() == 0);
}
