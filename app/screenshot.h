// Saving a picture of the window for the documentation, once the preview shows a frame.
#pragma once

#include <QString>

class QWidget;

// Waits (at most ten seconds) until the window is active and its preview holds a picture or shows
// the hint that no camera was found, saves the window to File and quits the program.
void SaveScreenshotWhenShowing(QWidget& Window, const QString& File);
