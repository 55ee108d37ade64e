#include "widgets/button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

TButton::TButton(QWidget* Parent) : QPushButton(Parent) {}

void TButton::setWordWrap(bool On) {
  WordWrap = On;
  update();
}

void TButton::paintEvent(QPaintEvent* Event) {
  if (!WordWrap) {
    QPushButton::paintEvent(Event);
    return;
  }
  // The style draws the button without its caption; the caption is then laid out in lines.
  QStylePainter Painter(this);
  QStyleOptionButton Option;
  initStyleOption(&Option);
  const QString Caption = Option.text;
  Option.text.clear();
  Painter.drawControl(QStyle::CE_PushButton, Option);
  const QRect Area =
      style()->subElementRect(QStyle::SE_PushButtonContents, &Option, this).adjusted(2, 0, -2, 0);
  Painter.drawItemText(Area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                       isEnabled(), Caption, QPalette::ButtonText);
}
