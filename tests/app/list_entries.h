// The texts of a list box's rows, top to bottom, for comparing a list with what a test expects.
#pragma once

#include <QListWidget>
#include <QStringList>

inline QStringList Entries(const QListWidget* List) {
  QStringList texts;
  for (int i = 0; i < List->count(); ++i) texts.append(List->item(i)->text());
  return texts;
}
