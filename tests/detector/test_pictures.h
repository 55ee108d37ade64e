// Small 24-bit pictures and cascades built in memory for the detector tests.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "detector/vector_code.h"
#include "pelmora/haar.h"

// A W x H picture of grey pixels (blue = green = red, so the grey image holds the same values),
// rows padded by Padding bytes, 5 by default, so that code reading rows by stride is exercised.
// With no padding the last pixel ends the memory block, so that the address sanitizer reports
// any read past the picture.
struct TTestPicture {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Stride = 0;
  std::vector<uint8_t> Bytes;

  TTestPicture(int32_t W, int32_t H, const std::function<uint8_t(int32_t x, int32_t y)>& Grey,
               int32_t Padding = 5)
      : Width(W), Height(H), Stride(3 * W + Padding), Bytes(static_cast<size_t>(Stride) * H, 0xEE) {
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x) SetPixel(x, y, Grey(x, y), Grey(x, y), Grey(x, y));
  }

  void SetPixel(int32_t x, int32_t y, uint8_t Blue, uint8_t Green, uint8_t Red) {
    uint8_t* p = &Bytes[static_cast<size_t>(y) * Stride + static_cast<size_t>(x) * 3];
    p[0] = Blue;
    p[1] = Green;
    p[2] = Red;
  }

  TImageView View() const { return {Width, Height, Stride, Bytes.data()}; }
};

// Forbids or allows the detector's vector variants for the life of the object, then restores
// what was in force before.
class TVectorCodeSetting {
 public:
  explicit TVectorCodeSetting(bool Allowed) : fBefore(VectorCodeInUse()) {
    AllowVectorCode(Allowed);
  }
  ~TVectorCodeSetting() { AllowVectorCode(fBefore); }
  TVectorCodeSetting(const TVectorCodeSetting&) = delete;
  TVectorCodeSetting& operator=(const TVectorCodeSetting&) = delete;

 private:
  bool fBefore;
};

// A cascade with a FeaturesW x FeaturesH base window and no stages: every window is a hit.
inline TCascadeModel EmptyCascade(int32_t FeaturesW = 24, int32_t FeaturesH = 24) {
  TCascadeModel model;
  model.FeaturesW = FeaturesW;
  model.FeaturesH = FeaturesH;
  return model;
}
