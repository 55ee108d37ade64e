#include "widgets/panel.h"

#include "widgets/dock.h"

namespace {
// Docked children sit inside the bevel, whatever the style draws there.
constexpr int BevelWidth = 1;
}  // namespace

TPanel::TPanel(QWidget* Parent) : QFrame(Parent) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Raised);
  setLineWidth(BevelWidth);
}

void TPanel::resizeEvent(QResizeEvent* Event) {
  QFrame::resizeEvent(Event);
  DockChildren(this, rect().adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth));
}
