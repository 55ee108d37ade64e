// The window and the room it has: it fits the screen at any scale factor, the status bar ends a
// message too long for it in "…", and the preview can keep the whole picture in view.
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "test_main.h"
#include "widgets/image.h"
#include "widgets/status_bar.h"
#include "window_fixture.h"

namespace {

QImage Wide() {
  QImage picture(1280, 720, QImage::Format_BGR888);
  picture.fill(Qt::darkGreen);
  return picture;
}

}  // namespace

class TWindowRoomTest : public QObject {
  Q_OBJECT

 private slots:
  // Also run with QT_SCALE_FACTOR=2, where the layout's window is larger than the screen.
  void TheWindowFitsTheScreen() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.Start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect room = window.screen()->availableGeometry();
    QVERIFY2(window.minimumWidth() <= room.width() && window.minimumHeight() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4")
                            .arg(window.minimumWidth())
                            .arg(window.minimumHeight())
                            .arg(room.width())
                            .arg(room.height())));
    QVERIFY(window.width() <= room.width() && window.height() <= room.height());
  }

  void ALongMessageEndsInAnEllipsis() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.Start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* status = fixture.Control<TStatusBar>("StatusBar1");
    const QString whole = QStringLiteral("カメラの映像が途切れました。").repeated(20);
    status->showMessage(whole);
    QCOMPARE(status->currentMessage(), whole);
    QVERIFY(status->ShownText().endsWith(QChar(0x2026)));
    QVERIFY(whole.startsWith(status->ShownText().chopped(1)));
    QCOMPARE(status->toolTip(), whole);
    status->showMessage(QStringLiteral("短い"));
    QCOMPARE(status->ShownText(), QStringLiteral("短い"));
    QVERIFY(status->toolTip().isEmpty());
  }

  // Fitted to the window, the whole picture is in view and in the middle at any window size; the
  // zoom bar's own zoom comes back when fitting is switched off.
  void FitToWindowKeepsThePictureWhole() {
    TWindowFixture fixture;
    TF_Pelmora& window = fixture.StartShowing(Wide());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* preview = fixture.Control<TImage>("ImgVideo");
    auto* box = fixture.Control<QScrollArea>("ScrollBox1");
    QCOMPARE(preview->size(), QSize(768, 432));
    window.SetOptions({.FitToWindow = true});
    for (const QSize size : {window.minimumSize(), QSize(1000, 700), QSize(1400, 1000)}) {
      window.resize(size);
      QCoreApplication::processEvents();
      const QRect view = box->viewport()->rect();
      const QRect place(preview->mapTo(box->viewport(), QPoint(0, 0)), preview->size());
      const QString where = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
      QVERIFY2(view.contains(place), qPrintable(where));
      QVERIFY2(place.width() >= view.width() - 1 || place.height() >= view.height() - 1,
               qPrintable(where));
      QVERIFY2(qAbs(place.left() - (view.right() - place.right())) <= 1, qPrintable(where));
      QVERIFY2(qAbs(place.top() - (view.bottom() - place.bottom())) <= 1, qPrintable(where));
      QVERIFY2(!box->horizontalScrollBar()->isVisible(), qPrintable(where));
    }
    QVERIFY(!fixture.Control<QScrollBar>("ScrollBar1")->isEnabled());
    window.SetOptions({});
    QCOMPARE(preview->size(), QSize(768, 432));
    QVERIFY(fixture.Control<QScrollBar>("ScrollBar1")->isEnabled());
  }
};

PELMORA_TEST_MAIN(TWindowRoomTest)
#include "window_room_test.moc"
