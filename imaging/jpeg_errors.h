// libjpeg's error handling for both directions, decoding and encoding: its default handler ends
// the process, so errors jump back to the caller with libjpeg's message instead.
#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// Lives on the caller's stack beside the libjpeg object; holds only plain C data, so a jump back
// skips no destructor.
struct TJpegErrors {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

// Sets Errors up as Info's error manager: an error stores its message and jumps to Errors.Jump
// (the caller's setjmp); warnings are dropped when Quiet (a frame cut short shows what it has).
void UseJpegErrors(jpeg_common_struct& Info, TJpegErrors& Errors, bool Quiet);
