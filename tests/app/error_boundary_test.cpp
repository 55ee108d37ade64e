// The error boundary: what a handler throws is shown with its text, in one box at a time.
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

  // At start-up a message waits for the window and then opens over it, never alone on an empty
  // screen.
  void StartUpMessagesWaitForTheWindow() {
    TMessageBoxReporter reporter;
    reporter.WaitForWindow();
    reporter.Report("broken stamp");
    QCoreApplication::processEvents();
    QVERIFY(OpenBoxes().isEmpty());
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    reporter.ShowOver(&window);
    QTRY_COMPARE(OpenBoxes().size(), 1);
    QMessageBox* box = OpenBoxes()[0];
    QCOMPARE(box->text(), QString("broken stamp"));
    QCOMPARE(box->parentWidget(), &window);
    box->accept();
    QTRY_VERIFY(OpenBoxes().isEmpty());
  }

  // One box at a time: a later error waits until the open box is closed, the same error is not
  // queued twice, and once its box is closed an error is shown again.
  void OneBoxAtATime() {
    TMessageBoxReporter reporter;
    InEventLoop([&] {
      reporter.Report("frame failed");
      reporter.Report("frame failed");
      reporter.Report("another failure");
      reporter.Report("another failure");
    });
    QList<QMessageBox*> boxes = OpenBoxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0]->text(), QString("frame failed"));

    boxes[0]->done(QMessageBox::Ok);
    QTRY_VERIFY(OpenBoxes().size() == 1 && OpenBoxes()[0]->text() == "another failure");
    OpenBoxes()[0]->done(QMessageBox::Ok);
    QTRY_COMPARE(OpenBoxes().size(), 0);

    InEventLoop([&] { reporter.Report("frame failed"); });
    QCOMPARE(OpenBoxes().size(), 1);
    OpenBoxes().first()->done(QMessageBox::Ok);
    QTRY_COMPARE(OpenBoxes().size(), 0);
  }
};

PELMORA_TEST_MAIN(TErrorBoundaryTest)
#include "error_boundary_test.moc"
