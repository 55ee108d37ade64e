// Opening a file a user named, which may be anything: only a regular file (links followed) is
// opened, and opening never waits, so that a FIFO with no writer cannot block the program and a
// device such as /dev/zero cannot flood it.
#pragma once

#include <cstdint>
#include <string>

class TRegularFile {
 public:
  // Opens Path for reading. A file larger than MaxBytes (none when negative) is refused too. The
  // checks are made on the opened file itself, so nothing can swap the file in between.
  explicit TRegularFile(const std::string& Path, int64_t MaxBytes = -1);
  ~TRegularFile();
  TRegularFile(const TRegularFile&) = delete;
  TRegularFile& operator=(const TRegularFile&) = delete;

  bool IsOpen() const { return fDescriptor >= 0; }
  // The open file's descriptor, -1 when refused; it stays this object's.
  int Descriptor() const { return fDescriptor; }

  // Why the file was refused, in English, such as "it is a directory, not a file" or the system's
  // reason ("No such file or directory"); empty when it is open.
  std::string Reason() const;

  // Reads the rest of the file, never more than MaxBytes (none when negative): a file that grew
  // past it since it was opened counts as too large. Returns an empty text and says why in Reason
  // when it fails.
  bool ReadAll(std::string& Text);

 private:
  // What the named file turned out to be when it was not opened.
  // (SystemError: the system's reason, such as a missing file or no permission, is fError).
  enum class TRefusal { None, Directory, Fifo, Device, Socket, TooLarge, SystemError };

  void Refuse(TRefusal Refusal, int Error = 0);
  // The system's words for Error (an errno value; on Windows also a negated system error code).
  static std::string SystemErrorText(int Error);

  int fDescriptor = -1;
  int64_t fSize = 0;
  int64_t fMaxBytes = -1;
  TRefusal fRefusal = TRefusal::None;
  int fError = 0;
};
