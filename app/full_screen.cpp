/*
 * Paints the whole view from stored state: the setters keep a value and ask for an update, and
 * paintEvent draws the layers from back to front, so that later ones cover earlier ones. Two
 * timers act on their own: one clears the note, the other repaints while the flash fades. Keys and
 * clicks only become ShootAsked; the shot itself is left to whoever receives that signal.
 */
#include "full_screen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "countdown_digits.h"

namespace {
constexpr int FlashMilliseconds = 250;
constexpr int FlashFrameMilliseconds = 16;
constexpr int ThumbnailFraction = 6;  // of the view's width
constexpr int ThumbnailMargin = 16;
constexpr int NoteMilliseconds = 4000;
constexpr int NoteFontDivisor = 30;  // of the view's height
}  // namespace

TFullScreenView::TFullScreenView(QWidget* Parent) : QWidget(Parent, Qt::Window) {
  setObjectName(QStringLiteral("FullScreenView"));
  setWindowTitle(QStringLiteral("Pelmora"));
  // Qt does not clear the background with this attribute, so paintEvent has to cover every pixel
  // itself; its black fill does that.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::BlankCursor);
  fNoteTime.setSingleShot(true);
  fNoteTime.setInterval(NoteMilliseconds);
  connect(&fNoteTime, &QTimer::timeout, this, [this] {
    fNote.clear();
    update();
  });
  fFlash.setInterval(FlashFrameMilliseconds);
  connect(&fFlash, &QTimer::timeout, this, [this] {
    // The update after the stop is needed: it paints the view once more without the flash, which
    // would otherwise leave its last faint white on the screen.
    if (fFlashAge.elapsed() >= FlashMilliseconds) fFlash.stop();
    update();
  });
}

void TFullScreenView::SetPicture(const QImage& Picture) {
  fPicture = Picture;
  update();
}

void TFullScreenView::SetTrouble(const QString& Text) {
  if (Text == fTrouble) return;
  fTrouble = Text;
  update();
}

void TFullScreenView::SetCountdown(int Remaining) {
  fCountdown = Remaining;
  update();
}

void TFullScreenView::ShowNote(const QString& Text) {
  fNote = Text;
  // Starting a running timer begins its time anew, so a note that replaces another gets its full
  // four seconds.
  fNoteTime.start();
  update();
}

void TFullScreenView::SetRecording(int Seconds) {
  fRecording = Seconds;
  update();
}

void TFullScreenView::ShowShot(const QImage& Photo, bool WithFlash) {
  // A null Photo keeps the former thumbnail, yet the flash can still run.
  if (!Photo.isNull())
    fThumbnail =
        Photo.scaledToWidth(std::max(1, width() / ThumbnailFraction), Qt::SmoothTransformation);
  if (WithFlash) {
    fFlashAge.start();
    fFlash.start();
  }
  update();
}

void TFullScreenView::ShowThumbnail(const QImage& Picture) {
  if (Picture.isNull()) return;
  // A tall strip keeps to the lower half of the view.
  const QSize box(std::max(1, width() / ThumbnailFraction), std::max(1, height() / 2));
  // In a view of 1920 x 1080 the box is 320 x 540, so a strip of 600 x 1800 becomes 180 x 540.
  fThumbnail = Picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  update();
}

