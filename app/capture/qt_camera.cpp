/*
 * Drives one webcam through Qt Multimedia and keeps its newest frame for the window to fetch.
 * Build makes the camera, sink and session, and the Camera pointer then marks the graph as built;
 * MediaTypes, SetFormat and Play throw without it. The sink's signal brings frames to KeepFrame,
 * which stores them while Playing is set, and NewestFrame converts the stored one. A camera error
 * or an unplugged device ends playing through FailWhilePlaying.
 */
#include "capture/qt_camera.h"

#include <QMediaCaptureSession>
#include <QVideoSink>

#include <stdexcept>

#include "capture/bgr_picture.h"
#include "capture/media_description.h"

namespace {

std::runtime_error Error(const QString& Text) { return std::runtime_error(Text.toStdString()); }

}  // namespace

TQtCamera::TQtCamera(const QCameraDevice& Device) : Device(Device) {
  // Connected once for the object's whole life, not in Build; a change that comes while nothing
  // plays is dropped by FailWhilePlaying.
  connect(&Devices, &QMediaDevices::videoInputsChanged, this, &TQtCamera::DevicesChanged);
}

TQtCamera::~TQtCamera() { Release(); }

QString TQtCamera::FriendlyName() const { return Device.description(); }

QCameraDevice TQtCamera::PresentDevice() const {
  // Device is a copy taken at construction, so the current entry is found by its id.
  for (const QCameraDevice& Present : QMediaDevices::videoInputs()) {
    if (Present.id() == Device.id()) return Present;
  }
  throw Error(QStringLiteral("The camera \"%1\" is not available.").arg(Device.description()));
}

void TQtCamera::RequireBuilt() const {
  if (!Camera) throw Error(QStringLiteral("The capture graph is not built."));
}

TMediaTypeList TQtCamera::MediaTypes() {
  RequireBuilt();
  const QList<QCameraFormat> Formats = PresentDevice().videoFormats();
  TMediaTypeList Types;
  for (int i = 0; i < Formats.size(); ++i) {
    const TVideoInfo Info = VideoInfoOf(Formats[i].pixelFormat(), Formats[i].resolution());
    // The index goes along so that SetFormat can find the same entry in Qt's list through
    // NativeIndex.
    Types.push_back({VideoInfoDescription(Info), Info.Width, Info.Height, i});
  }
  return Types;
}

void TQtCamera::Build() {
  Release();
  Camera = std::make_unique<QCamera>(Device);
  Sink = std::make_unique<QVideoSink>();
  Session = std::make_unique<QMediaCaptureSession>();
  Session->setCamera(Camera.get());
  Session->setVideoSink(Sink.get());
  connect(Sink.get(), &QVideoSink::videoFrameChanged, this, &TQtCamera::KeepFrame);
  connect(Camera.get(), &QCamera::errorOccurred, this, &TQtCamera::CameraError);
}

void TQtCamera::Release() {
  Playing = false;
  Newest = QVideoFrame();
  // Without a camera there is nothing more to undo, so Release may be called twice or before
  // Build.
  if (!Camera) return;
  Camera->stop();
  // The session goes first, because it refers to the sink and the camera without owning them.
  Session.reset();
  Sink.reset();
  Camera.reset();
}

void TQtCamera::SetFormat(const TMediaType& Type) {
  RequireBuilt();
  const QList<QCameraFormat> Formats = PresentDevice().videoFormats();
  // A format the device does not have is refused: the camera keeps a format of its own choice.
  if (Type.NativeIndex < 0 || Type.NativeIndex >= Formats.size()) return;
  Camera->setCameraFormat(Formats[Type.NativeIndex]);
}

void TQtCamera::Play() {
  RequireBuilt();
  // Called for its exception alone: a camera unplugged since Build is reported before anything
  // starts.
  PresentDevice();
  Newest = QVideoFrame();
  Camera->start();
  if (Camera->error() != QCamera::NoError) {
    const QString Reason = Camera->errorString();
    Camera->stop();
    throw Error(Reason.isEmpty() ? QStringLiteral("The camera did not start.") : Reason);
  }
  // KeepFrame drops what arrives before this is set.
  Playing = true;
}

void TQtCamera::Stop() {
  if (!Camera) return;
  // Cleared before the camera stops, so that a signal sent during the stop is neither kept as a
  // frame nor reported as a failure.
  Playing = false;
  Camera->stop();
}

TGraphState TQtCamera::State() const {
  if (!Camera) return TGraphState::Uninitialized;
  return Playing ? TGraphState::Playing : TGraphState::Stopped;
}

void TQtCamera::KeepFrame(const QVideoFrame& Frame) {
  // Some backends push test-pattern frames into the sink while the camera is not active.
  if (!Playing || !Camera || !Camera->isActive()) return;
  Newest = Frame;
}

std::optional<QImage> TQtCamera::NewestFrame() {
  if (!Playing) return std::nullopt;
  // Converted only here, when the window asks, not for every frame that arrives.
  return BgrPictureOf(Newest);
}

void TQtCamera::CameraError(QCamera::Error, const QString& Text) {
  FailWhilePlaying(Text.isEmpty() ? QStringLiteral("The camera \"%1\" failed.").arg(Device.description()) : Text);
}

void TQtCamera::DevicesChanged() {
  for (const QCameraDevice& Present : QMediaDevices::videoInputs()) {
    if (Present.id() == Device.id()) return;
  }
  FailWhilePlaying(QStringLiteral("The camera \"%1\" was disconnected.").arg(Device.description()));
}

void TQtCamera::FailWhilePlaying(const QString& Reason) {
  // Errors before Play returns are thrown by Play itself; report only what happens afterwards, once.
  if (!Playing) return;
  // Cleared before Failed is emitted, so that State no longer reads Playing in the handlers.
  Playing = false;
  Newest = QVideoFrame();
  if (Camera) Camera->stop();
  emit Failed(Reason);
}

TDeviceList EnumerateQtCameras() {
  TDeviceList Cameras;
  for (const QCameraDevice& Device : QMediaDevices::videoInputs()) {
    Cameras.push_back(std::make_unique<TQtCamera>(Device));
  }
  return Cameras;
}
