#include "imaging/picture_effects.h"

#include <gtest/gtest.h>

#include <QColor>
#include <stdexcept>
#include <vector>

namespace {

QImage Row(const std::vector<QColor>& Colours) {
  QImage picture(static_cast<int>(Colours.size()), 1, QImage::Format_BGR888);
  for (int x = 0; x < picture.width(); ++x) picture.setPixelColor(x, 0, Colours[x]);
  return picture;
}

std::vector<QColor> ColoursOf(const QImage& Picture) {
  std::vector<QColor> colours;
  for (int x = 0; x < Picture.width(); ++x) colours.push_back(Picture.pixelColor(x, 0));
  return colours;
}

}  // namespace

// Each effect on black, white, red and a blue-grey, pixel by pixel. The grey of red is 77 and of
// (100, 150, 200) 141 (Rec. 601 weights); sepia prints the grey on paper of (255, 220, 165).
TEST(PictureEffects, KnownPixelsBecomeKnownColours) {
  const QImage input = Row({Qt::black, Qt::white, QColor(255, 0, 0), QColor(100, 150, 200)});
  const struct {
    TPictureEffect Effect;
    std::vector<QColor> Expected;
  } cases[] = {
      {TPictureEffect::None, {Qt::black, Qt::white, QColor(255, 0, 0), QColor(100, 150, 200)}},
      {TPictureEffect::Mono, {Qt::black, Qt::white, QColor(77, 77, 77), QColor(141, 141, 141)}},
      {TPictureEffect::Sepia,
       {Qt::black, QColor(255, 220, 165), QColor(77, 66, 50), QColor(141, 122, 91)}},
      {TPictureEffect::Negative, {Qt::white, Qt::black, QColor(0, 255, 255), QColor(155, 105, 55)}},
      {TPictureEffect::Poster, {Qt::black, Qt::white, QColor(255, 0, 0), QColor(85, 170, 255)}},
      {TPictureEffect::Cool,
       {QColor(0, 0, 64), QColor(223, 255, 255), QColor(223, 0, 64), QColor(88, 150, 214)}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(PictureEffectName(one.Effect).toStdString());
    const QImage before = input.copy();
    EXPECT_EQ(ColoursOf(WithPictureEffect(input, one.Effect)), one.Expected);
    EXPECT_EQ(input, before) << "the picture given is left as it was";
    // In place, as the booth makes it on its own copy.
    QImage inPlace = input.copy();
    ApplyPictureEffect(one.Effect, inPlace, inPlace);
    EXPECT_EQ(ColoursOf(inPlace), one.Expected);
  }
}

// A picture tall enough to be shared among the processors gets the effect on every row, into a
// target whose rows are laid out otherwise (a 4-byte aligned row of 3 pixels beside a packed one).
TEST(PictureEffects, EveryRowOfALargePictureIsDone) {
  const int height = 1000;
  QImage picture(3, height, QImage::Format_BGR888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 3; ++x)
      picture.setPixelColor(x, y, QColor(y % 256, x * 100, 255 - y % 256));
  std::vector<uchar> packed(static_cast<size_t>(3 * 3 * height));
  QImage target(packed.data(), 3, height, 9, QImage::Format_BGR888);
  ApplyPictureEffect(TPictureEffect::Negative, picture, target);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < 3; ++x)
      ASSERT_EQ(target.pixelColor(x, y), QColor(255 - y % 256, 255 - x * 100, y % 256))
          << x << ", " << y;
}

// The names of the command line and the choices file, and no effect for another word.
TEST(PictureEffects, EachNameNamesItsEffect) {
  for (TPictureEffect effect : PictureEffects)
    EXPECT_EQ(PictureEffectNamed(PictureEffectName(effect)), effect);
  EXPECT_EQ(PictureEffectName(TPictureEffect::Sepia), QStringLiteral("sepia"));
  for (const char* word : {"", "Sepia", "grey", "mono "})
    EXPECT_EQ(PictureEffectNamed(QString::fromLatin1(word)), std::nullopt) << word;
}

TEST(PictureEffects, OnlyBgrPicturesOfOneSize) {
  const QImage bgr(4, 4, QImage::Format_BGR888);
  QImage argb(4, 4, QImage::Format_ARGB32);
  QImage small(2, 2, QImage::Format_BGR888);
  EXPECT_THROW(ApplyPictureEffect(TPictureEffect::Mono, bgr, argb), std::invalid_argument);
  EXPECT_THROW(ApplyPictureEffect(TPictureEffect::Mono, bgr, small), std::invalid_argument);
}
