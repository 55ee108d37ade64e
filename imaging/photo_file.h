// Saving a photo under a name of its own, never over an existing file.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Saves the encoded photo Jpeg in Folder, named after Moment (PhotoFileName) or, when a file of
// that name exists, after the first later millisecond whose name is free. The bytes go to a
// hidden temporary file in Folder first, which then takes the name in one step that fails when
// the name exists: two programs saving at the same moment never replace each other's photo, and
// a failed save leaves neither a partial photo nor the temporary file. Returns the name taken.
// Throws std::runtime_error naming the photo and the reason when the folder is missing, not
// writable or full.
QString SavePhoto(const QByteArray& Jpeg, const QString& Folder, const QDateTime& Moment);

// Saves Jpeg in Folder under exactly Name, as SavePhoto saves (a hidden temporary file first,
// then named in one step). Throws std::runtime_error naming the file and the reason when a file
// of that name is there (it stays as it is) or the folder is missing, not writable or full.
void SavePictureAs(const QByteArray& Jpeg, const QString& Folder, const QString& Name);

// Removes the hidden temporary files that saves in Folder left behind when the program was
// killed while saving (regular files named as SavePhoto names them, nothing else). Returns how
// many were removed; a missing folder has none.
int RemoveLeftoverTemporaries(const QString& Folder);
