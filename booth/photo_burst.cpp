/*
 * Keeps the tally of one burst: its shots, how it ended and the answers of their saves.
 */
#include "booth/photo_burst.h"

void TPhotoBurst::Taken(TStripPhoto Photo) { fPhotos.push_back(std::move(Photo)); }

void TPhotoBurst::Finish(TEnd End, TCaptureFault Why) {
  // The first end stands, so a cancel after completion changes nothing.
  if (fEnd != TEnd::Running) return;
  fEnd = End;
  fWhy = std::move(Why);
}

void TPhotoBurst::Saved(int Index, bool Saved, const QString& Name) {
  ++fAnswered;
  if (!Saved) fSaveFailed = true;
  if (Index == 0) fFirstPhoto = Name;
}

bool TPhotoBurst::StripReady() const {
  return fEnd == TEnd::Complete && TakenCount() == fShots && AllAnswered() && !fSaveFailed;
}
