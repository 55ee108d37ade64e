/*
 * Flash() places the widget, restarts the clock and the timer and shows it. Each tick then
 * repaints it with an opacity taken from the elapsed time, until a tick finds the time used up,
 * stops the timer and hides it.
 */
#include "preview_flash.h"

#include <QPainter>

#include <algorithm>

namespace {
// As long as the full-screen view's flash.
constexpr int FlashMilliseconds = 250;
constexpr int FlashFrameMilliseconds = 16;
}  // namespace

TPreviewFlash::TPreviewFlash(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("PreviewFlash"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  fFrames.setInterval(FlashFrameMilliseconds);
  connect(&fFrames, &QTimer::timeout, this, [this] {
    if (fAge.elapsed() >= FlashMilliseconds) {
      fFrames.stop();
      hide();
      return;
    }
    update();
  });
}

void TPreviewFlash::Flash(const QRect& Area) {
  setGeometry(Area);
  fAge.start();
  fFrames.start();
  show();
  raise();
  update();
}

void TPreviewFlash::paintEvent(QPaintEvent*) {
  // At 125 ms left is 0.5 and the alpha 127; a late paint makes left negative, which max() cuts to
  // 0.
  const double left = 1.0 - static_cast<double>(fAge.elapsed()) / FlashMilliseconds;
  QPainter(this).fillRect(rect(),
                          QColor(255, 255, 255, static_cast<int>(255 * std::max(0.0, left))));
}
