#include "caption_fit.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>

namespace {
// Below this the characters would be hard to read; such a caption needs a wider label instead.
constexpr int NarrowestStretch = 70;
}  // namespace

void FitCaptionWidth(QLabel& Label) {
  QFont Font = Label.font();
  Font.setStretch(QFont::Unstretched);
  const QRect Area = Label.contentsRect();
  // The width the label's text layout takes, as the label draws it.
  const auto needed = [&] {
    return QFontMetrics(Font).boundingRect(Area, Qt::AlignLeft, Label.text()).width();
  };
  const int unstretched = needed();
  if (unstretched > Area.width()) {
    // Condensed glyphs have fractional widths, so the first guess is checked and narrowed if need
    // be.
    int stretch = std::max(NarrowestStretch, Area.width() * 100 / unstretched);
    for (;; --stretch) {
      Font.setStretch(stretch);
      if (stretch == NarrowestStretch || needed() <= Area.width()) break;
    }
  }
  Label.setFont(Font);
}
