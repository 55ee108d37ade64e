// The stamps offered to the user: every PNG file of the stamps folder, listed at start-up and
// decoded when first drawn.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "imaging/stamp_picture.h"

struct TStamp {
  QString ItemText;  // the text of the stamp's list item
  QString FilePath;  // the PNG file, read when the stamp is drawn (TStampPictures)
};

struct TStampSet {
  std::vector<TStamp> Stamps;  // in list order
  QStringList Errors;          // one message per file that was left out, naming it
};

// Lists every *.png file of Folder that is a regular file after links are followed (extension in
// any letter case; directories, hidden files, pipes and devices skipped without reading them) in
// name order without regard to letter case, ties broken by the exact name so the order never
// depends on the directory listing. Only each file's PNG header is read, so the window appears
// at once however many or large the files are: a file whose header cannot be read, or whose
// picture is wider or higher than MaxStampSide, is left out and reported in Errors; the files
// after it still load. A missing folder gives an empty set without errors.
TStampSet LoadStampSet(const QString& Folder);

// Decodes and prepares the stamp's file; throws std::runtime_error naming the stamp and the
// reason when it is no longer a regular file, cannot be decoded or is too large.
TStampPicture ReadStampPicture(const TStamp& One);

// The decoded picture of the one stamp drawn last, so that memory holds at most one stamp,
// however many the folder has; another stamp replaces it.
class TStampPictures {
 public:
  // The prepared picture of One, decoded from its file unless it is the one held. A stamp that
  // cannot be read throws (as ReadStampPicture) the first time and gives nullptr after that, so
  // that it is reported once and then draws nothing.
  const TStampPicture* For(const TStamp& One);

 private:
  QString fHeldPath;
  TStampPicture fHeld;
  QStringList fFailedPaths;
};

// The list item text of a stamp file: its name less the last four characters (".png"), or an
// empty text when the name has four characters or fewer.
QString StampItemText(const QString& FileName);
