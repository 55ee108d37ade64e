// Saved files moved to the desktop's trash and back: a photo or clip removed from the list is
// not lost, and the user can take the removal back by name.
#pragma once

#include <QString>

// A file in the trash and the name it had.
struct TTrashedFile {
  QString Original;
  QString InTrash;
};

// What became of a move to the trash or back.
struct TTrashResult {
  enum class TWhy {
    Done,
    Failed,      // the system refused: Reason, its words (no trash on that disk, file gone)
    NoTrash,     // the user's trash folder (Reason, its path) cannot be made
    NameTaken,   // back from the trash: a file of the original name came meanwhile
    NotInTrash,  // back from the trash: it is no longer there (the trash was emptied)
  };
  TWhy Why = TWhy::Done;
  QString Reason;
  TTrashedFile File;
};

// Moves the file Path to the trash of the user's desktop (on its own disk, the trash there), where
// the file manager can put it back too. The user's trash folder is made first when missing: Qt
// (6.4) would otherwise put the file into a "files" folder of the working folder.
TTrashResult MoveToTrash(const QString& Path);

// Puts File back at its original name, never over a file that took the name meanwhile, and
// removes the trash's note about it.
TTrashResult RestoreFromTrash(const TTrashedFile& File);
