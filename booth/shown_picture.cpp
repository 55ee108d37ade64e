#include "booth/shown_picture.h"

#include <QPainter>

namespace {
// How dark a held picture gets: enough that it cannot pass for a live one, light enough that the
// user still sees what it was.
constexpr int DimmingAlpha = 150;
}  // namespace

void TShownPicture::ShowLive(QImage Picture) {
  fLive = std::move(Picture);
  fHeld = QImage();
  fTrouble = {};
}

void TShownPicture::Hold(const TCaptureFault& Trouble) {
  if (!Held()) {
    fHeld = fLive.copy();
    if (!fHeld.isNull()) {
      QPainter painter(&fHeld);
      painter.fillRect(fHeld.rect(), QColor(0, 0, 0, DimmingAlpha));
    }
  }
  fTrouble = Trouble;
}

void TShownPicture::Clear() {
  fLive = QImage();
  fHeld = QImage();
  fTrouble = {};
}
