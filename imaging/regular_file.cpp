#include "imaging/regular_file.h"

#include "imaging/imaging_messages.h"
#include "imaging/message_catalogue.h"
#include "imaging/system_file_name.h"
#include "pelmora/regular_file.h"

namespace {

QString ReasonOf(const TRegularFile& File) {
  using enum TRegularFile::TRefusal;
  switch (File.Refusal()) {
    case Directory:
    case Fifo:
    case Device:
    case Socket:
      return ImagingText::NotARegularFile();
    case SystemError:
      // A Windows error that the C library has no number for keeps the system's own words.
      if (File.Error() > 0) return SystemReason(File.Error());
      break;
    case None:
    case TooLarge:  // no limit is asked for here
      break;
  }
  return QString::fromStdString(File.Reason());
}

}  // namespace

bool OpenRegularFile(const QString& Path, QFile& File, QString* Reason) {
  File.close();
  TRegularFile file(SystemFileName(Path));
  if (!file.IsOpen()) {
    if (Reason) *Reason = ReasonOf(file);
    return false;
  }
  // The descriptor stays the regular file's, which closes it, until the QFile has it.
  if (!File.open(file.Descriptor(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    if (Reason) *Reason = File.errorString();
    return false;
  }
  file.Release();
  return true;
}
