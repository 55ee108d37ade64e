/*
 * Wraps one fault as the reason for another, and turns a fault into an exception.
 */
#include "capture/capture_fault.h"

#include "capture/capture_messages.h"

TCaptureFault TCaptureFault::Because(TCaptureFaultKind Kind, const QString& Subject,
                                     const TCaptureFault& Reason) {
  TCaptureFault fault{Kind, Subject, CaptureMessage(Reason)};
  // The deepest kind is kept: a Reason with Cause NoVideoInFile passes on NoVideoInFile, not its
  // own Kind.
  fault.Cause = Reason.Cause != TCaptureFaultKind::None ? Reason.Cause : Reason.Kind;
  return fault;
}

// The base is initialised before fFault, so the sentence is made before Fault is moved from.
TCaptureError::TCaptureError(TCaptureFault Fault)
    : std::runtime_error(CaptureMessage(Fault).toStdString()), fFault(std::move(Fault)) {}
