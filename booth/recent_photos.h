// The newest photos of the photo folder, for the list of recent photos beside the preview.
#pragma once

#include <QString>
#include <QStringList>

// The names of at most Count photos in Folder, newest first: the files named after the moment
// they were taken ("20261217150805665.jpg") and the strips of bursts beside them
// ("20261217150805665-strip.jpg"), a strip counting just after its burst's first photo. Only the
// folder's names are read, so that a folder of thousands of photos is listed quickly; other
// files are left out, and so is the file named Except.
QStringList NewestPhotos(const QString& Folder, int Count, const QString& Except = {});
