// The camera and format lists: which devices are offered, the format texts, the first format of
// a new camera, cameras that cannot be opened or break down, and the user's clicks and keys.
#include <QListWidget>
#include <QSignalSpy>

#include "list_text.h"
#include "test_main.h"
#include "window_fixture.h"

namespace {

TCameraScript Camera(const QString& Name, int Formats = 1) {
  TCameraScript Script{Name, {}, false};
  for (int i = 0; i < Formats; ++i)
    Script.Types.push_back(VideoType(QStringLiteral("YUY2"), 640 + 160 * i, 480 + 120 * i, 16, i));
  return Script;
}

QStringList Entries(const QListWidget* List) {
  QStringList Texts;
  for (int i = 0; i < List->count(); ++i) Texts.append(List->item(i)->text());
  return Texts;
}

}  // namespace

class TCameraListsTest : public QObject {
  Q_OBJECT

 private slots:
  void DeviceList_data() {
    QTest::addColumn<QStringList>("Names");
    QTest::addColumn<QStringList>("Listed");
    QTest::addColumn<QStringList>("Positions");
    QTest::newRow("capture in any case, anywhere")
        << QStringList{"USB Camera", "Video Capture", "screencapture", "CaPtUrE card", "Front Cam"}
        << QStringList{"USB Camera", "Front Cam"} << QStringList{"0", "4"};
    QTest::newRow("full-width letters are not folded")
        << QStringList{"ＣＡＰＴＵＲＥ Cam", "ｃａｐｔｕｒｅ"}
        << QStringList{"ＣＡＰＴＵＲＥ Cam", "ｃａｐｔｕｒｅ"} << QStringList{"0", "1"};
    QTest::newRow("equal names both listed")
        << QStringList{"Cam", "Cam"} << QStringList{"Cam", "Cam"} << QStringList{"0", "1"};
    QTest::newRow("only capture devices")
        << QStringList{"Capture"} << QStringList{} << QStringList{};
    QTest::newRow("no devices") << QStringList{} << QStringList{} << QStringList{};
  }

  void DeviceList() {
    QFETCH(QStringList, Names);
    QFETCH(QStringList, Listed);
    QFETCH(QStringList, Positions);
    TWindowFixture Fixture;
    for (const QString& Name : Names) Fixture.Machine.Scripts.push_back(Camera(Name));
    TF_Pelmora& Window = Fixture.Start();

    auto* Videos = Fixture.Control<QListWidget>("lb_video");
    QCOMPARE(Entries(Videos), Listed);
    QCOMPARE(Window.DevicePositions(), Positions);
    QVERIFY(Fixture.Reporter->Reports.isEmpty());
    if (Listed.isEmpty()) {
      QCOMPARE(Videos->currentRow(), -1);
      QCOMPARE(Fixture.Control<QListWidget>("lb_media")->count(), 0);
      QCOMPARE(Window.GraphState(), TGraphState::Uninitialized);
    } else {
      // The first listed camera plays in its first format.
      QCOMPARE(Videos->currentRow(), 0);
      QCOMPARE(Window.GraphState(), TGraphState::Playing);
      const QString First = Listed.first() + " ";
      QVERIFY(Fixture.Machine.Log.contains(First + "format 0"));
    }
  }

  void ShortDescriptions_data() {
    QTest::addColumn<QString>("Description");
    QTest::addColumn<QString>("Entry");
    QTest::newRow("video prefix")
        << "Major Type: Video - Sub Type: YUY2 Format: VideoInfo YUY2 640X480, 16 bits"
        << " YUY2 Format: VideoInfo YUY2 640X480, 16 bits";
    QTest::newRow("unknown subtype")
        << "Major Type: Video - Sub Type: UnKnown  Format: VideoInfo ???? 8X8, 0 bits"
        << " UnKnown  Format: VideoInfo ???? 8X8, 0 bits";
    QTest::newRow("no prefix") << "Major Type: Audio - Sub Type: PCM"
                               << "Major Type: Audio - Sub Type: PCM";
    QTest::newRow("prefix in the middle") << "X Major Type: Video - Sub Type: Y"
                                          << "X  Y";
    QTest::newRow("first occurrence only")
        << "Major Type: Video - Sub Type:Major Type: Video - Sub Type: Z"
        << "Major Type: Video - Sub Type: Z";
    QTest::newRow("case matters") << "major type: video - sub type: MJPG"
                                  << "major type: video - sub type: MJPG";
  }

  // The format list shows each description of the camera shortened, in the camera's order.
  void ShortDescriptions() {
    QFETCH(QString, Description);
    QFETCH(QString, Entry);
    TWindowFixture Fixture;
    TCameraScript Script = Camera("Cam", 2);
    Script.Types[1].Description = Description;
    Fixture.Machine.Scripts.push_back(Script);
    Fixture.Start();
    QCOMPARE(Entries(Fixture.Control<QListWidget>("lb_media")),
             (QStringList{" YUY2 Format: VideoInfo YUY2 640X480, 16 bits", Entry}));
  }

  void AsciiOnlyUpperCase() {
    QCOMPARE(AsciiUpperCase(QStringLiteral("abz AZ éß ｃａｐ 09_")),
             QStringLiteral("ABZ AZ éß ｃａｐ 09_"));
  }

