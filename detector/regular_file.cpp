// What a regular file's refusal says, the same on every system; the opening and reading are the
// system's own (regular_file_posix.cpp, regular_file_win32.cpp).
#include "pelmora/regular_file.h"

#include <string>

#include "message_text.h"

// Error matters only with SystemError; Reason ignores it for the other refusals.
void TRegularFile::Refuse(TRefusal Refusal, int Error) {
  fRefusal = Refusal;
  fError = Error;
}

std::string TRegularFile::Reason() const {
  switch (fRefusal) {
    case TRefusal::None:
      return {};
    case TRefusal::Directory:
      return "it is a directory, not a file";
    case TRefusal::Fifo:
      return "it is a FIFO (a named pipe), not a regular file";
    case TRefusal::Device:
      return "it is a device, not a regular file";
    case TRefusal::Socket:
      return "it is a socket, not a regular file";
    case TRefusal::TooLarge:
      // ReadAll sets fSize to -1 when the file outgrows the limit, so there is no size to quote.
      // The shift drops what is below a whole MB: a limit of 5,242,880 bytes is shown as 5.
      if (fSize < 0)
        return Concat({"it grew to more than the ", std::to_string(fMaxBytes >> 20),
                       " MB allowed while it was read"});
      return Concat({"it is ", std::to_string(fSize), " bytes, more than the ",
                     std::to_string(fMaxBytes >> 20), " MB allowed"});
    case TRefusal::SystemError:
      break;
  }
  // The wording is left to each system's SystemErrorText, because on Windows fError can be a
  // negated system error.
  return SystemErrorText(fError);
}
