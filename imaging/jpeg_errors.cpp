#include "imaging/jpeg_errors.h"

namespace {

[[noreturn]] void JumpOnError(j_common_ptr Info) {
  auto* errors = reinterpret_cast<TJpegErrors*>(Info->err);
  (*Info->err->format_message)(Info, errors->Message);
  std::longjmp(errors->Jump, 1);
}

// Level -1 is a warning (damaged data among them); higher levels are traces, which are dropped.
void KeepFirstWarning(j_common_ptr Info, int Level) {
  auto* errors = reinterpret_cast<TJpegErrors*>(Info->err);
  if (Level < 0 && errors->Warning[0] == '\0') (*Info->err->format_message)(Info, errors->Warning);
}

}  // namespace

void UseJpegErrors(jpeg_common_struct& Info, TJpegErrors& Errors, bool Quiet) {
  Errors.Message[0] = '\0';
  Errors.Warning[0] = '\0';
  Info.err = jpeg_std_error(&Errors.Manager);
  Errors.Manager.error_exit = JumpOnError;
  if (Quiet) Errors.Manager.emit_message = KeepFirstWarning;
}
