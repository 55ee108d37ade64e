// Photos as baseline colour JPEG files, written through libjpeg-turbo.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

inline constexpr int PhotoJpegQuality = 80;

// Encodes Frame (Format_BGR888; other formats are converted first) as a colour, sequential JPEG
// with libjpeg's default parameters and the given quality, baseline tables forced. Throws
// std::runtime_error with libjpeg's message when the picture cannot be encoded (an empty one).
QByteArray EncodeJpeg(const QImage& Frame, int Quality);

// Saves the encoded photo Jpeg as Path. The data goes to a temporary file in the same folder
// that is then renamed over Path (replacing an existing file), so a failed save leaves neither a
// partial photo under Path nor the temporary file. Throws std::runtime_error naming Path and the
// reason when the folder is missing, not writable or full.
void SaveJpeg(const QByteArray& Jpeg, const QString& Path);
