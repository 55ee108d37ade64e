// One burst of the shutter (連写): its photos taken its delay apart, each saved as a photo, then
// the strip of them saved beside them. A burst keeps the pictures taken (with their faces) and the
// names their saves gave them, until its strip can be made or it is over without one.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

#include "booth/booth_options.h"
#include "capture/capture_fault.h"
#include "imaging/photo_strip.h"

class TPhotoBurst {
 public:
  enum class TEnd {
    Running,        // shots still to come
    Complete,       // all its shots taken
    Cancelled,      // the user stopped it between shots
    CameraStopped,  // the camera had no picture for the next shot
  };

  // A burst of Shots photos.
  explicit TPhotoBurst(int Shots = BurstCountDefault) : fShots(Shots) {}
  int Shots() const { return fShots; }

  // A shot was taken; its save answers later (Saved), in the order of the shots.
  void Taken(TStripPhoto Photo);
  int TakenCount() const { return static_cast<int>(fPhotos.size()); }
  const std::vector<TStripPhoto>& Photos() const { return fPhotos; }

  // No more shots come: End says why, and Why the camera's trouble when the camera stopped it
  // (no fault: there was no live picture).
  void Finish(TEnd End, TCaptureFault Why = {});
  TEnd End() const { return fEnd; }
  const TCaptureFault& Why() const { return fWhy; }

  // The save of shot Index answered: whether it Saved the photo, and the file's Name when it did.
  void Saved(int Index, bool Saved, const QString& Name);
  // Every shot taken has its answer.
  bool AllAnswered() const { return fAnswered == TakenCount(); }
  bool AnySaveFailed() const { return fSaveFailed; }
  // All its photos taken and saved: the strip can be made, named after the first.
  bool StripReady() const;
  const QString& FirstPhoto() const { return fFirstPhoto; }

 private:
  int fShots;
  std::vector<TStripPhoto> fPhotos;
  TEnd fEnd = TEnd::Running;
  TCaptureFault fWhy;
  int fAnswered = 0;
  bool fSaveFailed = false;
  QString fFirstPhoto;
};
