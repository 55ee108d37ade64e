// How far two pictures of one size are apart, as the mean difference of their colour channels
// (0 to 255).
#pragma once

#include <QImage>

#include <cstdlib>

inline double MeanAbsoluteDifference(const QImage& A, const QImage& B) {
  const QImage a = A.convertToFormat(QImage::Format_BGR888);
  const QImage b = B.convertToFormat(QImage::Format_BGR888);
  long long sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width() * 3; ++x)
      sum += std::abs(a.constScanLine(y)[x] - b.constScanLine(y)[x]);
  return static_cast<double>(sum) / (a.width() * a.height() * 3);
}
