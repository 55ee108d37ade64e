#include "error_boundary.h"
#include "booth/booth_messages.h"
#include "booth/exception_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <exception>

void TMessageBoxReporter::Report(const QString& Text) {
  if ((Open && OpenText == Text) || Waiting.contains(Text)) return;
  if (Open || Holding) {
    Waiting.append(Text);
    return;
  }
  Show(Text, QThread::currentThread()->loopLevel() > 0);
}

void TMessageBoxReporter::ShowOver(QWidget* Window) {
  Owner = Window;
  Holding = false;
  // From the event loop, once the window has been painted.
  QTimer::singleShot(0, &Context, [this] {
    if (!Open && !Waiting.isEmpty()) Show(Waiting.takeFirst(), true);
  });
}

void TMessageBoxReporter::Show(const QString& Text, bool InEventLoop) {
  Open = true;
  OpenText = Text;
  // Outside the event loop (before it starts, or at tear-down after it ended) the box waits for
  // its answer; inside it, the box must not nest a second loop under the handler that failed.
  if (!InEventLoop) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), Text, QMessageBox::Ok,
                    Owner);
    box.exec();
    Open = false;
    OpenText.clear();
    if (!Waiting.isEmpty()) Show(Waiting.takeFirst(), false);
    return;
  }
  auto* box = new QMessageBox(QMessageBox::Critical, QApplication::applicationName(), Text,
                              QMessageBox::Ok, Owner);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  // The next box opens from the event loop, never inside the code that closed this one.
  QObject::connect(box, &QMessageBox::finished, &Context,
                   [this] { QTimer::singleShot(0, &Context, [this] { Closed(); }); });
  box->show();
}

void TMessageBoxReporter::Closed() {
  Open = false;
  OpenText.clear();
  if (!Waiting.isEmpty()) Show(Waiting.takeFirst(), true);
}

void RunGuarded(TErrorReporter& Reporter, const std::function<void()>& Handler) noexcept {
  try {
    Handler();
  } catch (...) {
    Reporter.Report(CurrentExceptionText());
  }
}
