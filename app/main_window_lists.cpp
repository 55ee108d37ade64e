// The camera and format lists: the first listing at start-up and the user's choices.
#include <QScopedValueRollback>
#include <QTimer>
#include <stdexcept>

#include "list_text.h"
#include "main_window.h"
#include "ui_main_window.h"
#include "window_messages.h"

void TF_Pelmora::Timer_FirstTimer() {
  Guard([this] {
    Timer_First->stop();
    const QScopedValueRollback restoring(RestoringChoices, true);
    ListVideoDevices();
  });
}

void TF_Pelmora::lb_videoClick() {
  Guard([this] {
    ListMediaTypes();
    StartPreview();
    RememberCamera();
  });
}

void TF_Pelmora::lb_mediaClick() {
  Guard([this] {
    StartPreview();
    RememberCamera();
  });
}

void TF_Pelmora::ListVideoDevices() {
  // The graph belongs to a device of the old list, which goes now.
  ReleaseGraph();
  FilterGraph1 = nullptr;
  VideoDevices = std::make_unique<TDeviceList>();
  ui->lb_video->clear();
  lb_video2->clear();
  for (auto& device : Services.Devices->Enumerate()) AppendDevice(std::move(device));

  CamerasListed = true;
  ShowNoCameraHint();
  if (ui->lb_video->count() > 0) {
    ui->lb_video->setCurrentRow(StartCameraRow());
    ListMediaTypes();
    StartPreview();
  } else {
    ui->lb_video->setCurrentRow(-1);
  }
}

void TF_Pelmora::AppendDevice(std::unique_ptr<TCaptureDevice> Device) {
  // Through the event loop: the window's answer to a camera's report (a message box, a switch to
  // another camera that ends this one's stream) never runs inside the capture code that reported.
  connect(Device.get(), &TCaptureDevice::Failed, this, &TF_Pelmora::CameraFailed,
          Qt::QueuedConnection);
  connect(Device.get(), &TCaptureDevice::Unplugged, this, &TF_Pelmora::CameraUnplugged,
          Qt::QueuedConnection);
  connect(Device.get(), &TCaptureDevice::Replugged, this, &TF_Pelmora::CameraReplugged,
          Qt::QueuedConnection);
  connect(Device.get(), &TCaptureDevice::Troubled, this, &TF_Pelmora::CameraTroubled,
          Qt::QueuedConnection);
  connect(Device.get(), &TCaptureDevice::FormatsFound, this, &TF_Pelmora::CameraFormatsFound,
          Qt::QueuedConnection);
  VideoDevices->push_back(std::move(Device));
  AppendRow(VideoDevices->size() - 1);
}

void TF_Pelmora::AppendRow(size_t Position) {
  const QString name = (*VideoDevices)[Position]->FriendlyName();
  if (IsCaptureDevice(name)) return;
  ui->lb_video->addItem(name);
  ui->lb_video->item(ui->lb_video->count() - 1)->setToolTip(name);
  lb_video2->append(QString::number(Position));
}

int TF_Pelmora::RowOf(const TCaptureDevice* Device) const {
  for (int row = 0; row < lb_video2->size(); ++row) {
    const auto position = static_cast<size_t>(lb_video2->at(row).toInt());
    if (position < VideoDevices->size() && (*VideoDevices)[position].get() == Device) return row;
  }
  return -1;
}

void TF_Pelmora::CamerasPlugged() {
  // Before the first listing the new cameras are part of it.
  if (!VideoDevices) return;
  const bool wasEmpty = ui->lb_video->count() == 0;
  // New rows go at the end, so no row the user sees moves and the selection stays.
  for (auto& device : Services.Devices->TakePlugged()) AppendDevice(std::move(device));
  // The first camera of an empty list starts as the first listing starts one.
  if (wasEmpty && ui->lb_video->count() > 0) {
    Guard([this] {
      ui->lb_video->setCurrentRow(0);
      ListMediaTypes();
      StartPreview();
    });
  }
}

void TF_Pelmora::CameraUnplugged() {
  auto* gone = qobject_cast<TCaptureDevice*>(sender());
  if (!VideoDevices || !gone) return;
  const int row = RowOf(gone);
  // The chosen camera keeps its row: its stream has reported the loss, a click on it says it is
  // gone, and it takes the row back when it is plugged in again. Positions stay as they are; the
  // device object lives on unused.
  if (row < 0 || row == ui->lb_video->currentRow()) return;
  delete ui->lb_video->takeItem(row);
  lb_video2->removeAt(row);
}

void TF_Pelmora::CameraReplugged() {
  auto* back = qobject_cast<TCaptureDevice*>(sender());
  if (!VideoDevices || !back) return;
  for (size_t position = 0; position < VideoDevices->size(); ++position) {
    // A camera whose row went when it was unplugged gets one again, at the end.
    if ((*VideoDevices)[position].get() == back && RowOf(back) < 0) AppendRow(position);
  }
}

void TF_Pelmora::CameraFormatsFound() {
  const auto* device = qobject_cast<TCaptureDevice*>(sender());
  // Formats of a camera the user has left since, or that are listed already, change nothing.
  if (!VideoDevices || !device || ui->lb_video->currentRow() < 0 || ui->lb_media->count() > 0)
    return;
  Guard([this, device] {
    if (&SelectedDevice() != device) return;
    ListMediaTypes();
    StartPreview();
  });
}

TCaptureDevice& TF_Pelmora::SelectedDevice() const {
  bool isNumber = false;
  const int position = lb_video2->at(ui->lb_video->currentRow()).toInt(&isNumber);
  if (!isNumber || !VideoDevices || position < 0 ||
      position >= static_cast<int>(VideoDevices->size())) {
    throw std::runtime_error(WindowText::CameraNotListed().toStdString());
  }
  return *(*VideoDevices)[position];
}

void TF_Pelmora::ListMediaTypes() {
  if (ui->lb_video->currentRow() < 0) {
    ui->lb_media->clear();
    return;
  }
  ReleaseGraph();

  // The graph is built only to reach the camera's formats; it never plays here. A camera that
  // cannot be opened throws before anything below changes, so both lists keep what they held.
  FilterGraph1 = &SelectedDevice();
  FilterGraph1->Build();
  // A camera still finding its formats leaves the format list empty, so nothing plays yet; it
  // is listed when they are found (CameraFormatsFound).
  if (!FilterGraph1->FormatsReady()) {
    FilterGraph1->Release();
    VideoMediaTypes->clear();
    ui->lb_media->clear();
    return;
  }
  TMediaTypeList types = FilterGraph1->MediaTypes();
  FilterGraph1->Release();

  // Every format a device offers here carries a VideoInfo header, so none is filtered out.
  *VideoMediaTypes = std::move(types);

  ui->lb_media->clear();
  for (const TMediaType& type : *VideoMediaTypes)
    ui->lb_media->addItem(ShortMediaDescription(type.Description));
  ui->lb_media->setCurrentRow(ui->lb_media->count() > 0 ? StartFormatRow() : -1);
}
