#include "widgets/list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

class TFixedHeightDelegate : public QStyledItemDelegate {
 public:
  TFixedHeightDelegate(int Height, QObject* Parent)
      : QStyledItemDelegate(Parent), fHeight(Height) {}

  // Without a horizontal scroll bar a row is no wider than the list, so that a long text ends
  // in "…" (the list's elide mode) instead of running out of sight.
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    const auto* list = qobject_cast<const QAbstractScrollArea*>(parent());
    const bool fitWidth = list && list->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
    return {fitWidth ? 0 : QStyledItemDelegate::sizeHint(Option, Index).width(), fHeight};
  }

 private:
  int fHeight;
};

}  // namespace

TListBox::TListBox(QWidget* Parent) : QListView(Parent) {
  // One row is chosen at a time, and the rows are the model's, never edited here.
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TListBox::SetCurrentRow(int Row) {
  setCurrentIndex(model() ? model()->index(Row, 0) : QModelIndex());
}

void TListBox::setItemHeight(int Height) {
  fItemHeight = Height;
  QAbstractItemDelegate* old = itemDelegate();
  setItemDelegate(Height > 0 ? new TFixedHeightDelegate(Height, this)
                             : new QStyledItemDelegate(this));
  if (old && old->parent() == this) old->deleteLater();
}

void TListBox::keyPressEvent(QKeyEvent* Event) {
  const int before = CurrentRow();
  QListView::keyPressEvent(Event);
  if (CurrentRow() != before) emit Click();
}

// Only the left button chooses a row; the list view would select with any button, so the others
// never reach it.
void TListBox::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) {
    Event->accept();
    return;
  }
  fRowBeforePress = CurrentRow();
  QListView::mousePressEvent(Event);
}

void TListBox::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() != Qt::LeftButton) {
    Event->accept();
    return;
  }
  QListView::mouseReleaseEvent(Event);
  // The press already moved the selection; the choice counts even when the button is let go
  // elsewhere, so the list never shows a choice its handler has not seen.
  const bool onItem = indexAt(Event->position().toPoint()).isValid();
  if (CurrentRow() != fRowBeforePress || (onItem && Event->button() == Qt::LeftButton))
    emit Click();
}
