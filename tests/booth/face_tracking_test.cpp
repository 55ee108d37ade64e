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

// The careful search asks for two sightings: a stray that one search takes for a face never gets
// a stamp, before or after the next search misses it; a face found by the next search too gets
// its stamp then, where that search found it, and keeps it through a miss as any face does.
TEST(FaceTracking, AFaceNeedsTwoSearchesWhenAsked) {
  TFaceTracker tracker;
  tracker.SetSightingsNeeded(2);
  EXPECT_FALSE(tracker.AwaitingSighting());
  tracker.Update({Alice, Bob}, 0.0);
  EXPECT_TRUE(tracker.AwaitingSighting());
  EXPECT_EQ(tracker.Positions(0.0), Faces{});
  EXPECT_EQ(tracker.Positions(0.09), Faces{});
  const TRect aliceNow = Moved(Alice, 6, 0);
  tracker.Update({aliceNow}, 0.1);
  EXPECT_FALSE(tracker.AwaitingSighting());
  EXPECT_EQ(tracker.Positions(0.1), Faces{aliceNow});
  for (double now : {0.1 + Grace / 2, 0.1 + Grace + 0.01, 5.0})
    EXPECT_EQ(tracker.Positions(now), Faces{aliceNow}) << now;
  // Bob, seen once, is gone for good: found again after the grace he is a new face, once more.
  tracker.Update({aliceNow}, 0.2);
  tracker.Update({aliceNow, Bob}, 2.0);
  EXPECT_EQ(tracker.Positions(2.0), Faces{aliceNow});
  tracker.Update({Alice, Bob}, 2.1);
  EXPECT_EQ(tracker.Positions(2.1 + Glide), (Faces{Alice, Bob}));
  // Back to one sighting: new faces show at once again.
  tracker.SetSightingsNeeded(1);
  const TRect carol{700, 100, 800, 200};
  tracker.Update({Alice, Bob, carol}, 2.2);
  EXPECT_EQ(tracker.Positions(2.2 + Glide), (Faces{Alice, Bob, carol}));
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
