// The picture effect in the booth: a saved photo and a clip carry it, and a stamp drawn over it
// keeps its own colours. The shots are saved for real in a folder of the test's; the clip is
// written by the real writer and read back.
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "booth/booth_core.h"
#include "fake_camera.h"
#include "imaging/stamp_drawing.h"
#include "manual_clock.h"
#include "tests/app/clip_info.h"

namespace {

// How far apart two colours are in their farthest channel.
int Distance(QColor A, QColor B) {
  return std::max({std::abs(A.red() - B.red()), std::abs(A.green() - B.green()),
                   std::abs(A.blue() - B.blue())});
}

QColor Negative(QColor Colour) {
  return QColor(255 - Colour.red(), 255 - Colour.green(), 255 - Colour.blue());
}

class TPictureEffectTest : public testing::Test {
 protected:
  QTemporaryDir Work;
  TFakeMachine Machine;
  TManualClock Clock;
  std::unique_ptr<TBoothCore> Core;

  // A booth with the shipped cascade and stamps and one of the user's own: an opaque green
  // square, chosen.
  TBoothCore& StartWithGreenStamp() {
    const QString stamps = Work.filePath(QStringLiteral("stamps"));
    EXPECT_TRUE(QDir().mkpath(stamps));
    QImage green(30, 30, QImage::Format_RGB32);
    green.fill(StampGreen);
    EXPECT_TRUE(green.save(stamps + QStringLiteral("/green.png")));
    Machine.Names = {QStringLiteral("Cam")};
    Core = std::make_unique<TBoothCore>(Machine, Clock);
    Core->Create(QStringLiteral(PELMORA_SHARE_DIR), stamps);
    Core->SetPhotoFolder(Work.path(), QStringLiteral("Pelmora"));
    const std::vector<TStamp>& all = Core->Booth().Stamps();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i].ItemText == QStringLiteral("green"))
        Core->ChooseStampItem(static_cast<int>(i) + 1, all[i].ItemText);
    Core->ListVideoDevices();
    return *Core;
  }

  static constexpr QRgb StampGreen = 0xFF00C800;
};

}  // namespace

// The saved photo of the portrait in negative: the face's stamp is its own green, and everything
// around it is the negative of the frame (within the JPEG's loss).
TEST_F(TPictureEffectTest, ASavedPhotoCarriesTheEffectUnderAnUntouchedStamp) {
  TBoothCore& core = StartWithGreenStamp();
  core.SetOptions({.Effect = TPictureEffect::Negative});
  const QImage frame = QImage(QStringLiteral(PELMORA_DATA_DIR "/grace_hopper_512x512.jpg"))
                           .convertToFormat(QImage::Format_BGR888);
  const std::vector<TRect> faces = core.Booth().FaceSearch(frame)();
  ASSERT_EQ(faces.size(), 1u);
  const TRect stamp = StampRectAround(faces[0]);

  QSignalSpy saved(&core, &TBoothCore::PhotoSaved);
  Machine.Cameras[0]->Deliver(frame);
  core.Shoot();
  ASSERT_TRUE(saved.wait(20000));
  const QImage photo(saved[0][0].toString());
  ASSERT_EQ(photo.size(), frame.size());

  // A margin of a few pixels each side of the stamp's edge, where the JPEG blurs the two.
  constexpr int Margin = 4;
  int stampPixels = 0;
  int worstStamp = 0;
  int worstAround = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const bool inside = x >= stamp.Left + Margin && x < stamp.Right - Margin &&
                          y >= stamp.Top + Margin && y < stamp.Bottom - Margin;
      const bool outside = x < stamp.Left - Margin || x >= stamp.Right + Margin ||
                           y < stamp.Top - Margin || y >= stamp.Bottom + Margin;
      if (inside) {
        ++stampPixels;
        worstStamp = std::max(worstStamp, Distance(photo.pixelColor(x, y), QColor(StampGreen)));
      } else if (outside) {
        worstAround = std::max(worstAround,
                               Distance(photo.pixelColor(x, y), Negative(frame.pixelColor(x, y))));
      }
    }
  }
  ASSERT_GT(stampPixels, 0) << "the stamp lies in the picture";
  EXPECT_LE(worstStamp, 16) << "the stamp keeps its green";
  EXPECT_LE(worstAround, 48) << "the picture around it is the negative";
}

// Each picture of a clip recorded with an effect carries it: a red camera records cyan.
TEST_F(TPictureEffectTest, AClipCarriesTheEffect) {
  Machine.Names = {QStringLiteral("Cam")};
  Core = std::make_unique<TBoothCore>(Machine, Clock);
  Core->SetPhotoFolder(Work.path(), QStringLiteral("Pelmora"));
  Core->SetOptions({.Sound = false, .Effect = TPictureEffect::Negative});
  Core->ListVideoDevices();
  QImage red(160, 120, QImage::Format_BGR888);
  red.fill(Qt::red);
  Machine.Cameras[0]->Deliver(red);
  Core->StartRecording();
  ASSERT_TRUE(Core->Recording());
  for (int i = 0; i < 3; ++i) {
    Machine.Cameras[0]->Deliver(red.copy());
    Clock.Advance(300);
  }
  Core->StopRecording();
  ASSERT_FALSE(Core->LastClip().isEmpty());
  const std::vector<QColor> colours = PictureCentres(Core->LastClip());
  ASSERT_FALSE(colours.empty());
  for (const QColor& colour : colours)
    EXPECT_LE(Distance(colour, QColor(0, 255, 255)), 24) << colour.name().toStdString();
}
