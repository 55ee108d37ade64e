// TNewFile on the system's own version (system/new_file.h), with the reasons in the user's words.
#include "imaging/new_file.h"

#include "imaging/message_catalogue.h"
#include "imaging/system_file_name.h"
#include "system/new_file.h"

namespace {

// Any value other than Done or NameTaken ends as Failed, so every path returns an outcome.
TNewFile::TOutcome OutcomeOf(TNewFileOutcome Outcome) {
  switch (Outcome) {
    case TNewFileOutcome::Done:
      return TNewFile::TOutcome::Done;
    case TNewFileOutcome::NameTaken:
      return TNewFile::TOutcome::NameTaken;
    case TNewFileOutcome::Failed:
      break;
  }
  return TNewFile::TOutcome::Failed;
}

}  // namespace

// Keeps the system's type out of the header. It has to be complete before the constructor and
// destructor below, because the unique_ptr creates and deletes it there.
struct TNewFile::TSystemFile {
  TSystemNewFile File;
};

TNewFile::TNewFile() : fFile(std::make_unique<TSystemFile>()) {}

TNewFile::~TNewFile() = default;

TNewFile::TOutcome TNewFile::Create(const QString& Path) {
  const TOutcome made = OutcomeOf(fFile->File.Create(SystemFileName(Path)));
  // The error number is turned into words straight after the failed step. NameTaken leaves fReason
  // as it was, so a caller has to supply its own reason for a taken name.
  if (made == TOutcome::Failed) fReason = SystemReason(fFile->File.Error());
  return made;
}

TNewFile::TOutcome TNewFile::Write(const QByteArray& Bytes) {
  const TOutcome wrote =
      OutcomeOf(fFile->File.Write(Bytes.constData(), static_cast<size_t>(Bytes.size())));
  if (wrote == TOutcome::Failed) fReason = SystemReason(fFile->File.Error());
  return wrote;
}

TNewFile::TOutcome TNewFile::Name(const QString& Target) {
  const TOutcome named = OutcomeOf(fFile->File.Name(SystemFileName(Target)));
  if (named == TOutcome::Failed) fReason = SystemReason(fFile->File.Error());
  return named;
}

// Static, so there is no object whose fReason could hold the text. Reason is written only on
// Failed and keeps its old value otherwise.
TNewFile::TOutcome TNewFile::Rename(const QString& From, const QString& To, QString& Reason) {
  int error = 0;
  const TOutcome renamed =
      OutcomeOf(TSystemNewFile::Rename(SystemFileName(From), SystemFileName(To), error));
  if (renamed == TOutcome::Failed) Reason = SystemReason(error);
  return renamed;
}

qint64 TNewFile::SizeLimit() { return TSystemNewFile::SizeLimit(); }
