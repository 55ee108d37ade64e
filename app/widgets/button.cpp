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

QString TButton::LaidOutCaption(const QString& Caption, const QRect& Area) const {
  const QFontMetrics metrics = fontMetrics();
  if (fBreakAfter.isEmpty() || metrics.horizontalAdvance(Caption) <= Area.width()) return Caption;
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
    if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + word) <= Area.width())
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
      .adjusted(2, 0, -2, 0);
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
  painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                       isEnabled(), LaidOutCaption(caption, area), QPalette::ButtonText);
}
