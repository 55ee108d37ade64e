// A push button whose caption can wrap over several lines when it is wider than the button.
#pragma once

#include <QPushButton>

class TButton : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)

 public:
  explicit TButton(QWidget* Parent = nullptr);

  bool wordWrap() const { return fWordWrap; }
  void setWordWrap(bool On);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  bool fWordWrap = false;
};
