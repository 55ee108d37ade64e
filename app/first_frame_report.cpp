/*
 * An event filter on the preview waits for the first paint event that finds a picture set, then
 * reports and quits.
 */
#include "first_frame_report.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "widgets/image.h"

namespace {

class TFirstFrameWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    const auto* preview = qobject_cast<TImage*>(Watched);
    // Seen keeps a further paint, arriving before the program has quit, from reporting again.
    if (Event->type() == QEvent::Paint && preview && !preview->Picture().isNull() && !Seen) {
      Seen = true;
      // Reported once this paint is done, from the event loop.
      QTimer::singleShot(0, [] {
        std::printf("first frame shown\n");
        std::fflush(stdout);
        QApplication::quit();
      });
    }
    // False passes the event on, so the preview still paints itself.
    return false;
  }

 private:
  bool Seen = false;
};

}  // namespace

void QuitAtFirstFrameShown(QWidget& Window) {
  if (auto* preview = Window.findChild<TImage*>(QStringLiteral("ImgVideo")))
    preview->installEventFilter(new TFirstFrameWatch(&Window));
}
