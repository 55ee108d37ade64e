// What went wrong in the capture layer, as a value: a kind that callers and tests tell apart, and
// the words that go with it. capture_messages turns it into the sentence the user reads.
#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

enum class TCaptureFaultKind {
  None,  // no fault: a Troubled that clears
  GraphNotBuilt,
  // Cameras of the machine (Subject: the camera's name).
  CameraGone,
  CameraUnplugged,
  CameraCannotOpen,
  CameraCannotStart,
  CameraStreamEnded,
  CameraStreamStopped,
  // Any camera while it plays, a device or a file (Subject: its name; Seconds: how long).
  CameraSilent,
  CameraStalled,
  CameraFramesDamaged,
  // Camera files (Subject: the file's path as the user knows it).
  FileMissing,
  FileNotRegular,
  FileNotReadable,
  FileEmpty,
  FileCannotRead,
  FileCannotPlay,
  FileShrankWhilePlaying,
  // Reasons of a pipeline, on their own or as the Cause of one of the above.
  MissingPlugin,  // Subject: what it would decode; Detail: the package that brings it
  NoVideoInFile,
  CannotStartPlaying,
  CannotRead,
  NoFirstPicture,  // Seconds: how long it was waited for
  PictureSizeUnknown,
  PictureTooLarge,  // Detail: the picture code's words
  FrameOutOfMemory,
  ElementsNotLinked,     // Subject: the upstream element's name; Detail: the downstream one's
  SystemError,           // Detail: the system's words (GStreamer's, in Japanese where it has them)
  GstreamerCannotStart,  // Detail: GStreamer's words
  GstreamerElementMissing,  // Subject: the element; Detail: the package that brings it
};

struct TCaptureFault {
  TCaptureFault() = default;
  TCaptureFault(TCaptureFaultKind What, QString About = {}, QString Words = {})
      : Kind(What), Subject(std::move(About)), Detail(std::move(Words)) {}

  TCaptureFaultKind Kind = TCaptureFaultKind::None;
  QString Subject;
  // For a fault with a Cause, the cause in words.
  QString Detail;
  // The kind of the reason underneath (a file that cannot be read because it holds no picture),
  // or None.
  TCaptureFaultKind Cause = TCaptureFaultKind::None;
  int Seconds = 0;

  bool IsFault() const { return Kind != TCaptureFaultKind::None; }
  // Kind about Subject, because of Reason: Reason's kind (or its own cause) and words go along.
  static TCaptureFault Because(TCaptureFaultKind Kind, const QString& Subject,
                               const TCaptureFault& Reason);
  friend bool operator==(const TCaptureFault&, const TCaptureFault&) = default;
};

// A capture fault thrown: what() is the user's sentence, Fault() the value.
class TCaptureError : public std::runtime_error {
 public:
  explicit TCaptureError(TCaptureFault Fault);
  const TCaptureFault& Fault() const { return fFault; }

 private:
  TCaptureFault fFault;
};
