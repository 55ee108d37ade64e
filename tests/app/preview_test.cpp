// The capture graph's start and the preview: sizes from the format and the zoom, the frame timer,
// and a preview with nothing chosen.
#include <QAbstractItemView>
#include <QScrollArea>
#include <QScrollBar>

#include "imaging/preview_scaling.h"
#include "list_entries.h"
#include "test_main.h"
#include "widgets/image.h"
#include "window_fixture.h"

class TPreviewTest : public QObject {
  Q_OBJECT

 private slots:
  void PreviewSizes_data() {
    QTest::addColumn<int>("Width");
    QTest::addColumn<int>("Height");
    QTest::addColumn<int>("Position");
    QTest::addColumn<QSize>("Preview");
    QTest::newRow("640x480 at 30") << 640 << 480 << 30 << QSize(192, 144);
    QTest::newRow("640x480 at 60") << 640 << 480 << 60 << QSize(384, 288);
    QTest::newRow("640x480 at 100") << 640 << 480 << 100 << QSize(640, 480);
    QTest::newRow("1280x720 at 60") << 1280 << 720 << 60 << QSize(768, 432);
    QTest::newRow("cut toward zero") << 333 << 251 << 35 << QSize(116, 87);
    QTest::newRow("top-down format") << 640 << -480 << 60 << QSize(384, 288);
  }

  // Both the graph's start and the zoom slider size the preview by the same rule.
  void PreviewSizes() {
    QFETCH(int, Width);
    QFETCH(int, Height);
    QFETCH(int, Position);
    QFETCH(QSize, Preview);
    TWindowFixture fixture;
    fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", Width, Height, 16, 0)}, false}};
    TF_Pelmora& window = fixture.Create();
    auto* zoom = fixture.Control<QScrollBar>("ScrollBar1");
    auto* image = fixture.Control<TImage>("ImgVideo");

    zoom->setValue(Position);
    window.Timer_FirstTimer();
    QCOMPARE(image->size(), Preview);
    QCOMPARE(window.PictureHeight(), Height);

    zoom->setValue(Position == 100 ? 30 : 100);
    zoom->setValue(Position);
    QCOMPARE(image->size(), Preview);
  }

