// Taking a photo: the picture shown, encoded as JPEG and saved under the name of the moment; and
// the strip of a burst's photos saved beside them.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

#include <vector>

#include "imaging/photo_strip.h"

// Encodes Picture at the photo quality, makes Folder (and every folder above it) when missing,
// and saves the photo there under the name of Moment, or of the next free millisecond: a photo
// never replaces a file that is there. Returns the file name taken. Throws std::runtime_error
// with a message for the user when the picture cannot be encoded or the photo cannot be saved;
// nothing is left behind then.
QString TakePhoto(const QImage& Picture, const QString& Folder, const QDateTime& Moment);

// The strip of a burst: Photos and Caption composed into one picture (ComposePhotoStrip), encoded
// at the photo
// quality and saved in Folder beside the burst's first photo, named PhotoStripFileName(FirstPhoto);
// never over a file that is there. Returns the strip. Throws as TakePhoto does.
QImage TakePhotoStrip(const std::vector<TStripPhoto>& Photos, const TStripCaption& Caption,
                      const QString& Folder, const QString& FirstPhoto);
