#include "booth/camera_session.h"

#include <exception>
#include <stdexcept>

#include "booth/booth_messages.h"
#include "booth/exception_text.h"

TCameraSession::TCameraSession(TDeviceSource& Devices, QObject* Parent)
    : QObject(Parent), fDevices(Devices) {
  connect(&fDevices, &TDeviceSource::Plugged, this, [this] { Guarded([this] { Plugged(); }); });
  // The cameras' reports come from the event loop: each is one funnel with its guard.
  connect(&fCameras, &TCameraList::CameraFailed, this,
          [this](TCaptureDevice* Device, const TCaptureFault& Fault) {
            Guarded([&] { CameraFailed(Device, Fault); });
          });
  connect(&fCameras, &TCameraList::CameraTroubled, this,
          [this](TCaptureDevice* Device, const TCaptureFault& Trouble) {
            Guarded([&] { CameraTroubled(Device, Trouble); });
          });
  connect(&fCameras, &TCameraList::CameraBack, this,
          [this](int Row) { Guarded([&] { CameraBack(Row); }); });
  connect(&fCameras, &TCameraList::FormatsFound, this,
          [this](TCaptureDevice* Device) { Guarded([&] { FormatsFound(Device); }); });
}

TCameraSession::~TCameraSession() {
  // Quietly: whoever listens may be going too.
  StopGraph();
  ReleaseGraph();
}

void TCameraSession::Guarded(const std::function<void()>& Handler) {
  try {
    Handler();
  } catch (...) {
    emit Message(CurrentExceptionText());
  }
}

TGraphState TCameraSession::State() const {
  return fGraph ? fGraph->State() : TGraphState::Uninitialized;
}

void TCameraSession::StopGraph() {
  const TGraphState state = State();
  if (state != TGraphState::Uninitialized && state != TGraphState::Stopped) fGraph->Stop();
}

void TCameraSession::ReleaseGraph() {
  if (State() != TGraphState::Uninitialized) fGraph->Release();
}

TCameraChoice TCameraSession::Choice() const {
  TCameraChoice choice;
  const TCaptureDevice* device = fCameras.Device(fCameras.Chosen());
  if (!device) return choice;
  choice.Identity = device->Identity();
  choice.Name = device->FriendlyName();
  const TMediaTypeList& formats = fFormats.Types();
  if (fFormatRow >= 0 && fFormatRow < static_cast<int>(formats.size()))
    choice.Format = formats[static_cast<size_t>(fFormatRow)].Description;
  return choice;
}

void TCameraSession::List(const TCameraChoice& Preferred) {
  emit Stopping();
  // The graph belongs to a device of the old list, which goes now.
  ReleaseGraph();
  fGraph = nullptr;
  fResumeWhenBack = nullptr;
  fListed = true;
  fCameras.Reset(fDevices.Enumerate());
  if (fCameras.rowCount() == 0) {
    fCameras.SetChosen(-1);
    emit CameraChosen(-1);
    fFormats.Set({});
    fFormatRow = -1;
    emit FormatsChanged();
    return;
  }
  fCameras.SetChosen(std::max(0, fCameras.RowFor(Preferred.Identity, Preferred.Name)));
  emit CameraChosen(fCameras.Chosen());
  ListFormats(Preferred);
  Start();
}

void TCameraSession::ChooseCamera(int Row) {
  // The greyed row of an unplugged camera cannot play: the camera playing stays, and the view's
  // choice goes back to it. The row may lag behind the machine (the camera's return still on its
  // way), so the camera itself is asked before the click is refused.
  if (TCaptureDevice* device = fCameras.Device(Row); device && !fCameras.Present(Row)) {
    try {
      device->Build();
      device->Release();
    } catch (...) {
      emit CameraChosen(fCameras.Chosen());
      throw TCaptureError({TCaptureFaultKind::CameraUnplugged, device->FriendlyName()});
    }
  }
  fCameras.SetChosen(Row);
  fResumeWhenBack = nullptr;
  ListFormats({});
  Start();
  emit ChoiceMade();
}

void TCameraSession::ChooseFormat(int Row) {
  fFormatRow = Row;
  fResumeWhenBack = nullptr;
  Start();
  emit ChoiceMade();
}

TCaptureDevice& TCameraSession::ChosenDevice() const {
  TCaptureDevice* device = fCameras.Device(fCameras.Chosen());
  if (!device) throw std::runtime_error(BoothText::CameraNotListed().toStdString());
  return *device;
}

