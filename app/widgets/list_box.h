// A list box that shows a list model and reports the user's choice as Click: a left click on an
// item (also on the item already selected, so choosing it again retries), a change of selection by
// the left button (also one whose button is let go beside the item), or one by the keyboard. Other
// mouse buttons choose nothing, and selections made from code raise no Click. The row chosen is
// the view's current index.
#pragma once

#include <QListView>

class TListBox : public QListView {
  Q_OBJECT
  Q_PROPERTY(int itemHeight READ itemHeight WRITE setItemHeight)

 public:
  explicit TListBox(QWidget* Parent = nullptr);

  // The height of every row in pixels; 0 leaves it to the style.
  int itemHeight() const { return fItemHeight; }
  void setItemHeight(int Height);
  // The current index's row, -1 with none.
  int CurrentRow() const { return currentIndex().row(); }
  // Makes Row the current index (none for -1) without raising Click.
  void SetCurrentRow(int Row);

 signals:
  void Click();

 protected:
  void keyPressEvent(QKeyEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  int fItemHeight = 0;
  int fRowBeforePress = -1;
};
