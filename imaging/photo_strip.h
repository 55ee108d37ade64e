// A photo strip: the photos of a burst stacked top to bottom, each filling its cell, in a border
// that runs around and between the cells, with a caption line at the bottom (the date and the
// user's text). It prints 2 inches wide at 300 dots an inch; its height follows from the count of
// photos (four make 6 inches).
#pragma once

#include <QColor>
#include <QDate>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

inline constexpr int PhotoStripWidth = 600;
// The border around and between the cells: a tenth of an inch.
inline constexpr int PhotoStripMargin = 30;
inline constexpr int PhotoStripCellHeight = 390;
// The caption's band below the last cell's border.
inline constexpr int PhotoStripCaptionHeight = 90;
inline constexpr int PhotoStripDotsPerInch = 300;
inline const QColor PhotoStripBorderColour(28, 28, 32);
inline const QColor PhotoStripCaptionColour(Qt::white);

// One photo of the strip and the faces found in it (in the photo's pixels), on which its crop is
// centred.
struct TStripPhoto {
  QImage Picture;
  std::vector<QRect> Faces;
};

// The caption line: the day of the burst and the user's text (empty: the date alone).
struct TStripCaption {
  QDate Date;
  QString Text;
};

// The height of a strip of Count photos.
int PhotoStripHeight(int Count);
// The cell that photo Index of Count fills on the strip, its border excluded.
QRect PhotoStripCell(int Index, int Count);
// The band of the caption line at the bottom of a strip of Count photos.
QRect PhotoStripCaptionBand(int Count);
// The part of a photo of size Photo that fills a cell of size Cell: the cell's aspect, as large as
// the photo allows, centred on the middle of Faces (the box around them all), or on the photo's
// centre when there are none, and kept inside the photo. Empty for an empty photo or cell.
QRect PhotoStripCrop(QSize Photo, QSize Cell, const std::vector<QRect>& Faces);
// The caption line's words: "2026-12-18" or "2026-12-18  Text".
QString PhotoStripCaptionText(const TStripCaption& Caption);
// The strip of Photos, in their order from the top. An empty photo leaves its cell in the border's
// colour.
QImage ComposePhotoStrip(const std::vector<TStripPhoto>& Photos, const TStripCaption& Caption);
// The strip's file name beside the burst's first photo: "20261217150805665.jpg" gives
// "20261217150805665-strip.jpg".
QString PhotoStripFileName(const QString& FirstPhoto);
