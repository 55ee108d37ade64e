/*
 * Acts out a capture device from a script: Build, Play, Stop and Release move one graph state
 * between uninitialized, stopped and playing. MediaTypes, SetFormat and Play throw until Build has
 * run. Those calls log themselves before any check, so a refused call still leaves its entry.
 */
#include "scripted_camera.h"

#include <stdexcept>

#include "capture/media_description.h"

TScriptedCamera::TScriptedCamera(TCameraScript Script, QStringList& Log)
    : Script(std::move(Script)), Log(Log) {}

// Writes through the Log reference, so the list must outlive the camera.
TScriptedCamera::~TScriptedCamera() { Record(QStringLiteral("destroyed")); }

TMediaTypeList TScriptedCamera::MediaTypes() {
  Record(QStringLiteral("media types"));
  if (Current == TGraphState::Uninitialized) throw std::runtime_error("graph not built");
  if (Script.FailsToOpen) throw std::runtime_error(("cannot open " + Script.Name).toStdString());
  return Script.Types;
}

void TScriptedCamera::FindFormats() {
  // Set before the signal, so that a slot asking FormatsReady already gets true.
  FormatsFoundYet = true;
  emit FormatsFound();
}

void TScriptedCamera::Build() {
  Record(QStringLiteral("build"));
  Current = TGraphState::Stopped;
}

void TScriptedCamera::Release() {
  Record(QStringLiteral("release"));
  Current = TGraphState::Uninitialized;
}

void TScriptedCamera::SetFormat(const TMediaType& Type) {
  Record(QStringLiteral("format %1").arg(Type.NativeIndex));
  if (Current == TGraphState::Uninitialized) throw std::runtime_error("graph not built");
  if (Script.FailsToOpen) throw std::runtime_error(("cannot open " + Script.Name).toStdString());
}

void TScriptedCamera::Play() {
  Record(QStringLiteral("play"));
  if (Current == TGraphState::Uninitialized) throw std::runtime_error("graph not built");
  Current = TGraphState::Playing;
}

void TScriptedCamera::Stop() {
  Record(QStringLiteral("stop"));
  // Stopping an unbuilt graph leaves it uninitialized, so Play still throws afterwards.
  if (Current == TGraphState::Playing) Current = TGraphState::Stopped;
}

std::optional<QImage> TScriptedCamera::NewestFrame() {
  // HeldFrame outlasts Stop and Release; after the next Play it is returned again until
  // DeliverFrame replaces it.
  if (Current != TGraphState::Playing || HeldFrame.isNull()) return std::nullopt;
  return HeldFrame;
}

void TScriptedCamera::BreakDown(const QString& Reason) {
  Current = TGraphState::Stopped;
  emit Failed({TCaptureFaultKind::SystemError, {}, Reason});
}

TDeviceList TScriptedMachine::Enumerate() {
  TDeviceList devices;
  Cameras.clear();
  for (const TCameraScript& script : Scripts) {
    auto camera = std::make_unique<TScriptedCamera>(script, Log);
    // The raw pointer is taken before the move, which leaves camera null.
    Cameras.push_back(camera.get());
    devices.push_back(std::move(camera));
  }
  return devices;
}

TMediaType VideoType(const QString& SubType, int32_t Width, int32_t Height, int BitCount,
                     int NativeIndex) {
  const TVideoInfo info{SubType, SubType, Width, Height, BitCount};
  return {VideoInfoDescription(info), Width, Height, NativeIndex};
}
