// A status bar whose message never stops in the middle of a word: a message too long for the bar
// ends in "…", and the whole text shows when the pointer rests on it.
#pragma once

#include <QStatusBar>

class TStatusBar : public QStatusBar {
  Q_OBJECT

 public:
  explicit TStatusBar(QWidget* Parent = nullptr);

  // The message as the bar shows it.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  QRect TextArea() const;
  void UpdateToolTip();
};
