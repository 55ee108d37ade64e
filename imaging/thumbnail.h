// Small pictures of photos for a list of them, read cheaply.
#pragma once

#include <QImage>
#include <QString>

// The picture of the file Path scaled to fit a Side x Side box with its aspect kept, decoded at
// that size where the format allows (a JPEG at an eighth, a quarter or a half of its size), so
// that a large photo costs little. A null picture for a file that is no regular file, no
// picture, or over the size limit of pictures.
QImage ReadThumbnail(const QString& Path, int Side);
