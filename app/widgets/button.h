// A push button whose caption can wrap over several lines when it is wider than the button. A
// Japanese caption has no spaces to break at, so breakAfter names the words after which a line
// may end, separated by "|" (say "保存先|フォルダ"): the caption then fills each line with as many
// whole words as fit, and breaks inside a word only when that word alone is too wide. A caption
// whose lines would fill the button from edge to edge is condensed (as the labels are) until it
// keeps clear of them.
#pragma once

#include <QFont>
#include <QFontMetrics>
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

  // The caption as it is drawn in Area: the caption itself, or with line breaks after the words
  // of breakAfter when it does not fit on one line, in CaptionFont.
  QString LaidOutCaption(const QString& Caption, const QRect& Area) const;
  // The font a wrapping caption is drawn in: the button's, condensed down to 70 % while its lines
  // would come nearer the top and bottom than a margin.
  QFont CaptionFont(const QString& Caption, const QRect& Area) const;
  // Where a wrapping caption is drawn.
  QRect CaptionArea() const;

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QString LaidOut(const QString& Caption, const QRect& Area, const QFontMetrics& Metrics) const;

  bool fWordWrap = false;
  QString fBreakAfter;
};
