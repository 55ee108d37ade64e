// Opening a file only when it is a regular file, so that a pipe or a device that merely has a
// picture's name can never block or flood the program that reads it: the detector's TRegularFile
// (pelmora/regular_file.h, with each system's version there) as a QFile, its refusals in the
// user's words.
#pragma once

#include <QFile>
#include <QString>

// Opens Path for reading into File (closed first) when it is a regular file after links are
// followed. The check is made on the opened file itself, which is opened without waiting (a pipe
// with no writer would otherwise block the open), so nothing can swap the file in between.
// Returns false when the file is refused; Reason, when given, then says why in the user's words.
bool OpenRegularFile(const QString& Path, QFile& File, QString* Reason = nullptr);
