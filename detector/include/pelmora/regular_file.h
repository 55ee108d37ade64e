// Opening a file a user named, which may be anything: only a regular file (links followed) is
// opened, and opening never waits, so that a FIFO with no writer cannot block the program and a
// device such as /dev/zero cannot flood it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

class TRegularFile {
 public:
  // What the named file turned out to be when it was not opened (SystemError: the system's
  // reason, such as a missing file or no permission, is Error).
  enum class TRefusal { None, Directory, Fifo, Device, Socket, TooLarge, SystemError };

  // Opens Path for reading. A file larger than MaxBytes (none when negative) is refused too. The
  // checks are made on the opened file itself, so nothing can swap the file in between.
  explicit TRegularFile(const std::string& Path, int64_t MaxBytes = -1);
  ~TRegularFile();
  TRegularFile(const TRegularFile&) = delete;
  TRegularFile& operator=(const TRegularFile&) = delete;

  bool IsOpen() const { return fDescriptor >= 0; }
  // The open file's descriptor, -1 when refused; it stays this object's.
  int Descriptor() const { return fDescriptor; }
  // Gives the open descriptor up (-1 when refused): the caller closes it from then on, and this
  // object is no longer open.
  int Release() { return std::exchange(fDescriptor, -1); }

  // Why the file was refused, in English, such as "it is a directory, not a file" or the system's
  // reason ("No such file or directory"); empty when it is open.
  std::string Reason() const;
  // The same as a value, for callers that say it in words of their own.
  TRefusal Refusal() const { return fRefusal; }
  // The system's error number of a SystemError: errno's, or on Windows a negated system error
  // code where the C library has no number for it.
  int Error() const { return fError; }

  // Reads the rest of the file, never more than MaxBytes (none when negative): a file that grew
  // past it since it was opened counts as too large. Returns an empty text and says why in Reason
  // when it fails.
  bool ReadAll(std::string& Text);

 private:
  void Refuse(TRefusal Refusal, int Error = 0);
  // The system's words for Error (an errno value; on Windows also a negated system error code).
  static std::string SystemErrorText(int Error);

  int fDescriptor = -1;
  int64_t fSize = 0;
  int64_t fMaxBytes = -1;
  TRefusal fRefusal = TRefusal::None;
  int fError = 0;
};
