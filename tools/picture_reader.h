// The pictures pelmora-detect reads, without Qt, the same on every system: PNG (libpng), JPEG
// (libjpeg-turbo, grey or colour), and PPM and PGM (binary or plain).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "pelmora/regular_file.h"

// Where the rows go: Row(Context, Y, Bgr) once for each row the file holds, top row first, each
// Width pixels of 3 bytes, blue, green, red. It must not throw (it runs between a C library's
// calls, which may jump back past it).
struct TPictureRows {
  void* Context = nullptr;
  void (*Row)(void* Context, int32_t Y, const uint8_t* Bgr) noexcept = nullptr;
};

// A picture file a user named. Opened only when it is a regular file (a directory, a FIFO or a
// device is refused at once, and a FIFO never blocks); its size is read from its header and a
// picture over the limit (pelmora/work_copy.h) is refused before anything is decoded. Failures
// throw std::runtime_error with the reason in English.
class TPictureReader {
 public:
  explicit TPictureReader(const std::string& Path);
  ~TPictureReader();
  TPictureReader(const TPictureReader&) = delete;
  TPictureReader& operator=(const TPictureReader&) = delete;

  int32_t Width() const { return fWidth; }
  int32_t Height() const { return fHeight; }

  // Decodes the picture into Rows. A picture damaged after its header (cut short, corrupt data)
  // gives the rows that could be decoded and says what was wrong in the text returned, which is
  // empty for a whole picture; one of which nothing could be decoded throws.
  std::string Decode(const TPictureRows& Rows);

 private:
  enum class TFormat { Jpeg, Png, Netpbm };
  // A stream over the file from its start.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> Stream() const;
  std::string DecodeNetpbm(std::FILE* File, const TPictureRows& Rows) const;

  std::unique_ptr<TRegularFile> fFile;
  TFormat fFormat = TFormat::Jpeg;
  int32_t fWidth = 0;
  int32_t fHeight = 0;
};
