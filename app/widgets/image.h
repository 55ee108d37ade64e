// An image control: shows its picture from its top-left corner, either scaled to fit its box with
// the picture's aspect ratio kept (proportional) or unscaled. A scaled picture is drawn smoothly;
// Picture() is always the picture as given, pixel for pixel.
#pragma once

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool proportional READ proportional WRITE setProportional)

 public:
  explicit TImage(QWidget* Parent = nullptr);

  const QImage& Picture() const { return Shown; }
  void SetPicture(const QImage& Picture);

  bool proportional() const { return Proportional; }
  void setProportional(bool On);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QImage Shown;
  bool Proportional = false;
};
