// The files of a video clip: a hidden name while it is recorded, which never looks like a finished
// clip, and the clip's own name, after the moment it began, once it is complete.
#pragma once

#include <QDateTime>
#include <QString>

// The hidden name of a clip begun at Moment while it is being written:
// ".20240307140509042.webm.part".
QString ClipPartName(const QDateTime& Moment);

// Gives the written clip Part its name in Folder: after Moment (ClipFileName) or, when a file of
// that name exists, after the first later millisecond whose name is free; an existing file is
// never replaced. Returns the name taken; throws std::runtime_error naming the clip and the
// reason when it cannot be named.
QString NameClip(const QString& Part, const QString& Folder, const QDateTime& Moment);

// How many bytes the file Path may still grow by: the room left on its file system, or less
// when this process may not make files that large. Negative when neither is known.
qint64 RoomToGrow(const QString& Path);
