// The stamps offered to the user: every PNG file of the stamps folder, decoded once at start-up.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "imaging/stamp_picture.h"

struct Stamp {
  QString ItemText;  // the text of the stamp's list item
  StampPicture Picture;
};

struct StampSet {
  std::vector<Stamp> Stamps;  // in list order
  QStringList Errors;         // one message per file that could not be decoded, naming it
};

// Loads every normal *.png file of Folder (extension in any letter case; directories, hidden
// files and special files skipped) in name order without regard to letter case, ties broken by
// the exact name so the order never depends on the directory listing. A file that cannot be
// decoded is left out and reported in Errors; the files after it still load. A missing folder
// gives an empty set without errors.
StampSet LoadStampSet(const QString& Folder);

// The list item text of a stamp file: its name less the last four characters (".png"), or an
// empty text when the name has four characters or fewer.
QString StampItemText(const QString& FileName);
