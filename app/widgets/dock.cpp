/*
 * Gives docked children their geometry by cutting a strip off the remaining area for each edge
 * child, then handing the rest to the client.
 */
#include "widgets/dock.h"

#include <QVariant>
#include <QWidget>

namespace {

QString AlignOf(const QWidget* Child) { return Child->property("align").toString(); }

}  // namespace

void DockChildren(QWidget* Parent, QRect Area) {
  const auto children = Parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Edges first, in the order top, bottom, left, right; what remains goes to the client child.
  for (const char* edge : {"top", "bottom", "left", "right"}) {
    // Siblings on one edge stack inwards: top children 30 and 20 high, in an area starting at 0,
    // land at 0 and 30 and leave the rest from 50.
    for (QWidget* child : children) {
      if (AlignOf(child) != QLatin1String(edge)) continue;
      const QSize size = child->size();
      if (qstrcmp(edge, "top") == 0) {
        child->setGeometry(Area.left(), Area.top(), Area.width(), size.height());
        Area.setTop(Area.top() + size.height());
      } else if (qstrcmp(edge, "bottom") == 0) {
        // QRect::bottom() is the last row inside, hence the + 1: with rows 0 to 99, a child 20
        // high starts at 80 and the area then ends at 79.
        child->setGeometry(Area.left(), Area.bottom() + 1 - size.height(), Area.width(),
                           size.height());
        Area.setBottom(Area.bottom() - size.height());
      } else if (qstrcmp(edge, "left") == 0) {
        child->setGeometry(Area.left(), Area.top(), size.width(), Area.height());
        Area.setLeft(Area.left() + size.width());
      } else {
        child->setGeometry(Area.right() + 1 - size.width(), Area.top(), size.width(),
                           Area.height());
        Area.setRight(Area.right() - size.width());
      }
    }
  }
  for (QWidget* child : children) {
    if (AlignOf(child) == QLatin1String("client")) child->setGeometry(Area);
  }
}
