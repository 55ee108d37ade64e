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
  const int at = fBreakAfter.isEmpty() ? -1 : Caption.indexOf(fBreakAfter);
  if (at < 0) return Caption;
  if (fontMetrics().horizontalAdvance(Caption) <= Area.width()) return Caption;
  QString broken = Caption;
  broken.insert(at + fBreakAfter.size(), QLatin1Char('\n'));
  return broken;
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
  const QRect area =
      style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
  painter.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                       isEnabled(), LaidOutCaption(caption, area), QPalette::ButtonText);
}
