// Virtual cameras for the tests: a GStreamer device provider registered inside the test program,
// whose devices every GstDeviceMonitor of the process lists like USB webcams ("Video/Source").
// A device streams a moving test picture, live, in the format asked for (raw formats as they are,
// image/jpeg through a JPEG encoder). A test can plug devices in and out (and back in) at any
// time, make a device's stream fail, hold back its frames, and have it send the defective frames
// real cameras send.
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
// Announces Device to running monitors as plugged in.
void Announce(GstDevice* Device);
// A device whose streams MakeStream makes (an element with one "src" pad giving one of Caps)
// instead of the moving test picture.
GstDevice* PlugWithStream(const QString& Name, const QString& Caps, GstElement* (*MakeStream)());
// The device leaves the machine; running monitors are told.
void Unplug(GstDevice* Device);
// The same device, unplugged before, comes back.
void Replug(GstDevice* Device);
// Every device leaves, quietly: for a clean start of the next test.
void UnplugAll();

// The device's current stream posts an error, as a camera that breaks down mid-stream.
void BreakStream(GstDevice* Device);
// While held, the device's streams deliver no frames (a camera that hangs); held from the start
// of a stream when set before Play.
void HoldFrames(GstDevice* Device, bool Held);
// How many streams the device has made (one for each Play of the capture layer).
int StreamsMade(GstDevice* Device);

// What becomes of each frame the device sends, from now on. A motion-JPEG frame cut short, of
// random bytes, with whole headers and noise for data, with a header of another size (320 x 240)
// or claiming 30000 x 20000, without its Huffman tables (as many UVC cameras send them: a frame
// that must still show); 0 bytes, one byte; for any format, CutShort leaves half the bytes.
enum class TDefect {
  None,
  CutShort,
  RandomBytes,
  HeaderThenGarbage,
  OtherSize,
  Empty,
  OneByte,
  HugeHeader,
  WithoutHuffmanTables
};
void SendDefects(GstDevice* Device, TDefect Defect);
// How many frames the device has changed so.
int DefectiveFrames(GstDevice* Device);

}  // namespace VirtualCameras
