#include "widgets/status_bar.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {
// The room Qt's own status bar leaves on each side of its message.
constexpr int TextMargin = 6;
}  // namespace

TStatusBar::TStatusBar(QWidget* Parent) : QStatusBar(Parent) {
  connect(this, &QStatusBar::messageChanged, this, &TStatusBar::UpdateToolTip);
}

QRect TStatusBar::TextArea() const {
  // Short of the widgets shown on its right (a link to undo), which the message must not run under.
  QRect area = rect().adjusted(TextMargin, 0, -TextMargin, 0);
  for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisible() && !child->inherits("QSizeGrip") && child->x() > area.left())
      area.setRight(std::min(area.right(), child->x() - TextMargin));
  return area;
}

QString TStatusBar::ShownText() const {
  return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, TextArea().width());
}

void TStatusBar::UpdateToolTip() {
  setToolTip(ShownText() == currentMessage() ? QString() : currentMessage());
}

void TStatusBar::resizeEvent(QResizeEvent* Event) {
  QStatusBar::resizeEvent(Event);
  UpdateToolTip();
}

void TStatusBar::paintEvent(QPaintEvent* Event) {
  if (currentMessage().isEmpty()) {
    QStatusBar::paintEvent(Event);
    return;
  }
  QPainter painter(this);
  QStyleOption option;
  option.initFrom(this);
  style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
  painter.setPen(palette().windowText().color());
  painter.drawText(TextArea(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                   ShownText());
}
