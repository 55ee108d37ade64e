// An image control: shows its picture from its top-left corner, either scaled to fit its box with
// the picture's aspect ratio kept (proportional) or unscaled. Scaling samples whole pixels and is
// done once for each picture and box size, not on every paint.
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
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void FitToBox();

  QImage Shown;   // the picture as given
  QImage Fitted;  // Shown scaled to the box, while proportional
  bool Proportional = false;
};
