// A panel with a one-pixel bevel whose docked children follow it when it is resized.
#pragma once

#include <QFrame>

class TPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* Parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* Event) override;
};
