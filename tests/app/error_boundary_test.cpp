// The error boundary: what a handler throws is shown with its text, and the same error while its
// box is open opens no second box.
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <stdexcept>

#include "error_boundary.h"
#include "scripted_camera.h"
#include "test_main.h"

namespace {

QList<QMessageBox*> OpenBoxes() {
  QList<QMessageBox*> boxes;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(window);
    if (box && box->isVisible()) boxes.append(box);
  }
  return boxes;
}

// Runs Step inside a running event loop, as a handler runs.
void InEventLoop(const std::function<void()>& Step) {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&] {
    Step();
    loop.quit();
  });
  loop.exec();
}

}  // namespace

class TErrorBoundaryTest : public QObject {
  Q_OBJECT

 private slots:
  void ReportsWhatAHandlerThrows() {
    TRecordingReporter reporter;
    RunGuarded(reporter, [] { throw std::runtime_error("カメラが見つかりません"); });
    RunGuarded(reporter, [] { throw 42; });
    RunGuarded(reporter, [] {});
    QCOMPARE(reporter.Reports,
             (QStringList{"カメラが見つかりません", "原因の分からないエラーが起きました。"}));
  }

  void SameErrorDoesNotStackBoxes() {
    TMessageBoxReporter reporter;
    InEventLoop([&] {
      reporter.Report("frame failed");
      reporter.Report("frame failed");
      reporter.Report("another failure");
    });
    QList<QMessageBox*> boxes = OpenBoxes();
    QCOMPARE(boxes.size(), 2);
    QStringList texts;
    for (QMessageBox* box : boxes) texts.append(box->text());
    texts.sort();
    QCOMPARE(texts, (QStringList{"another failure", "frame failed"}));

    // Once its box is closed, the error is shown again.
    for (QMessageBox* box : boxes) box->done(QMessageBox::Ok);
    QTRY_COMPARE(OpenBoxes().size(), 0);
    InEventLoop([&] { reporter.Report("frame failed"); });
    QCOMPARE(OpenBoxes().size(), 1);
    OpenBoxes().first()->done(QMessageBox::Ok);
    QTRY_COMPARE(OpenBoxes().size(), 0);
  }
};

PELMORA_TEST_MAIN(TErrorBoundaryTest)
#include "error_boundary_test.moc"
