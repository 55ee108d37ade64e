// Decoding a JPEG file row by row into 24-bit colour, so that a caller can keep every row (the
// whole picture) or only the rows it needs (a reduced copy) without a second copy of the picture.
#pragma once

#include <cstdio>
#include <string>

// Where the rows go. Plain callbacks, since libjpeg reports errors by a jump back that must skip
// no destructor; none of them may throw.
struct TJpegRowTarget {
  void* Context = nullptr;
  // Once the size is known; false when the rows cannot be taken (no memory), which ends the
  // decoding with an error.
  bool (*Begin)(void* Context, int Width, int Height) noexcept = nullptr;
  // Where row Row goes: Width x 3 bytes, blue, green, red.
  unsigned char* (*Into)(void* Context, int Row) noexcept = nullptr;
  // Row Row has been written where Into said.
  void (*Done)(void* Context, int Row) noexcept = nullptr;
};

struct TJpegFileHeader {
  int Width = 0;
  int Height = 0;
  // False for a JPEG that is not decoded to 24-bit colour here (CMYK and other colour spaces).
  bool Colour = false;
};

// Reads the header of the JPEG in File from where it stands. Returns false with libjpeg's reason
// in Error when it is no JPEG header.
bool ReadJpegFileHeader(std::FILE* File, TJpegFileHeader& Header, std::string& Error);

// Decodes the JPEG in File from where it stands into Target, top row first, with libjpeg's
// defaults (as Qt's JPEG reader decodes). Damaged data (a file cut short, a corrupt segment) is
// decoded as far as libjpeg can, as Qt's reader does; with Damage, libjpeg's first warning about
// it goes there (empty for a whole picture). Returns false with the reason in Error.
bool DecodeJpegFileRows(std::FILE* File, const TJpegRowTarget& Target, std::string& Error,
                        std::string* Damage = nullptr);
