// A picture file as the detector's command line reads it: any regular file a user names, its size
// checked from its header before anything is decoded.
#pragma once

#include <QImage>
#include <QSize>

#include <cstdio>
#include <memory>
#include <string>

#include "imaging/face_search.h"
#include "pelmora/regular_file.h"

// Opened only when it is a regular file (a directory, a FIFO or a device is refused at once, and
// a FIFO never blocks); a picture over the limit of picture_reading.h is refused with its size.
// A JPEG is decoded with libjpeg-turbo straight into what is asked for, other formats (and CMYK
// JPEGs) by Qt's readers, which need AllowLargePictures. Every failure throws std::runtime_error
// with the reason in English.
class TPictureFile {
 public:
  explicit TPictureFile(const std::string& Path);
  ~TPictureFile();
  TPictureFile(const TPictureFile&) = delete;
  TPictureFile& operator=(const TPictureFile&) = delete;

  // From the header.
  QSize Size() const { return fSize; }

  // The whole picture in 24-bit colour (Format_BGR888), the pixels Qt's readers give converted
  // to that format.
  QImage ReadWhole() const;

  // The picture's work copy, the same as MakeWorkCopy of ReadWhole. A JPEG's rows go into it as
  // they are decoded: one row of the picture is held at a time, not the whole picture.
  TWorkCopy ReadWorkCopy() const;

 private:
  QImage ReadWithQt() const;
  // A stream over the file from its start, for libjpeg.
  std::FILE* JpegStream() const;

  std::unique_ptr<TRegularFile> fFile;  // open: the constructor throws otherwise
  QSize fSize;
  bool fJpeg = false;  // a JPEG that libjpeg-turbo decodes to 24-bit colour here
};
