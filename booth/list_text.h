// Text rules of the camera and format lists.
#pragma once

#include <QString>

// Raises the ASCII letters a to z to upper case and leaves every other character as it is.
QString AsciiUpperCase(const QString& Text);

// A device whose name holds the word capture in any ASCII letter case is not offered as a camera.
bool IsCaptureDevice(const QString& FriendlyName);

// The format list's text for a description: the first "Major Type: Video - Sub Type:" removed.
QString ShortMediaDescription(const QString& Description);
