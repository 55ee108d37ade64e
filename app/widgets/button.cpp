#include "widgets/button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

TButton::TButton(QWidget* Parent) : QPushButton(Parent) {}

void TButton::setWordWrap(bool On) {
  fWordWrap = On;
  update();
}

void TButton::setBreakAfter(const QString& Text) {
  fBreakAfter = Text;
  update();
}

namespace {
// The room a wrapping caption leaves beside and above and below its lines; and the narrowest it is
// condensed to, below which its characters would be hard to read.
constexpr int CaptionSide = 6;
constexpr int CaptionMargin = 3;
constexpr int NarrowestStretch = 70;
constexpr int StretchStep = 5;
}  // namespace

QString TButton::LaidOutCaption(const QString& Caption, const QRect& Area) const {
  return LaidOut(Caption, Area, QFontMetrics(CaptionFont(Caption, Area)));
}

QFont TButton::CaptionFont(const QString& Caption, const QRect& Area) const {
  QFont condensed = font();
  for (int stretch = 100; stretch >= NarrowestStretch; stretch -= StretchStep) {
    condensed.setStretch(stretch);
    const QFontMetrics metrics(condensed);
    const qsizetype lines = LaidOut(Caption, Area, metrics).count(QLatin1Char('\n')) + 1;
    if (lines * metrics.lineSpacing() <= Area.height() - 2 * CaptionMargin) return condensed;
  }
  return font();
}

QString TButton::LaidOut(const QString& Caption, const QRect& Area,
                         const QFontMetrics& Metrics) const {
  if (fBreakAfter.isEmpty() || Metrics.horizontalAdvance(Caption) <= Area.width()) return Caption;
  // The caption cut into words, each ending where a line may end.
  QStringList words;
  int start = 0;
  for (const QString& word : fBreakAfter.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    const int at = Caption.indexOf(word, start);
    if (at < 0) continue;
    words.append(Caption.mid(start, at + word.size() - start));
    start = at + word.size();
  }
  if (start < Caption.size()) words.append(Caption.mid(start));
  // As many whole words on each line as fit.
  QStringList lines;
  for (const QString& word : words) {
    if (!lines.isEmpty() && Metrics.horizontalAdvance(lines.last() + word) <= Area.width())
      lines.last() += word;
    else
      lines.append(word);
  }
  return lines.join(QLatin1Char('\n'));
}

QRect TButton::CaptionArea() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  return style()
      ->subElementRect(QStyle::SE_PushButtonContents, &option, this)
      .adjusted(CaptionSide, 0, -CaptionSide, 0);
}

void TButton::paintEvent(QPaintEvent* Event) {
  if (!fWordWrap) {
    QPushButton::paintEvent(Event);
    return;
  }
  // The style draws the button without its caption; the caption is then laid out in lines.
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QRect area = CaptionArea();
  painter.setFont(CaptionFont(caption, area));
  painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                       isEnabled(), LaidOutCaption(caption, area), QPalette::ButtonText);
}
