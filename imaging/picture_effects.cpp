#include "imaging/picture_effects.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "imaging/row_bands.h"

namespace {

// Below this many rows per thread, handing rows to other threads costs more than it saves.
constexpr int MinRowsPerThread = 128;

// One effect as tables: each channel's new value, looked up from its old value or, for the
// effects through grey, from the pixel's grey. Channels in the frame's byte order: blue, green,
// red.
struct TEffectTables {
  bool ThroughGrey = false;
  std::array<std::array<uint8_t, 256>, 3> Channel{};
};

uint8_t Clamped(int Value) { return static_cast<uint8_t>(std::clamp(Value, 0, 255)); }

// Value times Numerator / Denominator, rounded.
uint8_t Scaled(int Value, int Numerator, int Denominator) {
  return Clamped((Value * Numerator + Denominator / 2) / Denominator);
}

TEffectTables MakeTables(TPictureEffect Effect) {
  TEffectTables tables;
  auto& [blue, green, red] = tables.Channel;
  for (int v = 0; v < 256; ++v) {
    const auto value = static_cast<uint8_t>(v);
    switch (Effect) {
      case TPictureEffect::None:
        blue[v] = green[v] = red[v] = value;
        break;
      case TPictureEffect::Mono:
        tables.ThroughGrey = true;
        blue[v] = green[v] = red[v] = value;
        break;
      case TPictureEffect::Sepia:
        // The grey printed on warm paper: white becomes the paper's colour, black stays black.
        tables.ThroughGrey = true;
        red[v] = value;
        green[v] = Scaled(v, 220, 255);
        blue[v] = Scaled(v, 165, 255);
        break;
      case TPictureEffect::Negative:
        blue[v] = green[v] = red[v] = static_cast<uint8_t>(255 - v);
        break;
      case TPictureEffect::Poster:
        // Four levels a channel: 0, 85, 170, 255.
        blue[v] = green[v] = red[v] = static_cast<uint8_t>(v / 64 * 85);
        break;
      case TPictureEffect::Cool:
        // Less red, the blue lifted a quarter of the way to full.
        red[v] = Scaled(v, 7, 8);
        green[v] = value;
        blue[v] = Clamped(v + (255 - v + 2) / 4);
        break;
    }
  }
  return tables;
}

const TEffectTables& TablesOf(TPictureEffect Effect) {
  static const std::array<TEffectTables, PictureEffects.size()> all = [] {
    std::array<TEffectTables, PictureEffects.size()> made;
    for (size_t i = 0; i < PictureEffects.size(); ++i) made[i] = MakeTables(PictureEffects[i]);
    return made;
  }();
  return all.at(static_cast<size_t>(Effect));
}

// The grey of a pixel, as the Rec. 601 weights give it; the weights add up to 256, so that white
// stays 255.
inline uint8_t Grey(const uint8_t* Bgr) {
  return static_cast<uint8_t>((29 * Bgr[0] + 150 * Bgr[1] + 77 * Bgr[2] + 128) >> 8);
}

void ApplyToRow(const TEffectTables& Tables, const uint8_t* Source, uint8_t* Target, int Width) {
  const auto& [blue, green, red] = Tables.Channel;
  if (Tables.ThroughGrey) {
    for (int x = 0; x < Width; ++x, Source += 3, Target += 3) {
      const uint8_t grey = Grey(Source);
      Target[0] = blue[grey];
      Target[1] = green[grey];
      Target[2] = red[grey];
    }
  } else {
    for (int x = 0; x < Width; ++x, Source += 3, Target += 3) {
      const uint8_t b = Source[0], g = Source[1], r = Source[2];
      Target[0] = blue[b];
      Target[1] = green[g];
      Target[2] = red[r];
    }
  }
}

}  // namespace

QString PictureEffectName(TPictureEffect Effect) {
  switch (Effect) {
    case TPictureEffect::None:
      return QStringLiteral("none");
    case TPictureEffect::Mono:
      return QStringLiteral("mono");
    case TPictureEffect::Sepia:
      return QStringLiteral("sepia");
    case TPictureEffect::Negative:
      return QStringLiteral("negative");
    case TPictureEffect::Poster:
      return QStringLiteral("poster");
    case TPictureEffect::Cool:
      return QStringLiteral("cool");
  }
  return {};
}

std::optional<TPictureEffect> PictureEffectNamed(const QString& Name) {
  for (TPictureEffect effect : PictureEffects)
    if (PictureEffectName(effect) == Name) return effect;
  return std::nullopt;
}

void ApplyPictureEffect(TPictureEffect Effect, const QImage& Source, QImage& Target) {
  if (Source.format() != QImage::Format_BGR888 || Target.format() != QImage::Format_BGR888)
    throw std::invalid_argument("picture effects are made only on 24-bit BGR pictures");
  if (Target.size() != Source.size())
    throw std::invalid_argument("a picture effect is written into a picture of the same size");
  const int width = Source.width();
  // Target's bits first: when Target shares its pixels it detaches here, once, and not in the
  // bands.
  uint8_t* const targetBits = Target.bits();
  const qsizetype targetStride = Target.bytesPerLine();
  const uint8_t* const sourceBits = Source.constBits();
  const qsizetype sourceStride = Source.bytesPerLine();
  if (Effect == TPictureEffect::None) {
    if (targetBits == sourceBits) return;
    for (int y = 0; y < Source.height(); ++y)
      std::memcpy(targetBits + y * targetStride, sourceBits + y * sourceStride,
                  static_cast<size_t>(width) * 3);
    return;
  }
  const TEffectTables& tables = TablesOf(Effect);
  ForEachRowBand(Source.height(), MinRowsPerThread, [&](int First, int End) {
    for (int y = First; y < End; ++y)
      ApplyToRow(tables, sourceBits + y * sourceStride, targetBits + y * targetStride, width);
  });
}

QImage WithPictureEffect(const QImage& Picture, TPictureEffect Effect) {
  const QImage source = Picture.convertToFormat(QImage::Format_BGR888);
  QImage target(source.size(), QImage::Format_BGR888);
  if (target.isNull()) return target;
  ApplyPictureEffect(Effect, source, target);
  return target;
}
