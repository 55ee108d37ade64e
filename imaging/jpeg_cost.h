// What decoding a JPEG costs in memory, from its header alone: a progressive JPEG keeps every
// coefficient of the picture while it is decoded, whatever the scale it is decoded at, so a file
// of a few kilobytes whose header claims 16384 x 12288 pixels takes over half a gigabyte.
#pragma once

#include <QString>

#include <cstdint>
#include <cstdio>

struct TJpegCost {
  int Width = 0;
  int Height = 0;
  bool Progressive = false;
  // What the decoder keeps beside the rows it gives: 0 for a baseline JPEG (one row of MCUs).
  uint64_t CoefficientBytes = 0;
};

// Reads the header of the JPEG in File from where it stands; false when it is no JPEG header.
bool ReadJpegCost(std::FILE* File, TJpegCost& Cost);

// The same for the file Path; false when it is no JPEG, or cannot be read.
bool ReadJpegCost(const QString& Path, TJpegCost& Cost);

// The bytes a JPEG decoder keeps for the coefficients of a progressive picture of Width x Height
// pixels with the given sampling factors (Components of them): 2 bytes a coefficient, whole MCUs.
uint64_t ProgressiveJpegCoefficientBytes(int Width, int Height, int Components,
                                         const int* HorizontalSampling,
                                         const int* VerticalSampling);
