// The camera's flash in the window: a short white flash over the preview when a photo is taken,
// fading out in a quarter of a second.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

// White over the widget below it, fading to nothing, then hidden; clicks go through.
class TPreviewFlash : public QWidget {
  Q_OBJECT

 public:
  explicit TPreviewFlash(QWidget* Parent);
  // Starts the flash over Area of the parent (a flash that runs starts again).
  void Flash(const QRect& Area);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QTimer fFrames;  // repaints while the flash fades
  QElapsedTimer fAge;
};
