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
    const auto* Hint = Window.findChild<QWidget*>(QStringLiteral("l_NoCamera"));
    const bool Showing = (Preview && !Preview->Picture().isNull()) || (Hint && Hint->isVisible());
    // Active, so that the focused control shows its mark, also on a display without a window
    // manager.
    if (!Window.isActiveWindow()) Window.activateWindow();
    if (!(Showing && Window.isActiveWindow()) && ++Polls < GiveUpPolls) return;
    Poll->stop();
    Window.grab().save(File);
    QApplication::quit();
  });
  Poll->start();
}
