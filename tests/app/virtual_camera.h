// Virtual cameras for the tests: a GStreamer device provider registered inside the test program,
// whose devices every GstDeviceMonitor of the process lists like USB webcams ("Video/Source").
// A device streams a moving test picture, live, in the format asked for (raw formats as they are,
// image/jpeg through a JPEG encoder). A test can plug devices in and out at any time, make a
// device's stream fail, and hold back its frames.
#pragma once

#include <gst/gst.h>

#include <QString>

namespace VirtualCameras {

// Registers the provider, and sets the machine's own providers aside; once per process, before
// the first device monitor starts.
void Register();

// A new device with Name and the formats of Caps (structures separated by ";"). It is listed by
// monitors started from now on, and announced to running ones as plugged in.
// Properties, when given, are the device's properties as a GstStructure text
// ("properties, device.path=/dev/video4"), as a V4L2 provider gives them.
GstDevice* Plug(const QString& Name, const QString& Caps, const QString& Properties = {});
// A device whose streams MakeStream makes (an element with one "src" pad giving one of Caps)
// instead of the moving test picture.
GstDevice* PlugWithStream(const QString& Name, const QString& Caps, GstElement* (*MakeStream)());
// The device leaves the machine; running monitors are told.
void Unplug(GstDevice* Device);
// Every device leaves, quietly: for a clean start of the next test.
void UnplugAll();

// The device's current stream posts an error, as a camera that breaks down mid-stream.
void BreakStream(GstDevice* Device);
// While held, the device's streams deliver no frames (a camera that hangs); held from the start
// of a stream when set before Play.
void HoldFrames(GstDevice* Device, bool Held);
// How many streams the device has made (one for each Play of the capture layer).
int StreamsMade(GstDevice* Device);

}  // namespace VirtualCameras