void TCameraSession::ListFormats(const TCameraChoice& Preferred) {
  if (fCameras.Chosen() < 0) {
    fFormats.Set({});
    fFormatRow = -1;
    emit FormatsChanged();
    return;
  }
  ReleaseGraph();

  // The graph is built only to reach the camera's formats; it never plays here. A camera that
  // cannot be opened throws before anything below changes, so the formats stay as they were.
  fGraph = &ChosenDevice();
  fGraph->Build();
  // A camera still finding its formats leaves the format list empty, so nothing plays yet; it
  // is listed when they are found (FormatsFound).
  if (!fGraph->FormatsReady()) {
    fGraph->Release();
    fFormats.Set({});
    fFormatRow = -1;
    emit FormatsChanged();
    return;
  }
  TMediaTypeList types = fGraph->MediaTypes();
  fGraph->Release();
  fFormats.Set(std::move(types));
  const TMediaTypeList& formats = fFormats.Types();

  fFormatRow = formats.empty() ? -1 : 0;
  // A preferred format belongs to the camera it was chosen for.
  if (!Preferred.Format.isEmpty() &&
      (fGraph->Identity() == Preferred.Identity || fGraph->FriendlyName() == Preferred.Name)) {
    for (size_t row = 0; row < formats.size(); ++row)
      if (formats[row].Description == Preferred.Format) fFormatRow = static_cast<int>(row);
  }
  emit FormatsChanged();
}

void TCameraSession::Start() {
  // Each preview begins from nothing: the old graph is stopped and released first.
  emit Stopping();
  StopGraph();
  ReleaseGraph();
  if (fCameras.Chosen() < 0 || fFormatRow < 0 || fFormatRow >= static_cast<int>(Formats().size()))
    return;

  try {
    fGraph = &ChosenDevice();
    fGraph->Build();
    const TMediaType type = Formats().at(static_cast<size_t>(fFormatRow));
    fGraph->SetFormat(type);
    fWidth = type.Width;
    fHeight = type.Height;
    emit Started(fGraph, fWidth, fHeight);
    fGraph->Play();
  } catch (const TCaptureError& failure) {
    // Nothing plays: the line over the preview says why, as the message does.
    emit Troubled(failure.Fault());
    throw;
  } catch (const std::exception& failure) {
    emit Troubled({TCaptureFaultKind::SystemError, {}, QString::fromUtf8(failure.what())});
    throw;
  }
}

void TCameraSession::Plugged() {
  // Before the first listing the new cameras are part of it.
  if (!fListed) return;
  const bool wasEmpty = fCameras.rowCount() == 0;
  fCameras.Append(fDevices.TakePlugged());
  // The first camera of an empty list starts as the first listing starts one.
  if (wasEmpty && fCameras.rowCount() > 0) {
    fCameras.SetChosen(0);
    emit CameraChosen(0);
    ListFormats({});
    Start();
  }
}

void TCameraSession::CameraFailed(TCaptureDevice* Device, const TCaptureFault& Fault) {
  // The chosen camera's stream has ended: it plays again by itself if it comes back.
  if (Device == fGraph && State() != TGraphState::Playing) {
    fResumeWhenBack = Device;
    emit StreamEnded(Fault);
  }
  emit Failed(Fault);
}

void TCameraSession::CameraTroubled(TCaptureDevice* Device, const TCaptureFault& Trouble) {
  if (Device != fGraph || State() != TGraphState::Playing) return;
  if (Trouble.IsFault())
    emit Troubled(Trouble);
  else
    emit Recovered();
}

void TCameraSession::CameraBack(int Row) {
  TCaptureDevice* device = fCameras.Device(Row);
  if (!device || device != fResumeWhenBack || device != fGraph) return;
  fResumeWhenBack = nullptr;
  const TCameraChoice before = Choice();
  fCameras.SetChosen(Row);
  emit CameraChosen(Row);
  // In the format it played in, when it still offers it.
  ListFormats(before);
  Start();
}

void TCameraSession::FormatsFound(TCaptureDevice* Device) {
  // Formats of a camera the user has left since, or that are listed already, change nothing.
  if (fCameras.Chosen() < 0 || !Formats().empty() || &ChosenDevice() != Device) return;
  ListFormats({});
  Start();
}

void TCameraSession::Close() {
  emit Stopping();
  StopGraph();
  ReleaseGraph();
  fGraph = nullptr;
}
