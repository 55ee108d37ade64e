// A photo strip: the photos of a burst stacked top to bottom on white, ready to print at
// 2 x 6 inches (300 dots an inch).
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

inline constexpr int PhotoStripWidth = 600;
inline constexpr int PhotoStripHeight = 1800;
// The white around and between the photos: a tenth of an inch.
inline constexpr int PhotoStripMargin = 30;
inline constexpr int PhotoStripDotsPerInch = 300;

// The box that photo Index of Count takes on the strip, margins excluded.
QRect PhotoStripCell(int Index, int Count);
// Where a photo of size Photo lies in the box of photo Index of Count: scaled to fit it with its
// aspect kept, centred. Empty for an empty photo.
QRect PhotoStripPlace(QSize Photo, int Index, int Count);
// The strip of Photos, in their order from the top. Empty photos leave their box white.
QImage ComposePhotoStrip(const std::vector<QImage>& Photos);
// The strip's file name beside the burst's first photo: "20261217150805665.jpg" gives
// "20261217150805665-strip.jpg".
QString PhotoStripFileName(const QString& FirstPhoto);
