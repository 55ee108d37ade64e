// An image control: shows its picture from its top-left corner, either scaled to fit its box with
// the picture's aspect ratio kept (proportional) or unscaled. Scaling is smooth (each pixel the
// average of the picture's area under it) and done once for each picture and box size, not on
// every paint, and only for the part that is painted: a preview larger than its scroll box scales
// what can be seen, and the rest when it is scrolled into view. Picture() is always the picture
// as given, pixel for pixel.
#pragma once

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool proportional READ proportional WRITE setProportional)

 public:
  explicit TImage(QWidget* Parent = nullptr);

  const QImage& Picture() const { return fShown; }
  void SetPicture(const QImage& Picture);

  bool proportional() const { return fProportional; }
  void setProportional(bool On);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void MarkOpaque();

  QImage fShown;   // the picture as given
  QImage fFitted;  // Shown scaled to the box, while proportional
  QRect fScaled;   // the part of fFitted that holds the scaled fShown
  bool fProportional = false;
};
