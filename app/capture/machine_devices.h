// The devices the window offers: the machine's cameras first, then one file camera for each file
// named on the command line.
#pragma once

#include <QStringList>

#include "capture/capture_device.h"

TDeviceEnumerator MachineDevices(QStringList CameraFiles);
