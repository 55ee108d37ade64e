// The picture the preview shows and whether it is live. While the camera is in trouble (it
// stopped, failed or sends nothing good) the last live picture is held, dimmed once, under the
// trouble; the shutter saves only a live picture.
#pragma once

#include <QImage>

#include "capture/capture_fault.h"

class TShownPicture {
 public:
  // A new live picture: any trouble is over.
  void ShowLive(QImage Picture);
  // Holds the last live picture, dimmed, under Trouble (a fault). A second trouble only changes
  // the trouble: the picture is dimmed from the live one once, never again.
  void Hold(const TCaptureFault& Trouble);
  // The trouble is over: the last live picture shows until the next one comes.
  void Release() { fTrouble = {}; }
  // Forgets every picture (another camera is chosen).
  void Clear();

  bool Held() const { return fTrouble.IsFault(); }
  // Why the picture is held; no fault while live.
  const TCaptureFault& Trouble() const { return fTrouble; }
  // What the preview shows: the live picture, or the held one while in trouble.
  const QImage& Picture() const { return Held() ? fHeld : fLive; }
  // What the shutter saves: the live picture, none while held.
  QImage Saveable() const { return Held() ? QImage() : fLive; }

 private:
  QImage fLive;
  QImage fHeld;
  TCaptureFault fTrouble;
};
