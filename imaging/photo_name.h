// The file names of photos and clips, taken from the moment they were shot.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

#include "imaging/new_file.h"

// The local date and time of Moment as year, month, day, hour (24-hour clock), minute, second
// and millisecond with leading zeros and no separators, then ".jpg": "20240307140509042.jpg".
QString PhotoFileName(const QDateTime& Moment);

// The file name of a video clip begun at Moment: the same digits, then ".webm".
QString ClipFileName(const QDateTime& Moment);

// The outcome of TakeMomentName: Done when Name was taken, Failed when taking Name failed,
// NameTaken when every name tried was in use (Name is then the last one).
struct TMomentName {
  TNewFile::TOutcome Outcome;
  QString Name;
};

// Hands Take the name FileName makes of Moment, then of each later millisecond (up to 100 seconds'
// worth), until Take returns Done or Failed: the first free name after the moment, so that a
// second file of the same moment never replaces the first.
TMomentName TakeMomentName(const QDateTime& Moment, QString (*FileName)(const QDateTime&),
                           const std::function<TNewFile::TOutcome(const QString& Name)>& Take);
