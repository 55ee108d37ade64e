// The photo folder on a first run: the user's Pictures folder may be missing on Linux.
#pragma once

#include <QString>

// Makes Folder with every missing folder above it (the Pictures folder too, as the desktop's
// user-folder tool would). Throws std::runtime_error naming the folder and the system's reason
// when it cannot; an existing folder is left as it is.
void MakePhotoFolder(const QString& Folder);
