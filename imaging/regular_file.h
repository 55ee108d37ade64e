// Opening a file only when it is a regular file, so that a pipe or a device that merely has a
// picture's name can never block or flood the program that reads it.
#pragma once

#include <QFile>
#include <QString>

// Opens Path for reading into File (closed first) when it is a regular file after links are
// followed. The check is made on the opened file itself, which is opened without waiting (a pipe
// with no writer would otherwise block the open), so nothing can swap the file in between.
// Returns an empty text on success, otherwise the reason.
QString OpenRegularFile(const QString& Path, QFile& File);
