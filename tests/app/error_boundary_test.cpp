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
  QList<QMessageBox*> Boxes;
  for (QWidget* Window : QApplication::topLevelWidgets()) {
    auto* Box = qobject_cast<QMessageBox*>(Window);
    if (Box && Box->isVisible()) Boxes.append(Box);
  }
  return Boxes;
}

// Runs Step inside a running event loop, as a handler runs.
void InEventLoop(const std::function<void()>& Step) {
  QEventLoop Loop;
  QTimer::singleShot(0, &Loop, [&] {
    Step();
    Loop.quit();
  });
  Loop.exec();
}

}  // namespace

class TErrorBoundaryTest : public QObject {
  Q_OBJECT

 private slots:
  void ReportsWhatAHandlerThrows() {
    TRecordingReporter Reporter;
    RunGuarded(Reporter, [] { throw std::runtime_error("カメラが見つかりません"); });
    RunGuarded(Reporter, [] { throw 42; });
    RunGuarded(Reporter, [] {});
    QCOMPARE(Reporter.Reports,
             (QStringList{"カメラが見つかりません", "原因の分からないエラーが起きました。"}));
  }

  void SameErrorDoesNotStackBoxes() {
    TMessageBoxReporter Reporter;
    InEventLoop([&] {
      Reporter.Report("frame failed");
      Reporter.Report("frame failed");
      Reporter.Report("another failure");
    });
    QList<QMessageBox*> Boxes = OpenBoxes();
    QCOMPARE(Boxes.size(), 2);
    QStringList Texts;
    for (QMessageBox* Box : Boxes) Texts.append(Box->text());
    Texts.sort();
    QCOMPARE(Texts, (QStringList{"another failure", "frame failed"}));

    // Once its box is closed, the error is shown again.
    for (QMessageBox* Box : Boxes) Box->done(QMessageBox::Ok);
    QTRY_COMPARE(OpenBoxes().size(), 0);
    InEventLoop([&] { Reporter.Report("frame failed"); });
    QCOMPARE(OpenBoxes().size(), 1);
    OpenBoxes().first()->done(QMessageBox::Ok);
    QTRY_COMPARE(OpenBoxes().size(), 0);
  }
};

PELMORA_TEST_MAIN(TErrorBoundaryTest)
#include "error_boundary_test.moc"
