// Docking of child widgets to the edges of their parent, the way the window's stored layout asks
// for it: a child whose "align" property is "top", "bottom", "left", "right" or "client" is
// stretched along that edge (client: it fills what its docked siblings leave); children without
// the property keep the place the layout gave them.
#pragma once

#include <QRect>

class QWidget;

// Lays out the docked children of Parent inside Area, in the order the parent holds them.
void DockChildren(QWidget* Parent, QRect Area);
