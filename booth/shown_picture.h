// The picture the preview shows and whether it is live. While the camera is in trouble (it
// stopped, failed or sends nothing good) the last live picture is held, dimmed once, under the
// reason; the shutter saves only a live picture.
#pragma once

#include <QImage>
#include <QString>

class TShownPicture {
 public:
  // A new live picture: any trouble is over.
  void ShowLive(QImage Picture);
  // Holds the last live picture, dimmed, with Reason. A second trouble only changes the reason:
  // the picture is dimmed from the live one once, never again.
  void Hold(const QString& Reason);
  // The trouble is over: the last live picture shows until the next one comes.
  void Release() { fReason.clear(); }
  // Forgets every picture (another camera is chosen).
  void Clear();

  bool Held() const { return !fReason.isEmpty(); }
  const QString& Reason() const { return fReason; }
  // What the preview shows: the live picture, or the held one while in trouble.
  const QImage& Picture() const { return Held() ? fHeld : fLive; }
  // What the shutter saves: the live picture, none while held.
  QImage Saveable() const { return Held() ? QImage() : fLive; }

 private:
  QImage fLive;
  QImage fHeld;
  QString fReason;
};
