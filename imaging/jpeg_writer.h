// Photos as baseline colour JPEG files, written through libjpeg-turbo.
#pragma once

#include <QByteArray>
#include <QImage>

inline constexpr int PhotoJpegQuality = 80;

// Encodes Frame (Format_BGR888; other formats are converted first) as a colour, sequential JPEG
// with libjpeg's default parameters and the given quality, baseline tables forced. Throws
// std::runtime_error with libjpeg's message when the picture cannot be encoded (an empty one).
// DotsPerInch, when more than 0, is written as the picture's print density; else the file
// gives none (an aspect ratio of 1:1).
QByteArray EncodeJpeg(const QImage& Frame, int Quality, int DotsPerInch = 0);