QRect TFullScreenView::PictureArea() const {
  if (fPicture.isNull()) return {};
  // A 640 x 480 picture in a view of 1920 x 1080 is fitted to 1440 x 1080 and starts at x = 240.
  const QSize fitted = fPicture.size().scaled(size(), Qt::KeepAspectRatio);
  return {QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

void TFullScreenView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (!fPicture.isNull()) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PictureArea(), fPicture);
  }
  if (!fThumbnail.isNull()) {
    const QRect place(QPoint(ThumbnailMargin, height() - ThumbnailMargin - fThumbnail.height()),
                      fThumbnail.size());
    painter.fillRect(place.adjusted(-3, -3, 3, 3), Qt::white);
    painter.drawImage(place, fThumbnail);
  }
  if (!fTrouble.isEmpty()) {
    // Across the top, as the window's line over its preview.
    QFont font = painter.font();
    font.setPixelSize(std::max(14, height() / NoteFontDivisor));
    painter.setFont(font);
    const int margin = font.pixelSize() / 2;
    const QRect area(margin, margin, width() - 2 * margin, height() / 3);
    const QRect text =
        painter.fontMetrics().boundingRect(area, Qt::TextWordWrap | Qt::AlignHCenter, fTrouble);
    const QRect place(area.left(), area.top(), area.width(), text.height() + 2 * margin);
    painter.fillRect(place, QColor(0, 0, 0, 190));
    painter.setPen(Qt::white);
    painter.drawText(place.adjusted(margin, margin, -margin, -margin),
                     Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, fTrouble);
  }
  if (!fNote.isEmpty()) {
    QFont font = painter.font();
    font.setPixelSize(std::max(14, height() / NoteFontDivisor));
    painter.setFont(font);
    const QRect text = painter.fontMetrics().boundingRect(fNote).adjusted(
        -font.pixelSize(), -font.pixelSize() / 2, font.pixelSize(), font.pixelSize() / 2);
    // The box ends its own height above the bottom edge: one 60 high in a view of 1080 reaches
    // from 960 to 1020.
    const QRect place(QPoint((width() - text.width()) / 2, height() - 2 * text.height()),
                      text.size());
    painter.fillRect(place, QColor(0, 0, 0, 170));
    painter.setPen(Qt::white);
    painter.drawText(place, Qt::AlignCenter, fNote);
  }
  // Zero counts as recording, so the mark shows from the clip's first second; only a negative
  // value hides it.
  if (fRecording >= 0) {
    // A red mark and the clip's time in the top right corner.
    QFont font = painter.font();
    font.setPixelSize(std::max(14, height() / NoteFontDivisor));
    font.setBold(true);
    painter.setFont(font);
    // Seconds are padded to two digits and minutes are not: 65 gives "1:05".
    const QString time =
        QStringLiteral("%1:%2").arg(fRecording / 60).arg(fRecording % 60, 2, 10, QLatin1Char('0'));
    const int size = font.pixelSize();
    const QRect text = painter.fontMetrics().boundingRect(time);
    // The three extra sizes hold half a size of space, the mark, another half before the text, and
    // one size after it.
    const QRect box(width() - ThumbnailMargin - text.width() - 3 * size, ThumbnailMargin,
                    text.width() + 3 * size, 2 * size);
    painter.fillRect(box, QColor(0, 0, 0, 150));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 32, 32));
    painter.drawEllipse(QRect(box.x() + size / 2, box.y() + size / 2, size, size));
    painter.setPen(Qt::white);
    painter.drawText(box.adjusted(2 * size, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, time);
  }
  // Without a picture the area is empty, and the digits are centred on the whole view instead.
  PaintCountdownDigits(painter, PictureArea().isEmpty() ? rect() : PictureArea(), fCountdown);
  if (fFlash.isActive()) {
    // The white fades evenly: after 125 ms left is 0.5 and the alpha 127. A paint can come later
    // than 250 ms while the timer is still active, so the value is held at zero or above.
    const double left = 1.0 - static_cast<double>(fFlashAge.elapsed()) / FlashMilliseconds;
    painter.fillRect(rect(), QColor(255, 255, 255, static_cast<int>(255 * std::max(0.0, left))));
  }
}

void TFullScreenView::keyPressEvent(QKeyEvent* Event) {
  switch (Event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A held key asks for one shot only; its repeats are swallowed here too.
      if (!Event->isAutoRepeat()) emit ShootAsked();
      return;
    default:
      QWidget::keyPressEvent(Event);
  }
}

void TFullScreenView::closeEvent(QCloseEvent* Event) {
  QWidget::closeEvent(Event);
  emit Closed();
}

void TFullScreenView::mouseReleaseEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton) emit ShootAsked();
}
