// The rows of a list as the user sees them, read through its view from the model it shows, for
// comparing a list with what a test expects.
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QStringList>

// The texts of the rows, top to bottom.
inline QStringList Entries(const QAbstractItemView* List) {
  QStringList texts;
  const QAbstractItemModel* model = List->model();
  for (int row = 0; row < model->rowCount(); ++row)
    texts.append(model->index(row, 0).data(Qt::DisplayRole).toString());
  return texts;
}

inline int RowCount(const QAbstractItemView* List) { return List->model()->rowCount(); }

// The row the list shows as chosen, -1 with none.
inline int CurrentRow(const QAbstractItemView* List) { return List->currentIndex().row(); }

// Makes Row the chosen one from code, as a test does before it calls the list's handler.
inline void SetCurrentRow(QAbstractItemView* List, int Row) {
  List->setCurrentIndex(List->model()->index(Row, 0));
}

// Where Row lies in the list's viewport.
inline QRect RowRect(const QAbstractItemView* List, int Row) {
  return List->visualRect(List->model()->index(Row, 0));
}