  // A new camera discards the format chosen before and starts in its own first format.
  void NewCameraStartsInFirstFormat() {
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {Camera("A", 3), Camera("B", 2)};
    TF_Pelmora& Window = Fixture.Start();
    auto* Videos = Fixture.Control<QListWidget>("lb_video");
    auto* Formats = Fixture.Control<QListWidget>("lb_media");

    Formats->setCurrentRow(2);
    Window.lb_mediaClick();
    QCOMPARE(Window.PictureWidth(), 960);
    Fixture.Machine.Log.clear();

    Videos->setCurrentRow(1);
    Window.lb_videoClick();
    QCOMPARE(Formats->count(), 2);
    QCOMPARE(Formats->currentRow(), 0);
    QCOMPARE(Window.PictureWidth(), 640);
    QCOMPARE(Window.PictureHeight(), 480);
    QCOMPARE(Window.GraphState(), TGraphState::Playing);
    // The old graph goes first; the new camera is opened once for its formats, once to play.
    QCOMPARE(Fixture.Machine.Log, (QStringList{"A release", "B build", "B media types", "B release",
                                               "B build", "B format 0", "B play"}));
  }

  // A camera that cannot be opened: one report per try, the lists as they were, no preview.
  void CameraThatCannotBeOpened() {
    TWindowFixture Fixture;
    TCameraScript Broken = Camera("Broken", 1);
    Broken.FailsToOpen = true;
    Fixture.Machine.Scripts = {Camera("Good", 2), Broken};
    TF_Pelmora& Window = Fixture.Start();
    auto* Videos = Fixture.Control<QListWidget>("lb_video");
    auto* Formats = Fixture.Control<QListWidget>("lb_media");
    const QStringList FormatsBefore = Entries(Formats);

    Videos->setCurrentRow(1);
    Window.lb_videoClick();
    QCOMPARE(Fixture.Reporter->Reports, QStringList{"cannot open Broken"});
    QCOMPARE(Entries(Formats), FormatsBefore);
    QCOMPARE(Window.MediaTypes().size(), size_t{2});
    QVERIFY(Window.GraphState() != TGraphState::Playing);

    // Choosing it again tries again.
    Window.lb_videoClick();
    QCOMPARE(Fixture.Reporter->Reports.size(), 2);
    QCOMPARE(Fixture.Machine.Log.count("Broken build"), 2);

    // Going back to the good camera plays again.
    Videos->setCurrentRow(0);
    Window.lb_videoClick();
    QCOMPARE(Window.GraphState(), TGraphState::Playing);
    QCOMPARE(Fixture.Reporter->Reports.size(), 2);
  }

  // A camera that breaks down while playing is reported once and leaves playing.
  void CameraBreaksDownWhilePlaying() {
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {Camera("Cam")};
    TF_Pelmora& Window = Fixture.Start();
    Fixture.Machine.Cameras[0]->BreakDown(QStringLiteral("unplugged"));
    QCOMPARE(Fixture.Reporter->Reports, QStringList{"unplugged"});
    QCOMPARE(Window.GraphState(), TGraphState::Stopped);
    Window.TimerGrabTimer();
    QCOMPARE(Fixture.Reporter->Reports.size(), 1);
  }

  // Clicks and keys of the user reach the handlers; selections made by code do not.
  void UserChoicesReachHandlers() {
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {Camera("A", 2), Camera("B", 2)};
    TF_Pelmora& Window = Fixture.Start();
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    auto* Videos = Fixture.Control<QListWidget>("lb_video");
    auto* Formats = Fixture.Control<QListWidget>("lb_media");
    Fixture.Machine.Log.clear();

    Videos->setCurrentRow(1);
    QVERIFY(Fixture.Machine.Log.isEmpty());

    QTest::mouseClick(Videos->viewport(), Qt::LeftButton, {},
                      Videos->visualItemRect(Videos->item(1)).center());
    QVERIFY(Fixture.Machine.Log.contains("B media types"));
    Fixture.Machine.Log.clear();

    // Pressed on an item and let go below the items: the press chose it, so it starts.
    const QPoint BelowItems(10, Videos->visualItemRect(Videos->item(1)).bottom() + 20);
    QVERIFY(!Videos->indexAt(BelowItems).isValid());
    QTest::mousePress(Videos->viewport(), Qt::LeftButton, {},
                      Videos->visualItemRect(Videos->item(0)).center());
    QTest::mouseRelease(Videos->viewport(), Qt::LeftButton, {}, BelowItems);
    QCOMPARE(Videos->currentRow(), 0);
    QVERIFY(Fixture.Machine.Log.contains("A play"));
    Fixture.Machine.Log.clear();

    Formats->setFocus();
    QTest::keyClick(Formats, Qt::Key_Down);
    QCOMPARE(Formats->currentRow(), 1);
    QVERIFY(Fixture.Machine.Log.contains("A format 1"));
  }

  void OtherButtonsChooseNothing_data() {
    QTest::addColumn<Qt::MouseButton>("Button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
  }

  // Only what selects a row (the left button, the keyboard) switches the camera or the format.
  void OtherButtonsChooseNothing() {
    QFETCH(Qt::MouseButton, Button);
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {Camera("A", 2), Camera("B", 2)};
    TF_Pelmora& Window = Fixture.Start();
    Window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window));
    Fixture.Machine.Log.clear();

    for (const char* Name : {"lb_video", "lb_media"}) {
      auto* List = Fixture.Control<QListWidget>(Name);
      const QPoint OtherRow = List->visualItemRect(List->item(1)).center();
      QTest::mouseClick(List->viewport(), Button, {}, OtherRow);
      QTest::mouseDClick(List->viewport(), Button, {}, OtherRow);
      QCOMPARE(List->currentRow(), 0);
    }
    QVERIFY2(Fixture.Machine.Log.isEmpty(), qPrintable(Fixture.Machine.Log.join(", ")));
    QCOMPARE(Window.GraphState(), TGraphState::Playing);
  }
};

PELMORA_TEST_MAIN(TCameraListsTest)
#include "camera_lists_test.moc"
