// A slow, literal transcription of the face search, step by step as the detector is described:
// grey image, four-term integral recurrences, the scan with its batches, one window at a time
// with extended-precision products, grouping with 32-bit sums. The tests hold the fast search
// to it, window for window and pixel for pixel.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "pelmora/haar.h"

namespace reference {

using TColumns = std::vector<std::vector<uint32_t>>;  // [x][y]

// Entry [x][y] totals the grey values (Integ1) or their squares (Integ2) over columns 0 to x and
// rows 0 to y, both ends included. Totals wrap modulo 2^32, which cancels out in a difference of
// corners while the area's own total fits in 32 bits.
struct TImages {
  TColumns Integ1, Integ2;
  int32_t W = 0, H = 0;
};

// Takes three bytes a pixel and drops the fraction: bytes 200, 100, 50 become (1500 + 5900 + 2200)
// / 100 = 96.
inline TImages Integrals(const TImageView& Img) {
  TImages im;
  im.W = Img.Width;
  im.H = Img.Height;
  TColumns grey(im.W, std::vector<uint32_t>(im.H));
  for (int32_t y = 0; y < im.H; ++y) {
    const uint8_t* p = Img.Bits + static_cast<ptrdiff_t>(y) * Img.Stride;
    for (int32_t x = 0; x < im.W; ++x, p += 3)
      grey[x][y] = (p[2] * 30u + p[1] * 59u + p[0] * 11u) / 100u;
  }
  im.Integ1 = im.Integ2 = TColumns(im.W, std::vector<uint32_t>(im.H));
  for (int32_t x = 0; x < im.W; ++x) {
    for (int32_t y = 0; y < im.H; ++y) {
      const uint32_t g = grey[x][y];
      const uint32_t g2 = g * g;
      if (x > 0 && y > 0) {
        im.Integ1[x][y] = im.Integ1[x - 1][y] + im.Integ1[x][y - 1] - im.Integ1[x - 1][y - 1] + g;
        im.Integ2[x][y] = im.Integ2[x - 1][y] + im.Integ2[x][y - 1] - im.Integ2[x - 1][y - 1] + g2;
      } else if (x == 0 && y > 0) {
        im.Integ1[0][y] = im.Integ1[0][y - 1] + g;
        im.Integ2[0][y] = im.Integ2[0][y - 1] + g2;
      } else if (x > 0) {
        im.Integ1[x][0] = im.Integ1[x - 1][0] + g;
        im.Integ2[x][0] = im.Integ2[x - 1][0] + g2;
      } else {
        im.Integ1[0][0] = g;
        im.Integ2[0][0] = g2;
      }
    }
  }
  return im;
}

// Truncates without first rounding the product to a double. In double arithmetic 10 * 0.7 rounds
// up to 7.0, but the stored 0.7 is slightly too small, so a wider long double gives 6.
inline int32_t Trunc(int32_t n, double f) {
  return static_cast<int32_t>(static_cast<long double>(n) * static_cast<long double>(f));
}

// The corner differences cover columns fx + 1 to fx + fw and rows fy + 1 to fy + fh, so fx + fw
// and fy + fh must be valid indices. The loop bounds in Hits see to that.
inline bool Passes(const THaar& Haar, const TImages& im, int32_t fx, int32_t fy, int32_t fw,
                   int32_t fh, double fScale, uint32_t fAreas) {
  const TColumns& I1 = im.Integ1;
  const TColumns& I2 = im.Integ2;
  const uint32_t S = I1[fx + fw][fy + fh] + I1[fx][fy] - I1[fx][fy + fh] - I1[fx + fw][fy];
  const uint32_t Q = I2[fx + fw][fy + fh] + I2[fx][fy] - I2[fx][fy + fh] - I2[fx + fw][fy];
  const uint32_t mean = S / fAreas;
  // Both quotients are truncated: pixels 10 and 13 give a mean of 23 / 2 = 11 and a variance of
  // 269 / 2 - 121 = 13. An exact mean would shift the thresholds.
  const uint32_t variance = Q / fAreas - mean * mean;
  const double e = variance <= 1 ? 1.0 : std::sqrt(static_cast<double>(variance));
  const auto F = [&](int32_t k) {
    double total = 0;
    for (const TFeatureRect& r : Haar.Features()[k].Rects) {
      // Scales both edges, not the width, so rectangles sharing an edge still share it. At scale
      // 1.25, x = 3 and w = 5 give edges 3 and 10, seven columns, though 5 * 1.25 truncates to 6.
      const int32_t x1 = fx + Trunc(r.x, fScale), x2 = fx + Trunc(r.x + r.w, fScale);
      const int32_t y1 = fy + Trunc(r.y, fScale), y2 = fy + Trunc(r.y + r.h, fScale);
      const uint32_t R = I1[x2][y2] - I1[x1][y2] - I1[x2][y1] + I1[x1][y1];
      total = total + static_cast<double>(R) * r.Weight;
    }
    return total / fAreas;
  };
  const auto atOrAbove = [&](double v, double t) {
    return static_cast<long double>(v) >= static_cast<long double>(t) * static_cast<long double>(e);
  };
  for (const TStage& stage : Haar.Stages()) {
    double sum = 0;
    for (const TWeakClassifier& wc : stage.WC) {
      // A positive child leads to the second test; otherwise it is a leaf index with its sign to
      // be dropped, so -1 takes Leaf[1].
      const int32_t child = atOrAbove(F(wc.Idx), wc.Threshold) ? wc.RightId : wc.LeftId;
      if (child > 0) {
        const int32_t child2 = atOrAbove(F(wc.Idx2), wc.Threshold2) ? wc.RightId2 : wc.LeftId2;
        sum = sum + wc.Leaf[std::abs(child2)];
      } else {
        sum = sum + wc.Leaf[std::abs(child)];
      }
    }
    // The negated comparison rejects a NaN sum as well.
    if (!(sum >= stage.Threshold)) return false;
  }
  return true;
}

// The raw hits in scan order.
inline std::vector<THaarRect> Hits(const THaar& Haar, const TImageView& Img, double ScaleFactor,
                                   double MinScale, double WindowMoveRate, int32_t BatchLimit) {
  std::vector<THaarRect> hits;
  if (!(MinScale >= 0.5)) MinScale = 0.5;
  if (MinScale > 5) MinScale = 5;
  // At least 1.01, also for NaN, so that the scale grows and the loop over it ends.
  if (!(ScaleFactor >= 1.01)) ScaleFactor = 1.01;
  if (ScaleFactor > 2) ScaleFactor = 2;
  if (!(WindowMoveRate >= 0.01)) WindowMoveRate = 0.01;
  if (WindowMoveRate > 1) WindowMoveRate = 1;
  const TImages im = Integrals(Img);
  const double limit = std::min(static_cast<double>(im.W) / Haar.FeaturesW(),
                                static_cast<double>(im.H) / Haar.FeaturesH());
  for (double scale = MinScale; scale < limit; scale = scale * ScaleFactor) {
    const int32_t w = Trunc(Haar.FeaturesW(), scale), h = Trunc(Haar.FeaturesH(), scale);
    const uint32_t area = static_cast<uint32_t>(w) * static_cast<uint32_t>(h);
    const int32_t sx = std::max(Trunc(w, WindowMoveRate), 2),
                  sy = std::max(Trunc(h, WindowMoveRate), 2);
    for (int32_t x = 0; x < im.W - w; x += sx) {
      int32_t y = 0;
      while (y < im.H - h) {
        // A row with less than a full step left below it is not tested: with im.H - h = 10 and sy
        // = 4, rows 0 and 4 are tested but 8 is not, as (10 - 8) / 4 = 0. A BatchLimit of 1 or
        // more does not change the rows.
        const int32_t n = std::min((im.H - h - y) / sy, BatchLimit);
        if (n < 1) {
          y += sy;
          continue;
        }
        for (int32_t k = 0; k < n; ++k, y += sy)
          if (Passes(Haar, im, x, y, w, h, scale, area)) hits.push_back({x, y, w, h});
      }
    }
  }
  return hits;
}

inline std::vector<TRect> Faces(const std::vector<THaarRect>& Hits) {
  std::vector<int32_t> label(Hits.size(), 0);
  int32_t groups = 0;
  for (size_t j = 0; j < Hits.size(); ++j) {
    bool found = false;
    for (size_t i = 0; i < j; ++i) {
      const THaarRect& A = Hits[i];
      const THaarRect& B = Hits[j];
      const int32_t d = A.Width / 5;
      bool similar = A.Left - d <= B.Left && B.Left <= A.Left + d && A.Top - d <= B.Top &&
                     B.Top <= A.Top + d && B.Width <= (6 * A.Width) / 5 &&
                     A.Width <= (6 * B.Width) / 5;
      if (!similar)
        similar = B.Left <= A.Left && A.Left + A.Width <= B.Left + B.Width && B.Top <= A.Top &&
                  A.Top + A.Height <= B.Top + B.Height;
      if (similar) {
        // Without a break the last similar hit decides. A hit resembling two groups joins one and
        // does not merge them, so the order of Hits matters.
        label[j] = label[i];
        found = true;
      }
    }
    if (!found) label[j] = groups++;
  }
  std::vector<int32_t> n(groups), l(groups), t(groups), w(groups), h(groups);
  for (size_t j = 0; j < Hits.size(); ++j) {
    ++n[label[j]];
    l[label[j]] += Hits[j].Left;
    t[label[j]] += Hits[j].Top;
    w[label[j]] += Hits[j].Width;
    h[label[j]] += Hits[j].Height;
  }
  std::vector<TRect> faces;
  for (int32_t m = 0; m < groups; ++m) {
    // Rounds halves up: a sum of 7 over 2 hits gives (14 + 2) / 4 = 4. A group keeps the hit that
    // opened it, so n[m] is at least 1.
    const auto mean = [&](int32_t sum) { return (2 * sum + n[m]) / (2 * n[m]); };
    faces.push_back({mean(l[m]), mean(t[m]), mean(l[m]) + mean(w[m]), mean(t[m]) + mean(h[m])});
  }
  return faces;
}

}  // namespace reference
