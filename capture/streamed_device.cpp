/*
 * Lets a device play only while fBuilt is set. Play gets a source from the subclass and hands it
 * to fStream. The stream's signals leave as the device's own.
 */
#include "capture/streamed_device.h"

TStreamedDevice::TStreamedDevice(TStreamLimits Limits) : fStream(Limits) {
  connect(&fStream, &TCaptureStream::Failed, this, &TCaptureDevice::Failed);
  connect(&fStream, &TCaptureStream::Troubled, this, &TCaptureDevice::Troubled);
}

TStreamedDevice::~TStreamedDevice() = default;

void TStreamedDevice::RequireBuilt() const {
  if (!fBuilt) throw TCaptureError(TCaptureFault(TCaptureFaultKind::GraphNotBuilt));
}

void TStreamedDevice::Build() {
  // Virtual: a TWebcam also forgets its chosen format here, so SetFormat must follow Build.
  Release();
  Prepare();
  fBuilt = true;
}

void TStreamedDevice::Release() {
  fStream.Release();
  fBuilt = false;
}

void TStreamedDevice::Play() {
  RequireBuilt();
  RequireUsable();
  // Comes after both checks, so a refused Play leaves the current stream alone.
  fStream.Release();
  TStreamSource source = MakeSource();
  source.Arrived = [this] { NoteFrameArrived(); };
  // Only errors from fStream.Play are reworded; those from MakeSource pass unchanged.
  try {
    fStream.Play(std::move(source));
  } catch (const TCaptureError& error) {
    throw TCaptureError(StartFailure(error.Fault()));
  }
}

void TStreamedDevice::Stop() { fStream.Stop(); }

TGraphState TStreamedDevice::State() const {
  if (!fBuilt) return TGraphState::Uninitialized;
  return fStream.IsPlaying() ? TGraphState::Playing : TGraphState::Stopped;
}

std::optional<QImage> TStreamedDevice::NewestFrame() { return fStream.NewestFrame(); }
