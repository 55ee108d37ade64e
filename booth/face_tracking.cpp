/*
 * Matches the faces found in each picture to tracks kept from earlier ones, so that stamps glide
 * instead of jumping. Update drops expired tracks, pairs the rest with the new faces and starts
 * tracks for those left over. Positions and AwaitingSighting only read the tracks. Times are
 * seconds from the caller, and must not be negative because MissedSince uses -1 for "not missed".
 */
#include "booth/face_tracking.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Overlap as intersection over union: 1 for the same rectangle, 0 for apart.
double Overlap(const TRect& A, const TRect& B) {
  const int64_t width = std::min(A.Right, B.Right) - std::max(A.Left, B.Left);
  const int64_t height = std::min(A.Bottom, B.Bottom) - std::max(A.Top, B.Top);
  if (width <= 0 || height <= 0) return 0;
  const auto area = [](const TRect& R) {
    return static_cast<double>(R.Right - R.Left) * static_cast<double>(R.Bottom - R.Top);
  };
  const double common = static_cast<double>(width) * static_cast<double>(height);
  // Two 10 x 10 squares shifted by 5 share 50, giving 50 / (100 + 100 - 50) = 0.33.
  return common / (area(A) + area(B) - common);
}

bool CentreInside(const TRect& Inner, const TRect& Outer) {
  // Widened first, so that adding two large coordinates cannot overflow.
  const int64_t x = (int64_t{Inner.Left} + Inner.Right) / 2;
  const int64_t y = (int64_t{Inner.Top} + Inner.Bottom) / 2;
  return Outer.Left <= x && x < Outer.Right && Outer.Top <= y && y < Outer.Bottom;
}

// Below this overlap a found face is another face, unless its centre lies in the stamp's face.
constexpr double SameFaceOverlap = 0.2;

int32_t Between(int32_t From, int32_t To, double Part) {
  return static_cast<int32_t>(std::lround(From + (To - From) * Part));
}

}  // namespace

TRect TFaceTracker::PositionOf(const TTrack& Track, double Now) {
  // A quarter of the way through, eased is 0.0625 * 2.5 = 0.156, so an edge going from 100 to 200
  // stands at 116.
  const double part = std::clamp((Now - Track.Since) / GlideSeconds, 0.0, 1.0);
  if (part >= 1.0) return Track.To;
  // Eased at both ends: starts and arrives gently.
  const double eased = part * part * (3 - 2 * part);
  return {Between(Track.From.Left, Track.To.Left, eased),
          Between(Track.From.Top, Track.To.Top, eased),
          Between(Track.From.Right, Track.To.Right, eased),
          Between(Track.From.Bottom, Track.To.Bottom, eased)};
}

bool TFaceTracker::Expired(const TTrack& Track, double Now) const {
  return Track.MissedSince >= 0 && Now - Track.MissedSince > GraceSeconds;
}

void TFaceTracker::Update(const std::vector<TRect>& Found, double Now) {
  std::erase_if(fTracks, [&](const TTrack& Track) { return Expired(Track, Now); });

  // Best overlaps first, each face and each stamp taken once.
  struct TPair {
    double Overlap;
    size_t Track;
    size_t Face;
  };
  std::vector<TPair> pairs;
  for (size_t t = 0; t < fTracks.size(); ++t) {
    const TRect now = PositionOf(fTracks[t], Now);
    for (size_t f = 0; f < Found.size(); ++f) {
      const double overlap = Overlap(now, Found[f]);
      // A 40 x 40 face centred in a 100 x 100 one overlaps by just 0.16; the centre test still
      // pairs them.
      if (overlap >= SameFaceOverlap || CentreInside(Found[f], now))
        pairs.push_back({overlap, t, f});
    }
  }
  // Stable, so equal overlaps keep track order and the result does not vary.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const TPair& A, const TPair& B) { return A.Overlap > B.Overlap; });
  std::vector<bool> trackTaken(fTracks.size(), false);
  std::vector<bool> faceTaken(Found.size(), false);
  for (const TPair& pair : pairs) {
    if (trackTaken[pair.Track] || faceTaken[pair.Face]) continue;
    trackTaken[pair.Track] = faceTaken[pair.Face] = true;
    TTrack& track = fTracks[pair.Track];
    // Must come before To and Since change: a stamp caught in mid-glide goes on from where it
    // stands now.
    track.From = PositionOf(track, Now);
    track.To = Found[pair.Face];
    track.Since = Now;
    track.MissedSince = -1;
    if (track.Sightings < fSightingsNeeded) {
      ++track.Sightings;
      // A stamp that appears now starts where the face is, not where it was first seen.
      if (track.Sightings >= fSightingsNeeded) track.From = track.To;
    }
  }
  // Only the first miss sets the time, so the grace period is not prolonged by further misses. The
  // loop covers the old tracks, as the new ones are added after it.
  for (size_t t = 0; t < trackTaken.size(); ++t)
    if (!trackTaken[t] && fTracks[t].MissedSince < 0) fTracks[t].MissedSince = Now;
  // From and To are the same, so a new track has nothing to glide.
  for (size_t f = 0; f < Found.size(); ++f)
    if (!faceTaken[f]) fTracks.push_back({Found[f], Found[f], Now, -1, 1});
}

// Faces missed in the last Update do not count here.
bool TFaceTracker::AwaitingSighting() const {
  return std::any_of(fTracks.begin(), fTracks.end(), [&](const TTrack& Track) {
    return Track.MissedSince < 0 && Track.Sightings < fSightingsNeeded;
  });
}

// Expired is asked again because tracks are erased only in Update, and time may have passed since.
std::vector<TRect> TFaceTracker::Positions(double Now) const {
  std::vector<TRect> positions;
  for (const TTrack& track : fTracks)
    if (!Expired(track, Now) && track.Sightings >= fSightingsNeeded)
      positions.push_back(PositionOf(track, Now));
  return positions;
}
