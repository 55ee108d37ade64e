/*
 * Polls the window with a timer until it is ready or the polls run out, then grabs it into the
 * file and quits.
 */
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
  auto* poll = new QTimer(&Window);
  poll->setInterval(PollMilliseconds);
  QObject::connect(poll, &QTimer::timeout, &Window, [&Window, File, poll, polls = 0]() mutable {
    const auto* preview = Window.findChild<TImage*>(QStringLiteral("ImgVideo"));
    const auto* hint = Window.findChild<QWidget*>(QStringLiteral("l_NoCamera"));
    const bool showing = (preview && !preview->Picture().isNull()) || (hint && hint->isVisible());
    // Active, so that the focused control shows its mark, also on a display without a window
    // manager.
    if (!Window.isActiveWindow()) Window.activateWindow();
    // Only a poll that finds the window not ready is counted, and the 100th of them falls through,
    // so after 100 × 100 ms the window is saved as it is.
    if (!(showing && Window.isActiveWindow()) && ++polls < GiveUpPolls) return;
    poll->stop();
    Window.grab().save(File);
    QApplication::quit();
  });
  poll->start();
}
