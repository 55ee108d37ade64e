#include "widgets/list_box.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

class TFixedHeightDelegate : public QStyledItemDelegate {
 public:
  TFixedHeightDelegate(int Height, QObject* Parent) : QStyledItemDelegate(Parent), Height(Height) {}

  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    return {QStyledItemDelegate::sizeHint(Option, Index).width(), Height};
  }

 private:
  int Height;
};

}  // namespace

TListBox::TListBox(QWidget* Parent) : QListWidget(Parent) {
  connect(this, &QListWidget::clicked, this, &TListBox::Click);
}

void TListBox::setItemHeight(int Height) {
  ItemHeight = Height;
  QAbstractItemDelegate* Old = itemDelegate();
  setItemDelegate(Height > 0 ? new TFixedHeightDelegate(Height, this) : new QStyledItemDelegate(this));
  if (Old && Old->parent() == this) Old->deleteLater();
}

void TListBox::keyPressEvent(QKeyEvent* Event) {
  const int Before = currentRow();
  QListWidget::keyPressEvent(Event);
  if (currentRow() != Before) emit Click();
}
