// Start-up timing for the benchmark: the program reports when the preview first shows a frame.
#pragma once

class QWidget;

// Once the window's preview has painted its first picture, prints "first frame shown" on
// standard output and quits the program.
void QuitAtFirstFrameShown(QWidget& Window);
