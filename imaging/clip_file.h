// The files of a video clip: a hidden name while it is recorded, which never looks like a finished
// clip, and the clip's own name, after the moment it began, once it is complete.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The hidden name of a clip begun at Moment while it is being written:
// ".20240307140509042.webm.part".
QString ClipPartName(const QDateTime& Moment);

// The name of a clip begun at Moment whose end could not be written (it plays as far as it was
// written, without its length or index): "20240307140509042-unfinished.webm".
QString UnfinishedClipFileName(const QDateTime& Moment);

// Gives the written clip Part its name in Folder: after Moment (ClipFileName, or
// UnfinishedClipFileName when Complete is false) or, when a file of that name exists, after the
// first later millisecond whose name is free; an existing file is never replaced. Returns the
// name taken; throws std::runtime_error naming the clip and the reason when it cannot be named.
QString NameClip(const QString& Part, const QString& Folder, const QDateTime& Moment,
                 bool Complete = true);

// The hidden file of a clip being recorded, made before the recording starts, so that a folder
// where it cannot be made is refused with the system's reason, and held as in use until it goes,
// so that another start of the program never takes it for a clip left behind.
class TClipPart {
 public:
  // Makes the file Path, which must not exist; throws std::runtime_error with the system's
  // reason ("Read-only file system") when it cannot.
  explicit TClipPart(const QString& Path);
  ~TClipPart();  // the file stays, no longer in use
  TClipPart(const TClipPart&) = delete;
  TClipPart& operator=(const TClipPart&) = delete;

 private:
  int fDescriptor = -1;
};

// Gives each clip that a program killed while recording left in Folder under its hidden name
// (ClipPartName) its clip's name, as NameClip does (never over a file there): it plays as far
// as it was written. A clip another program is recording now, a link and any other name are left
// alone. Returns the names given, in order.
QStringList RecoverLeftoverClips(const QString& Folder);

// How many bytes the file Path may still grow by: the room left on its file system, or less
// when this process may not make files that large. Negative when neither is known.
qint64 RoomToGrow(const QString& Path);
