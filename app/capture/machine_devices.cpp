/*
 * Makes an enumerator that asks Qt for its cameras at each call and appends new file cameras.
 */
#include "capture/machine_devices.h"

#include "capture/file_camera.h"
#include "capture/qt_camera.h"

TDeviceEnumerator MachineDevices(QStringList CameraFiles) {
  return [CameraFiles] {
    TDeviceList Devices = EnumerateQtCameras();
    for (const QString& File : CameraFiles) Devices.push_back(std::make_unique<TFileCamera>(File));
    return Devices;
  };
}
