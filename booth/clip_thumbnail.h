// The thumbnail of a recorded clip: a frame of it, reduced as a photo's thumbnail is.
#pragma once

#include <QString>

#include "imaging/thumbnail.h"

// The first frame of the clip at Path scaled to fit a Side x Side box with its aspect kept; when
// none can be read, Fault NotAPicture and GStreamer's reason in Reason. It may take seconds, so
// it is read off the window's thread.
TThumbnail ReadClipThumbnail(const QString& Path, int Side);
