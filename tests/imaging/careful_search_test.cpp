// The careful search's promise on a few frames: it finds a face too small for the usual search,
// a face both of its looks find gets one stamp, a face against the frame's edges is found, a
// pattern the usual search takes for a face gets no stamp from it, and a face the usual search
// finds with strong support keeps its stamp. Its tuning is measured by pelmora_careful_bench.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <string>

#include "imaging/careful_search.h"
#include "imaging/face_search.h"
#include "pelmora/haar.h"

namespace {

QImage Photo(const std::string& Name) {
  const QImage photo(QString::fromStdString(std::string(PELMORA_DATA_DIR "/") + Name));
  EXPECT_FALSE(photo.isNull()) << Name;
  return photo;
}

// Photo drawn Height pixels high on a grey 1280 x 720 camera frame, its left edge at Left
// (centred when Left is negative).
QImage CameraFrame(const QImage& Photo, int Height, int Left = -1) {
  QImage frame(1280, 720, QImage::Format_BGR888);
  frame.fill(QColor(110, 115, 120));
  const int width = Photo.width() * Height / Photo.height();
  QPainter painter(&frame);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(Left < 0 ? (1280 - width) / 2 : Left, (720 - Height) / 2, width, Height),
                    Photo);
  return frame;
}

// Frame as a poor camera gives it: a JPEG of low quality, blocky.
QImage Blocky(const QImage& Frame) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(Frame.save(&buffer, "JPEG", 15));
  return QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_BGR888);
}

// Whether one of Faces has its centre inside Marked.
bool Covers(const std::vector<TRect>& Faces, const QRect& Marked) {
  for (const TRect& face : Faces)
    if (Marked.contains((face.Left + face.Right) / 2, (face.Top + face.Bottom) / 2)) return true;
  return false;
}

class CarefulSearch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fHaar = new THaar(PELMORA_CASCADE_FILE);
    fCareful = new TCarefulSearch(*fHaar, PELMORA_CONFIRM_CASCADE_FILE);
  }
  static void TearDownTestSuite() {
    delete fCareful;
    delete fHaar;
    fCareful = nullptr;
    fHaar = nullptr;
  }
  static THaar* fHaar;
  static TCarefulSearch* fCareful;
};

THaar* CarefulSearch::fHaar = nullptr;
TCarefulSearch* CarefulSearch::fCareful = nullptr;

// Grace Hopper 300 pixels high in a 1280 x 720 frame: her face, about 120 pixels wide, is too
// small for the usual search's copy and windows; the careful search finds it, and nothing else.
TEST_F(CarefulSearch, FindsAFaceTooSmallForTheUsualSearch) {
  const QImage frame = CameraFrame(Photo("grace_hopper_512x512.jpg"), 300);
  // Her face from the hairline to the chin, in frame pixels.
  const QRect face(QPoint(490 + 160 * 300 / 512, 210 + 120 * 300 / 512),
                   QPoint(490 + 370 * 300 / 512, 210 + 320 * 300 / 512));
  EXPECT_FALSE(Covers(FindFacesInFrame(frame, *fHaar), face));
  const std::vector<TRect> careful = fCareful->Find(frame, *fHaar);
  ASSERT_EQ(careful.size(), 1u);
  EXPECT_TRUE(Covers(careful, face));
}

// Grace Hopper 560 pixels high: both looks find her face, framed differently (the usual search
// takes in her cap); it gets one stamp, where the usual search put it.
TEST_F(CarefulSearch, AFaceBothLooksFindIsStampedOnce) {
  const QImage frame = CameraFrame(Photo("grace_hopper_512x512.jpg"), 560, 40);
  const std::vector<TRect> usual = FindFacesInFrame(frame, *fHaar);
  const std::vector<TRect> careful = fCareful->Find(frame, *fHaar);
  ASSERT_EQ(careful.size(), 1u);
  EXPECT_NE(std::find(usual.begin(), usual.end(), careful[0]), usual.end());
  const QRect face(QPoint(40 + 160 * 560 / 512, 80 + 120 * 560 / 512),
                   QPoint(40 + 370 * 560 / 512, 80 + 320 * 560 / 512));
  EXPECT_TRUE(Covers(careful, face));
}

// The usual search takes a pattern of the cat's fur for a face; the second cascade does not
// confirm it, so the careful search gives no stamp, in the photo and in a camera frame of it.
TEST_F(CarefulSearch, LeavesOutAStrayTheUsualSearchStamps) {
  const QImage cat = Photo("chelsea.png");
  for (const QImage& frame : {cat, CameraFrame(cat, 720, 40)}) {
    EXPECT_FALSE(FindFacesInFrame(frame, *fHaar).empty());
    EXPECT_TRUE(fCareful->Find(frame, *fHaar).empty());
  }
}

