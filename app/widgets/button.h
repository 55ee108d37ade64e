// A push button whose caption can wrap over several lines when it is wider than the button. A
// caption that does not fit on one line breaks first after breakAfter (say after a whole word of
// a Japanese caption, which has no spaces), and only then wherever the text allows.
#pragma once

#include <QPushButton>

class TButton : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)
  Q_PROPERTY(QString breakAfter READ breakAfter WRITE setBreakAfter)

 public:
  explicit TButton(QWidget* Parent = nullptr);

  bool wordWrap() const { return fWordWrap; }
  void setWordWrap(bool On);
  QString breakAfter() const { return fBreakAfter; }
  void setBreakAfter(const QString& Text);

  // The caption as it is drawn in Area: the caption itself, or with a line break after
  // breakAfter when it does not fit on one line.
  QString LaidOutCaption(const QString& Caption, const QRect& Area) const;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  bool fWordWrap = false;
  QString fBreakAfter;
};
