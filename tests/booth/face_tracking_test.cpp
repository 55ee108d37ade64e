#include "booth/face_tracking.h"

#include <gtest/gtest.h>

namespace {

using Faces = std::vector<TRect>;
constexpr double Grace = TFaceTracker::GraceSeconds;
constexpr double Glide = TFaceTracker::GlideSeconds;

TRect Moved(const TRect& Face, int32_t Dx, int32_t Dy) {
  return {Face.Left + Dx, Face.Top + Dy, Face.Right + Dx, Face.Bottom + Dy};
}

const TRect Alice{100, 100, 200, 200};
const TRect Bob{400, 120, 480, 200};

TEST(FaceTracking, ANewFaceIsStampedAtOnceWhereItWasFound) {
  TFaceTracker tracker;
  EXPECT_EQ(tracker.Positions(0), Faces{});
  tracker.Update({Alice, Bob}, 1.0);
  EXPECT_EQ(tracker.Positions(1.0), (Faces{Alice, Bob}));
  EXPECT_EQ(tracker.Positions(5.0), (Faces{Alice, Bob}));
}

// A face that one search misses keeps its stamp for the grace, counted from that search; found
// again within it, it stays for good.
TEST(FaceTracking, AMissedFaceStaysForTheGrace) {
  TFaceTracker tracker;
  tracker.Update({Alice, Bob}, 0.0);
  tracker.Update({Bob}, 1.0);
  EXPECT_EQ(tracker.Positions(1.0 + Grace - 0.01), (Faces{Alice, Bob}));
  EXPECT_EQ(tracker.Positions(1.0 + Grace + 0.01), Faces{Bob});
  // A second miss within the grace does not restart it.
  tracker.Update({Bob}, 1.2);
  EXPECT_EQ(tracker.Positions(1.0 + Grace + 0.01), Faces{Bob});

  tracker.Update({Bob}, 3.0);
  tracker.Update({Alice, Bob}, 3.0 + Grace / 2);
  EXPECT_EQ(tracker.Positions(10.0), (Faces{Bob, Alice}));
}

// A face that moved is followed: its stamp sets off from where it was and glides to the new place,
// gently at both ends.
TEST(FaceTracking, AMovingFaceIsFollowedNotJumped) {
  TFaceTracker tracker;
  tracker.Update({Alice}, 0.0);
  const TRect there = Moved(Alice, 40, -20);
  tracker.Update({there}, 1.0);
  EXPECT_EQ(tracker.Positions(1.0), Faces{Alice});
  const TRect half = tracker.Positions(1.0 + Glide / 2).at(0);
  EXPECT_EQ(half, Moved(Alice, 20, -10));
  const TRect early = tracker.Positions(1.0 + Glide / 10).at(0);
  EXPECT_GT(early.Left, Alice.Left);
  EXPECT_LT(early.Left - Alice.Left, 4);  // 10 % of the time, under 10 % of the way
  EXPECT_EQ(tracker.Positions(1.0 + Glide), Faces{there});
}

// Faces are told apart by overlap, whatever order a search lists them in; a face far from every
// stamp is a new one, and the stamp it left is missed.
TEST(FaceTracking, FacesAreMatchedByOverlap) {
  TFaceTracker tracker;
  tracker.Update({Alice, Bob}, 0.0);
  tracker.Update({Moved(Bob, 5, 0), Moved(Alice, -5, 5)}, 1.0);
  EXPECT_EQ(tracker.Positions(2.0), (Faces{Moved(Alice, -5, 5), Moved(Bob, 5, 0)}));

  const TRect elsewhere = Moved(Alice, 0, 300);
  tracker.Update({elsewhere, Moved(Bob, 5, 0)}, 3.0);
  EXPECT_EQ(tracker.Positions(3.0), (Faces{Moved(Alice, -5, 5), Moved(Bob, 5, 0), elsewhere}));
  EXPECT_EQ(tracker.Positions(3.0 + Grace + 0.01), (Faces{Moved(Bob, 5, 0), elsewhere}));
}

// A face that moved fast, overlapping its stamp little, is still the same face when its centre
// lies on the stamp's face; a small face inside a big one is not taken twice.
TEST(FaceTracking, AFastFaceIsFollowedByItsCentre) {
  TFaceTracker tracker;
  tracker.Update({Alice}, 0.0);
  const TRect fast = Moved(Alice, 45, 45);  // overlap about 0.2 of the union
  tracker.Update({fast, Moved(fast, 300, 0)}, 1.0);
  EXPECT_EQ(tracker.Positions(1.0 + Glide), (Faces{fast, Moved(fast, 300, 0)}));
}

}  // namespace
