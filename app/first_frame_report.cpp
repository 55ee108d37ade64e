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
    const auto* Preview = qobject_cast<TImage*>(Watched);
    if (Event->type() == QEvent::Paint && Preview && !Preview->Picture().isNull() && !Seen) {
      Seen = true;
      // Reported once this paint is done, from the event loop.
      QTimer::singleShot(0, [] {
        std::printf("first frame shown\n");
        std::fflush(stdout);
        QApplication::quit();
      });
    }
    return false;
  }

 private:
  bool Seen = false;
};

}  // namespace

void QuitAtFirstFrameShown(QWidget& Window) {
  if (auto* Preview = Window.findChild<TImage*>(QStringLiteral("ImgVideo")))
    Preview->installEventFilter(new TFirstFrameWatch(&Window));
}
