// Where the window finds its data: the cascade and the shipped stamps in share/pelmora beside the
// program's bin folder (laid out alike in the build tree, after an install and in a relocated
// package), and the user's own stamps under the user's data folder, where the user may write.
#pragma once

#include <QString>

// The folder of the shipped data for a program in ProgramFolder.
QString ShippedDataFolder(const QString& ProgramFolder);

// The user's stamps folder, ~/.local/share/pelmora/stamps unless XDG_DATA_HOME says otherwise.
QString UserStampFolder();