// Grace Hopper 600 pixels high from a poor camera: the usual search merges 3 hits or more into
// her face, as the peer's three neighbours ask, but the second cascade does not see it in the
// blocks. Her face keeps its stamp on its own support; without that rule it would lose it. (The
// windows flush with the edges and the large look find her again in this frame, so the rule is
// shown with the windows at whole steps and without the large look.)
TEST_F(CarefulSearch, KeepsAUsualFaceOfStrongSupportTheSecondCascadeMisses) {
  const QImage frame = Blocky(CameraFrame(Photo("grace_hopper_512x512.jpg"), 600));
  const QRect face(QPoint(340 + 160 * 600 / 512, 60 + 120 * 600 / 512),
                   QPoint(340 + 370 * 600 / 512, 60 + 320 * 600 / 512));
  EXPECT_TRUE(Covers(FindFacesInFrame(frame, *fHaar, 3), face));
  TCarefulSettings stepsOnly;
  stepsOnly.Placement = TWindowPlacement::Steps;
  stepsOnly.LargeMinScale = 0;
  TCarefulSettings everyFaceConfirmed = stepsOnly;
  everyFaceConfirmed.OwnSupport = 0;
  TCarefulSearch confirmingAll(*fHaar, PELMORA_CONFIRM_CASCADE_FILE, everyFaceConfirmed);
  EXPECT_FALSE(Covers(confirmingAll.Find(frame, *fHaar), face));
  TCarefulSearch withTheRule(*fHaar, PELMORA_CONFIRM_CASCADE_FILE, stepsOnly);
  EXPECT_TRUE(Covers(withTheRule.Find(frame, *fHaar), face));
  const std::vector<TRect> careful = fCareful->Find(frame, *fHaar);
  ASSERT_EQ(careful.size(), 1u);
  EXPECT_TRUE(Covers(careful, face));
}

// Grace Hopper 420 pixels high with her face against the frame's right and bottom edges, as a
// face at the corner of the camera's view: the steps of the windows from the top left corner
// end short of her face at both edges; the windows flush with the edges find it.
TEST_F(CarefulSearch, FindsAFaceAgainstTheRightAndBottomEdges) {
  const int height = 420, right = 370 * height / 512, bottom = 320 * height / 512;
  const QPoint topLeft(1280 - right, 720 - bottom);
  QImage frame(1280, 720, QImage::Format_BGR888);
  frame.fill(QColor(110, 115, 120));
  QPainter painter(&frame);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(topLeft, QSize(height, height)), Photo("grace_hopper_512x512.jpg"));
  painter.end();
  const QRect face(topLeft + QPoint(160 * height / 512, 120 * height / 512), QPoint(1279, 719));

  TCarefulSettings stepsOnly;
  stepsOnly.Placement = TWindowPlacement::Steps;
  TCarefulSearch steps(*fHaar, PELMORA_CONFIRM_CASCADE_FILE, stepsOnly);
  EXPECT_FALSE(Covers(steps.Find(frame, *fHaar), face));
  const std::vector<TRect> careful = fCareful->Find(frame, *fHaar);
  ASSERT_EQ(careful.size(), 1u);
  EXPECT_TRUE(Covers(careful, face));
}

// A frame without pixels, and one too narrow to search, have no faces, as in the usual search.
TEST_F(CarefulSearch, FramesNotSearchedHaveNoFaces) {
  EXPECT_TRUE(fCareful->Find(QImage(), *fHaar).empty());
  QImage narrow(1, 30, QImage::Format_BGR888);
  narrow.fill(Qt::gray);
  EXPECT_TRUE(fCareful->Find(narrow, *fHaar).empty());
}

TEST(SameFace, HalfOfTheLargerOneInCommon) {
  const TRect face{100, 100, 200, 200};
  struct TCase {
    TRect Seen;
    bool Same;
  };
  const TCase cases[] = {
      {face, true},
      {{120, 110, 220, 210}, true},   // shifted a little: 80 x 90 in common
      {{150, 100, 250, 200}, true},   // half its width off: exactly half in common
      {{151, 100, 251, 200}, false},  // a pixel further
      {{110, 110, 180, 180}, false},  // inside, but less than half of it
      {{60, 60, 240, 240}, false},    // around it, nearly twice as wide
      {{300, 300, 400, 400}, false},
      {{100, 100, 100, 100}, false},  // empty
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(SameFace(c.Seen, face), c.Same) << c.Seen.Left << "," << c.Seen.Top;
    EXPECT_EQ(SameFace(face, c.Seen), c.Same) << c.Seen.Left << "," << c.Seen.Top;
  }
}

}  // namespace
