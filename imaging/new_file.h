// A file written whole under a name of its own, then given its final name in one step that never
// replaces a file there: what saving a photo needs of the operating system. Each system's calls
// are in system/ (system/new_file.h: new_file_posix.cpp with O_EXCL, fsync, renameat2 without
// replacing or a second link; new_file_win32.cpp with CREATE_NEW, FlushFileBuffers, MoveFileExW
// without replacing); this class gives the reasons in the user's words.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class TNewFile {
 public:
  enum class TOutcome { Done, NameTaken, Failed };

  // Gives the existing file From the name To in one step, unless a file of that name exists
  // (NameTaken then); Reason says why it Failed.
  static TOutcome Rename(const QString& From, const QString& To, QString& Reason);
  // The largest size this process may give a file, or -1 for no limit of its own.
  static qint64 SizeLimit();

  // Creates the file Path, readable and writable as the user's umask allows (as other programs
  // make their files); NameTaken when a file of that name is there already.
  TNewFile();
  ~TNewFile();  // removes the file unless it has been given its final name
  TNewFile(const TNewFile&) = delete;
  TNewFile& operator=(const TNewFile&) = delete;

  TOutcome Create(const QString& Path);
  // Writes all of Bytes and makes them durable, so that a file that has its final name is never
  // empty after a crash.
  TOutcome Write(const QByteArray& Bytes);
  // Gives the file the name Target unless a file of that name exists (NameTaken then).
  TOutcome Name(const QString& Target);

  // Why the last step failed, in words for the user.
  const QString& Reason() const { return fReason; }

 private:
  struct TSystemFile;
  std::unique_ptr<TSystemFile> fFile;
  QString fReason;
};
