#include "widgets/dock.h"

#include <QVariant>
#include <QWidget>

namespace {

QString AlignOf(const QWidget* Child) { return Child->property("align").toString(); }

}  // namespace

void DockChildren(QWidget* Parent, QRect Area) {
  const auto Children = Parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Edges first, in the order top, bottom, left, right; what remains goes to the client child.
  for (const char* Edge : {"top", "bottom", "left", "right"}) {
    for (QWidget* Child : Children) {
      if (AlignOf(Child) != QLatin1String(Edge)) continue;
      const QSize Size = Child->size();
      if (qstrcmp(Edge, "top") == 0) {
        Child->setGeometry(Area.left(), Area.top(), Area.width(), Size.height());
        Area.setTop(Area.top() + Size.height());
      } else if (qstrcmp(Edge, "bottom") == 0) {
        Child->setGeometry(Area.left(), Area.bottom() + 1 - Size.height(), Area.width(),
                           Size.height());
        Area.setBottom(Area.bottom() - Size.height());
      } else if (qstrcmp(Edge, "left") == 0) {
        Child->setGeometry(Area.left(), Area.top(), Size.width(), Area.height());
        Area.setLeft(Area.left() + Size.width());
      } else {
        Child->setGeometry(Area.right() + 1 - Size.width(), Area.top(), Size.width(),
                           Area.height());
        Area.setRight(Area.right() - Size.width());
      }
    }
  }
  for (QWidget* Child : Children) {
    if (AlignOf(Child) == QLatin1String("client")) Child->setGeometry(Area);
  }
}