  // The zoom bar is a tab stop: Tab reaches it, arrows move it by 5 and Page keys by 10, and the
  // preview follows.
  void ZoomByKeyboard() {
    TWindowFixture fixture;
    fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 640, 480, 16, 0)}, false}};
    TF_Pelmora& window = fixture.Start();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* zoom = fixture.Control<QScrollBar>("ScrollBar1");
    fixture.Control<QWidget>("B_Show")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), zoom);

    struct TStep {
      Qt::Key Key;
      int Position;
    };
    for (const TStep& step :
         {TStep{Qt::Key_Right, 65}, TStep{Qt::Key_Left, 60}, TStep{Qt::Key_PageUp, 70},
          TStep{Qt::Key_PageDown, 60}, TStep{Qt::Key_Left, 55}}) {
      QTest::keyClick(QApplication::focusWidget(), step.Key);
      QCOMPARE(zoom->value(), step.Position);
    }
    QCOMPARE(fixture.Control<TImage>("ImgVideo")->size(), QSize(352, 264));
  }

  // At full size the scroll box scrolls over a preview larger than itself.
  void LargePreviewScrolls() {
    TWindowFixture fixture;
    fixture.Machine.Scripts = {{"Cam", {VideoType("MJPG", 1280, 720, 24, 0)}, false}};
    TF_Pelmora& window = fixture.Create();
    fixture.Control<QScrollBar>("ScrollBar1")->setValue(30);
    window.Timer_FirstTimer();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* box = fixture.Control<QScrollArea>("ScrollBox1");
    QCOMPARE(fixture.Control<TImage>("ImgVideo")->size(), QSize(384, 216));
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
    fixture.Control<QScrollBar>("ScrollBar1")->setValue(100);
    QCOMPARE(fixture.Control<TImage>("ImgVideo")->size(), QSize(1280, 720));
    QVERIFY(box->horizontalScrollBar()->maximum() > 0);
    QVERIFY(box->verticalScrollBar()->maximum() > 0);
  }

  // The frame timer shows the newest frame while the graph plays, and nothing else.
  void FrameTimerShowsNewestFrame() {
    TWindowFixture fixture;
    fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 64, 48, 16, 0)}, false}};
    TF_Pelmora& window = fixture.Start();
    auto* image = fixture.Control<TImage>("ImgVideo");

    window.TimerGrabTimer();
    QVERIFY(image->Picture().isNull());

    QImage frame(64, 48, QImage::Format_BGR888);
    frame.fill(QColor(10, 200, 30));
    fixture.Machine.Cameras[0]->DeliverFrame(frame);
    window.TimerGrabTimer();
    QCOMPARE(image->Picture(), frame);

    // Stopped: the preview keeps its last picture.
    QImage later = frame;
    later.fill(Qt::white);
    fixture.Machine.Cameras[0]->DeliverFrame(later);
    fixture.Machine.Cameras[0]->Stop();
    window.TimerGrabTimer();
    QCOMPARE(image->Picture(), frame);
  }

  // The preview is drawn smoothly: thin lines shrunk to 60 % blend into their neighbours instead
  // of dropping out, while the picture the preview holds (and the shutter saves) is the frame.
  void PreviewIsSmoothPictureIsExact() {
    TWindowFixture fixture;
    fixture.Machine.Scripts = {{"Cam", {VideoType("RGB24", 200, 100, 24, 0)}, false}};
    TF_Pelmora& window = fixture.Start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QImage frame(200, 100, QImage::Format_BGR888);
    frame.fill(Qt::white);
    for (int x = 0; x < frame.width(); x += 5)
      for (int y = 0; y < frame.height(); ++y) frame.setPixelColor(x, y, Qt::black);
    fixture.Machine.Cameras[0]->DeliverFrame(frame);
    window.TimerGrabTimer();

    auto* image = fixture.Control<TImage>("ImgVideo");
    QCOMPARE(image->size(), QSize(120, 60));
    QCOMPARE(image->Picture(), frame);
    const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Along a row: 40 lines in 120 pixels. Nearest sampling would keep some lines whole and lose
    // others (only black and white); smooth drawing shows every line as a grey of some depth.
    int grey = 0;
    int black = 0;
    for (int x = 0; x < 120; ++x) {
      const int level = qGray(shown.pixel(x, 30));
      if (level < 20)
        ++black;
      else if (level < 235)
        ++grey;
    }
    QVERIFY2(grey >= 40 && black == 0,
             qPrintable(QString("%1 grey, %2 black").arg(grey).arg(black)));
  }

  // A preview larger than its scroll box scales the part in view, and the rest as it is scrolled
  // into view: wherever the box is scrolled, it shows the frame scaled as a whole would be.
  void ScrolledPreviewShowsTheScaledFrame() {
    QScrollArea box;
    box.resize(200, 150);
    auto* image = new TImage;
    image->setProportional(true);
    image->resize(480, 360);
    box.setWidget(image);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QImage frame(800, 600, QImage::Format_BGR888);
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) frame.setPixel(x, y, qRgb(x % 256, y % 256, x / 4));
    image->SetPicture(frame);
    QImage whole;
    ScaleToFit(frame, image->size(), whole);

    QScrollBar* across = box.horizontalScrollBar();
    QScrollBar* down = box.verticalScrollBar();
    QVERIFY(across->maximum() > 0 && down->maximum() > 0);
    for (const QPoint& scroll : {QPoint(0, 0), QPoint(across->maximum(), down->maximum()),
                                 QPoint(across->maximum() / 2, 0)}) {
      across->setValue(scroll.x());
      down->setValue(scroll.y());
      const QImage seen = box.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QPoint offset = -image->pos();
      QCOMPARE(offset, scroll);
      for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
          QVERIFY2(seen.pixel(x, y) == whole.pixel(x + offset.x(), y + offset.y()),
                   qPrintable(QString("(%1, %2) scrolled to (%3, %4)")
                                  .arg(x)
                                  .arg(y)
                                  .arg(scroll.x())
                                  .arg(scroll.y())));
    }
  }

  // A frame far too narrow for its height (its reduced copy would be 320 x 6,400,000) is shown
  // as it is, without a search and without an error; the shutter saves it.
  void NarrowFrameIsShownWithoutSearch() {
    TWindowFixture fixture;
    fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 1, 20000, 16, 0)}, false}};
    TF_Pelmora& window = fixture.Start();
    QImage frame(1, 20000, QImage::Format_BGR888);
    frame.fill(QColor(10, 200, 30));
    fixture.Machine.Cameras[0]->DeliverFrame(frame);

    window.TimerGrabTimer();

    QVERIFY2(fixture.Reporter->Reports.isEmpty(), qPrintable(fixture.Reporter->Reports.join('\n')));
    QCOMPARE(fixture.Control<TImage>("ImgVideo")->Picture(), frame);
  }

  // With no format to choose, the preview start only tears the old graph down; the picture size
  // and the preview keep their values.
  void NothingSelectedOnlyTearsDown() {
    TWindowFixture fixture;
    fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 800, 600, 16, 0)}, false},
                               {"Formatless", {}, false}};
    TF_Pelmora& window = fixture.Start();
    auto* image = fixture.Control<TImage>("ImgVideo");
    QCOMPARE(image->size(), QSize(480, 360));
    fixture.Machine.Log.clear();

    SetCurrentRow(fixture.Control<QAbstractItemView>("lb_video"), 1);
    window.lb_videoClick();
    QCOMPARE(CurrentRow(fixture.Control<QAbstractItemView>("lb_media")), -1);
    QCOMPARE(window.GraphState(), TGraphState::Uninitialized);
    QCOMPARE(fixture.Machine.Log, (QStringList{"Cam release", "Formatless build",
                                               "Formatless media types", "Formatless release"}));
    QCOMPARE(window.PictureWidth(), 800);
    QCOMPARE(image->size(), QSize(480, 360));
    QVERIFY(fixture.Reporter->Reports.isEmpty());
  }

  // Closing the window stops and releases a playing graph, then lets the devices go.
  void TearDownStopsAndReleases() {
    TWindowFixture fixture;
    fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 64, 48, 16, 0)}, false}};
    fixture.Start();
    fixture.Machine.Log.clear();
    fixture.Window.reset();
    QCOMPARE(fixture.Machine.Log, (QStringList{"Cam stop", "Cam release", "Cam destroyed"}));
    QVERIFY(fixture.Reporter->Reports.isEmpty());
  }
};

PELMORA_TEST_MAIN(TPreviewTest)
#include "preview_test.moc"
