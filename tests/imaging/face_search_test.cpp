// The face search on the sample photographs with the shipped cascade.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <string>

#include "imaging/face_search.h"
#include "pelmora/haar.h"
#include "reference_search.h"

namespace {

QImage Photo(const std::string& Name) {
  const QImage photo(QString::fromStdString(std::string(PELMORA_DATA_DIR "/") + Name));
  EXPECT_FALSE(photo.isNull()) << Name;
  return photo;
}

class FaceSearch : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { fHaar = new THaar(PELMORA_CASCADE_FILE); }
  static void TearDownTestSuite() {
    delete fHaar;
    fHaar = nullptr;
  }
  static THaar* fHaar;
};

THaar* FaceSearch::fHaar = nullptr;

TEST_F(FaceSearch, AstronautHasOneFaceOverHerFace) {
  const std::vector<TRect> faces = FindFacesInFrame(Photo("astronaut.png"), *fHaar);
  ASSERT_EQ(faces.size(), 1u);
  const TRect& face = faces[0];
  // Her face spans about x 175..275 and y 60..165 of the 512 x 512 photograph.
  const int32_t centreX = (face.Left + face.Right) / 2;
  const int32_t centreY = (face.Top + face.Bottom) / 2;
  EXPECT_GE(centreX, 205);
  EXPECT_LE(centreX, 245);
  EXPECT_GE(centreY, 90);
  EXPECT_LE(centreY, 135);
  EXPECT_GE(face.Right - face.Left, 60);
  EXPECT_LE(face.Right - face.Left, 130);
}

TEST_F(FaceSearch, SamePictureSameFacesAndHits) {
  const QImage photo = Photo("grace_hopper_512x512.jpg");
  const std::vector<TRect> first = FindFacesInFrame(photo, *fHaar);
  const std::vector<THaarRect> firstHits = fHaar->LastHits();
  ASSERT_FALSE(first.empty());
  for (int run = 0; run < 3; ++run) {
    EXPECT_EQ(FindFacesInFrame(photo, *fHaar), first);
    EXPECT_EQ(fHaar->LastHits(), firstHits);
  }
}

// The fast search against the literal one: the same raw hits in the same order, the same faces,
// on the reduced work copies and on a photograph searched as it is, with several batch limits
// and thread counts.
TEST_F(FaceSearch, MatchesTheLiteralSearchToThePixel) {
  struct Case {
    std::string Photo;
    bool Reduce;
    double ScaleFactor, MinScale, WindowMoveRate;
  };
  const Case cases[] = {
      {"astronaut.png", true, 1.2, 2.0, 0.1},  {"grace_hopper_512x512.jpg", true, 1.2, 2.0, 0.1},
      {"coffee.png", true, 1.2, 2.0, 0.1},     {"chelsea.png", true, 1.2, 2.0, 0.1},
      {"astronaut.png", false, 1.2, 2.0, 0.1}, {"chelsea.png", true, 1.1, 1.0, 0.05},
  };
  size_t casesWithHits = 0;
  for (const Case& c : cases) {
    const QImage photo = Photo(c.Photo);
    const QImage picture =
        c.Reduce ? MakeWorkCopy(photo).Image : photo.convertToFormat(QImage::Format_BGR888);
    const TImageView view = ViewOf(picture);
    const std::vector<THaarRect> hits =
        reference::Hits(*fHaar, view, c.ScaleFactor, c.MinScale, c.WindowMoveRate, 13);
    casesWithHits += hits.empty() ? 0 : 1;
    for (const auto& [threads, limit] : {std::pair{1, 6}, std::pair{2, 13}, std::pair{3, 25}}) {
      fHaar->SetThreadCount(threads);
      fHaar->SetBatchLimit(limit);
      std::vector<TRect> faces;
      fHaar->Cascade(view, faces, c.ScaleFactor, c.MinScale, c.WindowMoveRate);
      EXPECT_EQ(fHaar->LastHits(), hits) << c.Photo << ", " << threads << " threads";
      EXPECT_EQ(faces, reference::Faces(hits)) << c.Photo << ", " << threads << " threads";
    }
  }
  EXPECT_GE(casesWithHits, 5u);  // only the coffee cup has nothing like a face
}

}  // namespace
