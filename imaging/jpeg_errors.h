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
  char Warning[JMSG_LENGTH_MAX];  // the first warning, when Quiet (empty without one)
};

// Sets Errors up as Info's error manager: an error stores its message and jumps to Errors.Jump
// (the caller's setjmp); when Quiet, warnings are not printed (a frame cut short shows what it
// has) but the first is kept in Errors.Warning, for callers that report damage.
void UseJpegErrors(jpeg_common_struct& Info, TJpegErrors& Errors, bool Quiet);
