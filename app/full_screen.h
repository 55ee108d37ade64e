// The preview alone on the whole screen, for a booth at a party: the picture fills the screen
// with its aspect kept, the countdown's digits lie over it, a short white flash and the last
// photo's thumbnail show each shot. Space, Enter or a click asks for a shot.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

class TFullScreenView : public QWidget {
  Q_OBJECT

 public:
  explicit TFullScreenView(QWidget* Parent = nullptr);

  void SetPicture(const QImage& Picture);
  // Why the picture is not live, shown across its top; empty while live.
  void SetTrouble(const QString& Text);
  const QString& Trouble() const { return fTrouble; }
  const QImage& Picture() const { return fPicture; }
  // The countdown's seconds left, 0 for none.
  void SetCountdown(int Remaining);
  // Shows Text at the foot of the view for a few seconds: how to shoot and leave at first, then
  // what a key changed.
  void ShowNote(const QString& Text);
  const QString& Note() const { return fNote; }
  // A clip is being recorded for Seconds (a red mark and the time in a corner); -1 for none.
  void SetRecording(int Seconds);
  int RecordingSeconds() const { return fRecording; }
  // A photo was taken: the flash starts (unless switched off) and Photo becomes the thumbnail.
  void ShowShot(const QImage& Photo, bool WithFlash = true);
  // Picture becomes the thumbnail, without a flash (a burst's strip).
  void ShowThumbnail(const QImage& Picture);
  bool Flashing() const { return fFlash.isActive(); }
  const QImage& Thumbnail() const { return fThumbnail; }
  // Where the picture lies on the view, its aspect kept.
  QRect PictureArea() const;

 signals:
  void ShootAsked();
  // The view was closed (by the window manager); it is hidden now.
  void Closed();

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;

 private:
  QImage fPicture;
  QImage fThumbnail;
  int fCountdown = 0;
  int fRecording = -1;
  QString fNote;
  QString fTrouble;
  QTimer fNoteTime;
  QTimer fFlash;  // repaints while the flash fades
  QElapsedTimer fFlashAge;
};
