// The booth's picture effects: cheap colour changes of a whole picture (grey, sepia, negative,
// poster colours, a cool tint), made before the stamps are drawn so that the stamps keep their
// own colours. Each is a table look-up per channel, some through the pixel's grey first.
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <optional>

enum class TPictureEffect { None, Mono, Sepia, Negative, Poster, Cool };

// Every effect, in the order the menu lists them.
inline constexpr std::array<TPictureEffect, 6> PictureEffects{
    TPictureEffect::None,     TPictureEffect::Mono,   TPictureEffect::Sepia,
    TPictureEffect::Negative, TPictureEffect::Poster, TPictureEffect::Cool};

// The effect's name on the command line and in the choices file, a stable ASCII word: none, mono,
// sepia, negative, poster, cool.
QString PictureEffectName(TPictureEffect Effect);
// The effect of that name; none for a name of no effect.
std::optional<TPictureEffect> PictureEffectNamed(const QString& Name);

// Writes Source with Effect into Target, which must be a Format_BGR888 picture of Source's size
// (it may be Source itself: each pixel is read before it is written). Source must be
// Format_BGR888 too. Large pictures are shared among the processors by bands of rows. Throws
// std::invalid_argument for another format or size.
void ApplyPictureEffect(TPictureEffect Effect, const QImage& Source, QImage& Target);

// Picture with Effect, as a new Format_BGR888 picture (a picture of another format is converted
// first); for small pictures such as the menu's previews.
QImage WithPictureEffect(const QImage& Picture, TPictureEffect Effect);
