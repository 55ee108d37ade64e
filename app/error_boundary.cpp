#include "error_boundary.h"
#include "window_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <exception>

void TMessageBoxReporter::Report(const QString& Text) {
  if (OpenTexts.contains(Text)) return;
  OpenTexts.insert(Text);
  // Outside the event loop (before it starts, or at tear-down after it ended) the box waits for
  // its answer; inside it, the box must not nest a second loop under the handler that failed.
  if (QThread::currentThread()->loopLevel() == 0) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), Text, QMessageBox::Ok);
    box.exec();
    OpenTexts.remove(Text);
    return;
  }
  auto* box = new QMessageBox(QMessageBox::Critical, QApplication::applicationName(), Text,
                              QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  QObject::connect(box, &QMessageBox::finished, box, [this, Text] { OpenTexts.remove(Text); });
  box->show();
}

void RunGuarded(TErrorReporter& Reporter, const std::function<void()>& Handler) noexcept {
  try {
    Handler();
  } catch (const std::exception& failure) {
    Reporter.Report(QString::fromUtf8(failure.what()));
  } catch (...) {
    Reporter.Report(WindowText::UnknownError());
  }
}
