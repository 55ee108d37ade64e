#include "screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "widgets/image.h"

namespace {
constexpr int PollMilliseconds = 100;
constexpr int GiveUpPolls = 100;
}  // namespace

void SaveScreenshotWhenShowing(QWidget& Window, const QString& File) {
  auto* Poll = new QTimer(&Window);
  Poll->setInterval(PollMilliseconds);
  QObject::connect(Poll, &QTimer::timeout, &Window, [&Window, File, Poll, Polls = 0]() mutable {
    const auto* Preview = Window.findChild<TImage*>(QStringLiteral("ImgVideo"));
    if ((!Preview || Preview->Picture().isNull()) && ++Polls < GiveUpPolls) return;
    Poll->stop();
    Window.grab().save(File);
    QApplication::quit();
  });
  Poll->start();
}
