// The capture graph's start and the preview: sizes from the format and the zoom, the frame timer,
// and a preview with nothing chosen.
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>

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
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", Width, Height, 16, 0)}, false}};
    TF_Pelmora& Window = Fixture.Create();
    auto* Zoom = Fixture.Control<QScrollBar>("ScrollBar1");
    auto* Image = Fixture.Control<TImage>("ImgVideo");

    Zoom->setValue(Position);
    Window.Timer_FirstTimer();
    QCOMPARE(Image->size(), Preview);
    QCOMPARE(Window.PictureHeight(), Height);

    Zoom->setValue(Position == 100 ? 30 : 100);
    Zoom->setValue(Position);
    QCOMPARE(Image->size(), Preview);
  }

  // The zoom bar is a tab stop: Tab reaches it, arrows move it by 5 and Page keys by 10, and the
  // preview follows.
  void ZoomByKeyboard() {
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 640, 480, 16, 0)}, false}};
    TF_Pelmora& Window = Fixture.Start();
    Window.show();
    QVERIFY(QTest::qWaitForWindowActive(&Window));
    auto* Zoom = Fixture.Control<QScrollBar>("ScrollBar1");
    Fixture.Control<QWidget>("B_Show")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Zoom);

    struct TStep {
      Qt::Key Key;
      int Position;
    };
    for (const TStep& Step :
         {TStep{Qt::Key_Right, 65}, TStep{Qt::Key_Left, 60}, TStep{Qt::Key_PageUp, 70},
          TStep{Qt::Key_PageDown, 60}, TStep{Qt::Key_Left, 55}}) {
      QTest::keyClick(QApplication::focusWidget(), Step.Key);
      QCOMPARE(Zoom->value(), Step.Position);
    }
    QCOMPARE(Fixture.Control<TImage>("ImgVideo")->size(), QSize(352, 264));
  }

  // At full size the scroll box scrolls over a preview larger than itself.
  void LargePreviewScrolls() {
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {{"Cam", {VideoType("MJPG", 1280, 720, 24, 0)}, false}};
    TF_Pelmora& Window = Fixture.Create();
    Fixture.Control<QScrollBar>("ScrollBar1")->setValue(30);
    Window.Timer_FirstTimer();
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    auto* Box = Fixture.Control<QScrollArea>("ScrollBox1");
    QCOMPARE(Fixture.Control<TImage>("ImgVideo")->size(), QSize(384, 216));
    QCOMPARE(Box->horizontalScrollBar()->maximum(), 0);
    Fixture.Control<QScrollBar>("ScrollBar1")->setValue(100);
    QCOMPARE(Fixture.Control<TImage>("ImgVideo")->size(), QSize(1280, 720));
    QVERIFY(Box->horizontalScrollBar()->maximum() > 0);
    QVERIFY(Box->verticalScrollBar()->maximum() > 0);
  }

  // The frame timer shows the newest frame while the graph plays, and nothing else.
  void FrameTimerShowsNewestFrame() {
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 64, 48, 16, 0)}, false}};
    TF_Pelmora& Window = Fixture.Start();
    auto* Image = Fixture.Control<TImage>("ImgVideo");

    Window.TimerGrabTimer();
    QVERIFY(Image->Picture().isNull());

    QImage Frame(64, 48, QImage::Format_BGR888);
    Frame.fill(QColor(10, 200, 30));
    Fixture.Machine.Cameras[0]->DeliverFrame(Frame);
    Window.TimerGrabTimer();
    QCOMPARE(Image->Picture(), Frame);

    // Stopped: the preview keeps its last picture.
    QImage Later = Frame;
    Later.fill(Qt::white);
    Fixture.Machine.Cameras[0]->DeliverFrame(Later);
    Fixture.Machine.Cameras[0]->Stop();
    Window.TimerGrabTimer();
    QCOMPARE(Image->Picture(), Frame);
  }

  // The preview is drawn smoothly: thin lines shrunk to 60 % blend into their neighbours instead
  // of dropping out, while the picture the preview holds (and the shutter saves) is the frame.
  void PreviewIsSmoothPictureIsExact() {
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {{"Cam", {VideoType("RGB24", 200, 100, 24, 0)}, false}};
    TF_Pelmora& Window = Fixture.Start();
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    QImage Frame(200, 100, QImage::Format_BGR888);
    Frame.fill(Qt::white);
    for (int x = 0; x < Frame.width(); x += 5)
      for (int y = 0; y < Frame.height(); ++y) Frame.setPixelColor(x, y, Qt::black);
    Fixture.Machine.Cameras[0]->DeliverFrame(Frame);
    Window.TimerGrabTimer();

    auto* Image = Fixture.Control<TImage>("ImgVideo");
    QCOMPARE(Image->size(), QSize(120, 60));
    QCOMPARE(Image->Picture(), Frame);
    const QImage Shown = Image->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Along a row: 40 lines in 120 pixels. Nearest sampling would keep some lines whole and lose
    // others (only black and white); smooth drawing shows every line as a grey of some depth.
    int Grey = 0;
    int Black = 0;
    for (int x = 0; x < 120; ++x) {
      const int Level = qGray(Shown.pixel(x, 30));
      if (Level < 20)
        ++Black;
      else if (Level < 235)
        ++Grey;
    }
    QVERIFY2(Grey >= 40 && Black == 0,
             qPrintable(QString("%1 grey, %2 black").arg(Grey).arg(Black)));
  }

  // A frame far too narrow for its height (its reduced copy would be 320 x 6,400,000) is shown
  // as it is, without a search and without an error; the shutter saves it.
  void NarrowFrameIsShownWithoutSearch() {
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 1, 20000, 16, 0)}, false}};
    TF_Pelmora& Window = Fixture.Start();
    QImage Frame(1, 20000, QImage::Format_BGR888);
    Frame.fill(QColor(10, 200, 30));
    Fixture.Machine.Cameras[0]->DeliverFrame(Frame);

    Window.TimerGrabTimer();

    QVERIFY2(Fixture.Reporter->Reports.isEmpty(), qPrintable(Fixture.Reporter->Reports.join('\n')));
    QCOMPARE(Fixture.Control<TImage>("ImgVideo")->Picture(), Frame);
  }

  // With no format to choose, the preview start only tears the old graph down; the picture size
  // and the preview keep their values.
  void NothingSelectedOnlyTearsDown() {
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 800, 600, 16, 0)}, false},
                               {"Formatless", {}, false}};
    TF_Pelmora& Window = Fixture.Start();
    auto* Image = Fixture.Control<TImage>("ImgVideo");
    QCOMPARE(Image->size(), QSize(480, 360));
    Fixture.Machine.Log.clear();

    Fixture.Control<QListWidget>("lb_video")->setCurrentRow(1);
    Window.lb_videoClick();
    QCOMPARE(Fixture.Control<QListWidget>("lb_media")->currentRow(), -1);
    QCOMPARE(Window.GraphState(), TGraphState::Uninitialized);
    QCOMPARE(Fixture.Machine.Log, (QStringList{"Cam release", "Formatless build",
                                               "Formatless media types", "Formatless release"}));
    QCOMPARE(Window.PictureWidth(), 800);
    QCOMPARE(Image->size(), QSize(480, 360));
    QVERIFY(Fixture.Reporter->Reports.isEmpty());
  }

  // Closing the window stops and releases a playing graph, then lets the devices go.
  void TearDownStopsAndReleases() {
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {{"Cam", {VideoType("YUY2", 64, 48, 16, 0)}, false}};
    Fixture.Start();
    Fixture.Machine.Log.clear();
    Fixture.Window.reset();
    QCOMPARE(Fixture.Machine.Log, (QStringList{"Cam stop", "Cam release", "Cam destroyed"}));
    QVERIFY(Fixture.Reporter->Reports.isEmpty());
  }
};

PELMORA_TEST_MAIN(TPreviewTest)
#include "preview_test.moc"
