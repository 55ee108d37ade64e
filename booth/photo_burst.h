// One burst of the shutter (連写): four photos taken a second apart, each saved as a photo, then
// the strip of the four saved beside them. A burst keeps the pictures taken and the names their
// saves gave them, until its strip can be made or it is over without one.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

#include "capture/capture_fault.h"

inline constexpr int BurstShots = 4;
inline constexpr int BurstIntervalSeconds = 1;

class TPhotoBurst {
 public:
  enum class TEnd {
    Running,        // shots still to come
    Complete,       // all four taken
    Cancelled,      // the user stopped it between shots
    CameraStopped,  // the camera had no picture for the next shot
  };

  // A shot was taken; its save answers later (Saved), in the order of the shots.
  void Taken(QImage Picture);
  int TakenCount() const { return static_cast<int>(fPictures.size()); }
  const std::vector<QImage>& Pictures() const { return fPictures; }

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
  // All four photos taken and saved: the strip can be made, named after the first.
  bool StripReady() const;
  const QString& FirstPhoto() const { return fFirstPhoto; }

 private:
  std::vector<QImage> fPictures;
  TEnd fEnd = TEnd::Running;
  TCaptureFault fWhy;
  int fAnswered = 0;
  bool fSaveFailed = false;
  QString fFirstPhoto;
};
