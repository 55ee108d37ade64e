// The file name of a photo, taken from the moment it was shot.
#pragma once

#include <QDateTime>
#include <QString>

// The local date and time of Moment as year, month, day, hour (24-hour clock), minute, second
// and millisecond with leading zeros and no separators, then ".jpg": "20240307140509042.jpg".
QString PhotoFileName(const QDateTime& Moment);

// The file name of a video clip begun at Moment: the same digits, then ".webm".
QString ClipFileName(const QDateTime& Moment);
