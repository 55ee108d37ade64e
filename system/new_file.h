// A file written whole under a name of its own, then given its final name in one step that never
// replaces a file there: what saving a photo needs of the operating system, without Qt, so that
// each system's version is built and tested on its own (new_file_posix.cpp, new_file_win32.cpp).
// imaging/new_file.h (TNewFile) gives it to the picture code with the reasons in the user's words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

enum class TNewFileOutcome { Done, NameTaken, Failed };

class TSystemNewFile {
 public:
  // Gives the existing file From the name To in one step, unless a file of that name exists
  // (NameTaken then); Error is the C library's number of the reason it Failed (errno).
  // Names are in the system's encoding of file names (UTF-8 on Windows).
  static TNewFileOutcome Rename(const std::string& From, const std::string& To, int& Error);
  // The largest size this process may give a file, or -1 for no limit of its own.
  static int64_t SizeLimit();

  TSystemNewFile();
  ~TSystemNewFile();  // removes the file unless it has been given its final name
  TSystemNewFile(const TSystemNewFile&) = delete;
  TSystemNewFile& operator=(const TSystemNewFile&) = delete;

  // Creates the file Path, readable and writable as other programs make their files; NameTaken
  // when a file of that name is there already.
  TNewFileOutcome Create(const std::string& Path);
  // Writes all of Size bytes and makes them durable, so that a file that has its final name is
  // never empty after a crash.
  TNewFileOutcome Write(const void* Bytes, size_t Size);
  // Gives the file the name Target unless a file of that name exists (NameTaken then).
  TNewFileOutcome Name(const std::string& Target);

  // The C library's number (errno) of the reason the last step failed.
  int Error() const { return fError; }
  // The file's name while it has not been given its final one.
  const std::string& Path() const;

 private:
  struct TSystemFile;
  std::unique_ptr<TSystemFile> fFile;
  int fError = 0;
};
