// A picture of a recorded clip, for its place in the list of recent files: the clip's first
// frame, decoded by GStreamer. It may take a while (a long clip on a slow disk), so it is read off
// the window's thread.
#pragma once

#include <QImage>
#include <QString>

// The first frame of the clip at Path, or a null picture when none can be read (no such file, no
// video in it, a decoder missing, nothing within a few seconds); then Reason, when given, says
// why in the user's words.
QImage ReadClipFrame(const QString& Path, QString* Reason = nullptr);
