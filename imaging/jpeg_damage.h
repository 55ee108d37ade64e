// Signs that a camera frame was damaged on its way (cut short, bits flipped on a weak USB link),
// taken while libjpeg-turbo decodes it: such a frame often decodes without an error and shows
// smeared or tinted stripes. Each check fails the decoding through libjpeg's error exit, so the
// caller drops the frame as it drops one that does not decode.
//
//  - any warning of the decoder (corrupt data, premature end of the scan, bytes left over before
//    a restart or the end): the decoder's reading of the scan lost its way;
//  - a scan that does not end at the end-of-image marker after exactly the restart markers its
//    size needs, each in turn;
//  - a coefficient no 8-bit picture can have (larger than 1024 once dequantised): a flipped bit
//    in a DC difference shifts every later block of its component, and a lost code throws
//    out-of-range values, long before the colours look wrong enough to tell otherwise.
#pragma once

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

// Lives beside the libjpeg object on the caller's stack, whose client_data points to it; holds
// only plain C data, so a jump back skips no destructor.
struct TJpegDamageWatch {
  // The frame's header has been read: bytes left over before a marker are damage from now on
  // (between the header's segments they are common with cameras, and harmless).
  bool HeaderRead;
  // The entropy decoder's own MCU decoding, whose blocks are checked as they come.
  void (*DecodeMcu)();
  // The largest quantised coefficient, in each component and position, that a picture can have.
  alignas(16) JCOEF Largest[MAX_COMPONENTS][DCTSIZE2];
  // Twice that.
  alignas(16) JCOEF Span[MAX_COMPONENTS][DCTSIZE2];
};

// Before jpeg_read_header: Info's warnings become errors, and Info's client_data is Watch.
void WatchForDamage(jpeg_decompress_struct& Info, TJpegDamageWatch& Watch);

// After jpeg_start_decompress, before the rows are read: fails unless the scan data, from Scan
// (where jpeg_read_header left the source) to End, ends at the end-of-image marker after the
// restart markers it needs; and has every block's coefficients checked as it is decoded.
void WatchScan(jpeg_decompress_struct& Info, const unsigned char* Scan, const unsigned char* End);
