// A video clip written as it is recorded: pictures pushed from the window's thread, and sound from
// a microphone when one is given, encoded to WebM (VP8 and Opus) into one file:
//   appsrc ! videoconvert ! vp8enc ! queue ! webmmux ! filesink
//   microphone ! queue ! audioconvert ! audioresample ! opusenc ! queue ! webmmux
// Pushing never waits: a picture that finds the encoder still busy with the ones before is
// dropped. Bus messages reach the owner on the window's thread.
#pragma once

#include <gst/gst.h>

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

#include "capture/bus_watch.h"
#include "capture/gst_support.h"

struct TClipSettings {
  QString Path;              // the file written
  QSize PictureSize;         // every picture pushed is of this size
  int FramesPerSecond = 30;  // the camera's rate: the encoder's pace and key frames follow it
  GstElement* Sound =
      nullptr;  // the microphone's source (its floating reference is taken), or none
};

class TClipWriter : public QObject {
  Q_OBJECT

 public:
  // Builds the pipeline and starts it; throws TCaptureError when an element is missing or the
  // pipeline does not start (the file cannot be made, the microphone cannot be opened).
  explicit TClipWriter(TClipSettings Settings, QObject* Parent = nullptr);
  // Stops at once: a clip not finished is left as far as it was written.
  ~TClipWriter() override;
  TClipWriter(const TClipWriter&) = delete;
  TClipWriter& operator=(const TClipWriter&) = delete;

  // Hands Picture (any format; converted to 24-bit BGR when it is not) to the encoder, stamped
  // with the time of now. Returns false when it was dropped: of another size, after the end, or
  // while the encoder is behind.
  bool Push(const QImage& Picture);
  // Ends the clip: the streams end, and the muxer writes what makes the file complete. Waits up
  // to Milliseconds for that; true when the file was completed, false when the time ran out or
  // the pipeline failed before (the file then holds what was written).
  bool Finish(int Milliseconds);

  bool HasSound() const { return fHasSound; }
  // The pictures taken into the clip, and those dropped.
  qint64 PicturesTaken() const { return fTaken; }
  qint64 PicturesDropped() const { return fDropped; }
  // Why the pipeline failed, or empty.
  const QString& Failure() const { return fFailure; }

 signals:
  // The pipeline failed (a write that did not go through, the microphone gone); nothing more is
  // written. Reason is in words for the user.
  void Failed(const QString& Reason);

 private:
  void Handle(GstMessage* Message);

  TGstRef<GstElement> fPipeline;
  GstElement* fPictures = nullptr;  // the appsrc, owned by the pipeline
  QSize fSize;
  bool fHasSound = false;
  bool fEnded = false;
  bool fDrained = false;
  qint64 fTaken = 0;
  qint64 fDropped = 0;
  QString fFailure;
  std::unique_ptr<TBusWatch> fWatch;
};
