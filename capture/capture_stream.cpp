#include "capture/capture_stream.h"

#include <utility>

namespace {

// A limit in whole seconds as a report names it, never 0.
int SecondsOf(std::chrono::milliseconds Limit) {
  return std::max<int>(1, static_cast<int>((Limit.count() + 999) / 1000));
}

}  // namespace

TCaptureStream::TCaptureStream(TStreamLimits Limits, QObject* Parent)
    : QObject(Parent), fLimits(Limits) {
  fHealthWatch.setInterval(fLimits.HealthCheck);
  connect(&fHealthWatch, &QTimer::timeout, this, &TCaptureStream::CheckHealth);
  fFailureGrace.setSingleShot(true);
  fFailureGrace.setInterval(fLimits.UnplugGrace);
  connect(&fFailureGrace, &QTimer::timeout, this, &TCaptureStream::ReportPendingFailure);
}

TCaptureStream::~TCaptureStream() { Release(); }

void TCaptureStream::Play(TStreamSource Source) {
  Release();
  fSource = std::move(Source);
  TPipelineEvents events;
  events.Failed = [this](const TCaptureFault& Reason) { StreamError(Reason); };
  events.Ended = [this] { StreamEnded(); };
  events.Arrived = fSource.Arrived;
  GstCaps* format = fSource.Format ? gst_caps_ref(fSource.Format.get()) : nullptr;
  // The pipeline takes a reference of its own to the element.
  const TGstRef<GstElement> element = std::move(fSource.Element);
  fPipeline = std::make_unique<TFramePipeline>(element.get(), format, fSource.Decode, fSource.Live,
                                               std::move(events));
  fPipeline->Play();
  fPlaying = true;
  fStill = false;
  fLoops = false;
  fTrouble = {};
  fSeenArrived = fSeenWhole = 0;
  fSinceFrame.start();
  fSinceGood.start();
  fHealthWatch.start();
}

void TCaptureStream::Stop() {
  fHealthWatch.stop();
  fTrouble = {};
  fPlaying = false;
  if (fPipeline) fPipeline->Stop();
}

void TCaptureStream::Release() {
  Stop();
  fFailureGrace.stop();
  fPendingFailure.reset();
  fPipeline.reset();
}

std::optional<QImage> TCaptureStream::NewestFrame() {
  if (!fPlaying || !fPipeline) return std::nullopt;
  return fPipeline->NewestFrame();
}

void TCaptureStream::Fail(const TCaptureFault& Fault) {
  // Errors before Play returns are thrown by Play itself; only later ones are reported, once.
  if (!fPlaying) return;
  Stop();
  emit Failed(Fault);
}

void TCaptureStream::Unplugged(const TCaptureFault& Fault) {
  if (fPendingFailure) {
    // The stream's error was the removal.
    fFailureGrace.stop();
    fPendingFailure.reset();
    emit Failed(Fault);
  } else {
    Fail(Fault);
  }
}

void TCaptureStream::StreamError(const TCaptureFault& Reason) {
  if (!fPlaying) return;
  const TCaptureFault fault = fSource.Broken ? fSource.Broken(Reason) : Reason;
  if (!fSource.MayBeUnplugged) {
    Fail(fault);
    return;
  }
  Stop();
  fPendingFailure = fault;
  fFailureGrace.start();
}

void TCaptureStream::ReportPendingFailure() {
  if (fPendingFailure) emit Failed(*std::exchange(fPendingFailure, std::nullopt));
}

void TCaptureStream::StreamEnded() {
  if (!fPlaying) return;
  const TCaptureFault end = fSource.AtEnd ? fSource.AtEnd() : TCaptureFault{};
  if (end.IsFault()) {
    Fail(end);
    return;
  }
  // A still picture (one frame in its first pass) stays on show; a video starts over, at every
  // end from then on. Whether it is a video is decided once: an end that comes again before a
  // frame of the new pass (an end that was on its way while the stream started over) must not
  // turn a video into a still picture and leave it frozen.
  if (!fLoops) {
    if (fPipeline->FramesArrived() <= 1) {
      fStill = true;
      SetTrouble({});
      return;
    }
    fLoops = true;
  }
  fPipeline->Rewind();
}

void TCaptureStream::CheckHealth() {
  if (!fPlaying || !fPipeline || fStill) return;
  const unsigned arrived = fPipeline->FramesArrived();
  if (arrived != fSeenArrived) {
    fSeenArrived = arrived;
    fSinceFrame.start();
  }
  // A frame is good once it passed the check on arrival and, when the window asked for it,
  // decoded.
  const unsigned whole = fPipeline->WholeFramesArrived();
  if (whole != fSeenWhole && !fPipeline->LastFrameFailed()) {
    fSeenWhole = whole;
    fSinceGood.start();
  }
  TCaptureFault trouble;
  if (fSinceFrame.hasExpired(fLimits.Stall.count())) {
    trouble = {arrived == 0 ? TCaptureFaultKind::CameraSilent : TCaptureFaultKind::CameraStalled,
               fSource.Name};
    trouble.Seconds = SecondsOf(fLimits.Stall);
  } else if (fSinceGood.hasExpired(fLimits.Damage.count())) {
    // Damage while frames still come; frames that stop altogether are a stall, once it is one.
    trouble = fSinceFrame.hasExpired(fLimits.HealthCheck.count() * 4)
                  ? fTrouble
                  : TCaptureFault{TCaptureFaultKind::CameraFramesDamaged, fSource.Name};
  }
  SetTrouble(trouble);
}

void TCaptureStream::SetTrouble(const TCaptureFault& Trouble) {
  if (Trouble == fTrouble) return;
  fTrouble = Trouble;
  emit Troubled(Trouble);
}
