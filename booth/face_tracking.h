// Stamps that follow faces between searches: the live preview shows many frames for each search,
// so each stamp keeps to its face, glides to where the next search finds it instead of jumping,
// and stays a moment when one search misses its face, so that stamps do not flicker.
#pragma once

#include <vector>

#include "pelmora/haar.h"

class TFaceTracker {
 public:
  // A face missed by the searches stays this long after the first search that missed it.
  static constexpr double GraceSeconds = 0.5;
  // A found face that moved is reached this long after the search that found it there.
  static constexpr double GlideSeconds = 0.15;

  // Takes the faces of a search that finished at Now (seconds on any steady clock). A face that
  // overlaps a followed one is the same face seen again; the others are new.
  void Update(const std::vector<TRect>& Found, double Now);
  // Where the stamps go at Now, in the order the faces were first seen.
  std::vector<TRect> Positions(double Now) const;
  // How many searches must find a face before its stamp appears (1: the first); a pattern that
  // one search takes for a face then never gets a stamp. Applies to faces from now on seen.
  void SetSightingsNeeded(int Searches) { fSightingsNeeded = Searches; }
  // Whether the last search found a face that still waits for a sighting before its stamp.
  bool AwaitingSighting() const;
  void Clear() { fTracks.clear(); }

 private:
  struct TTrack {
    TRect From;
    TRect To;
    double Since = 0;         // when it set off from From to To
    double MissedSince = -1;  // when a search first missed it since it was last found; -1: found
    int Sightings = 1;        // the searches that found it, up to the number needed
  };
  static TRect PositionOf(const TTrack& Track, double Now);
  bool Expired(const TTrack& Track, double Now) const;

  std::vector<TTrack> fTracks;
  int fSightingsNeeded = 1;
};
