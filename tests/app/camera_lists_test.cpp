// The camera and format lists: which devices are offered, the format texts, the first format of
// a new camera, cameras that cannot be opened or break down, and the user's clicks and keys.
#include <QAbstractItemView>
#include <QBrush>
#include <QScrollBar>
#include <QSignalSpy>

#include "booth/format_list.h"
#include "booth/list_text.h"
#include "language.h"
#include "list_entries.h"
#include "test_main.h"
#include "window_fixture.h"

namespace {

TCameraScript Camera(const QString& Name, int Formats = 1) {
  TCameraScript script{Name, {}, false};
  for (int i = 0; i < Formats; ++i)
    script.Types.push_back(VideoType(QStringLiteral("YUY2"), 640 + 160 * i, 480 + 120 * i, 16, i));
  return script;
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
    TWindowFixture fixture;
    for (const QString& name : Names) fixture.Machine.Scripts.push_back(Camera(name));
    TF_Pelmora& window = fixture.Start();

    auto* videos = fixture.Control<QAbstractItemView>("lb_video");
    QCOMPARE(Entries(videos), Listed);
    // Each row is the camera the system listed at that position, whatever was left out before it.
    for (int row = 0; row < Positions.size(); ++row)
      QCOMPARE(window.Core().Cameras().Device(row),
               static_cast<TCaptureDevice*>(
                   fixture.Machine.Cameras[static_cast<size_t>(Positions[row].toInt())]));
    QVERIFY(fixture.Reporter->Reports.isEmpty());
    if (Listed.isEmpty()) {
      QCOMPARE(CurrentRow(videos), -1);
      QCOMPARE(RowCount(fixture.Control<QAbstractItemView>("lb_media")), 0);
      QCOMPARE(window.GraphState(), TGraphState::Uninitialized);
    } else {
      // The first listed camera plays in its first format.
      QCOMPARE(CurrentRow(videos), 0);
      QCOMPARE(window.GraphState(), TGraphState::Playing);
      const QString first = Listed.first() + " ";
      QVERIFY(fixture.Machine.Log.contains(first + "format 0"));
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

  // The format list's rows hold each description of the camera shortened, in the camera's order,
  // as their tooltips.
  void ShortDescriptions() {
    QFETCH(QString, Description);
    QFETCH(QString, Entry);
    TWindowFixture fixture;
    TCameraScript script = Camera("Cam", 2);
    script.Types[1].Description = Description;
    fixture.Machine.Scripts.push_back(script);
    fixture.Start();
    const QAbstractItemModel* formats = fixture.Control<QAbstractItemView>("lb_media")->model();
    QStringList tooltips;
    for (int row = 0; row < formats->rowCount(); ++row)
      tooltips.append(formats->index(row, 0).data(Qt::ToolTipRole).toString());
    QCOMPARE(tooltips, (QStringList{" YUY2 Format: VideoInfo YUY2 640X480, 16 bits", Entry}));
  }

  // The rows say each format as people do, in both languages: its usual name, its size (a
  // top-down format's height stored negative) and the frame rate asked for, when known.
  void FormatRowsSayTheFormat() {
    const struct {
      const char* Description;
      int Width, Height, FramesPerSecond;
      const char *Japanese, *English;
    } cases[] = {
        {"Major Type: Video - Sub Type: MJPG Format: VideoInfo MJPG 1280X720, 24 bits", 1280, 720,
         30, "MJPEG 1280 × 720、毎秒 30 コマ", "MJPEG 1280 × 720, 30 fps"},
        {"Major Type: Video - Sub Type: YUY2 Format: VideoInfo YUY2 640X480, 16 bits", 640, 480, 0,
         "YUY2 640 × 480", "YUY2 640 × 480"},
        {"Major Type: Video - Sub Type: RGB24 Format: VideoInfo RGB 8X6, 24 bits", 8, -6, 15,
         "RGB 24-bit 8 × 6、毎秒 15 コマ", "RGB 24-bit 8 × 6, 15 fps"},
        {"Major Type: Video - Sub Type: H264 Format: VideoInfo H264 1920X1080, 24 bits", 1920, 1080,
         25, "H.264 1920 × 1080、毎秒 25 コマ", "H.264 1920 × 1080, 25 fps"},
        {"Major Type: Video - Sub Type: UnKnown  Format: VideoInfo ???? 8X8, 0 bits", 8, 8, 0,
         "不明な形式 8 × 8", "Unknown format 8 × 8"},
    };
    for (const char* language : {"ja", "en"}) {
      InstallLanguage(*QCoreApplication::instance(), QLatin1String(language));
      TFormatList formats;
      TMediaTypeList types;
      for (const auto& c : cases)
        types.push_back({QLatin1String(c.Description), c.Width, c.Height, 0, c.FramesPerSecond});
      formats.Set(types);
      for (int row = 0; row < formats.rowCount(); ++row) {
        const auto& c = cases[row];
        QCOMPARE(formats.index(row, 0).data().toString(),
                 QString::fromUtf8(language == QLatin1String("ja") ? c.Japanese : c.English));
      }
    }
    InstallLanguage(*QCoreApplication::instance(), LanguageJapanese);
  }

  void AsciiOnlyUpperCase() {
    QCOMPARE(AsciiUpperCase(QStringLiteral("abz AZ éß ｃａｐ 09_")),
             QStringLiteral("ABZ AZ éß ｃａｐ 09_"));
  }

  // A new camera discards the format chosen before and starts in its own first format.
  void NewCameraStartsInFirstFormat() {
    TWindowFixture fixture;
    fixture.Machine.Scripts = {Camera("A", 3), Camera("B", 2)};
    TF_Pelmora& window = fixture.Start();
    auto* videos = fixture.Control<QAbstractItemView>("lb_video");
    auto* formats = fixture.Control<QAbstractItemView>("lb_media");

    SetCurrentRow(formats, 2);
    window.lb_mediaClick();
    QCOMPARE(window.PictureWidth(), 960);
    fixture.Machine.Log.clear();

    SetCurrentRow(videos, 1);
    window.lb_videoClick();
    QCOMPARE(RowCount(formats), 2);
    QCOMPARE(CurrentRow(formats), 0);
    QCOMPARE(window.PictureWidth(), 640);
    QCOMPARE(window.PictureHeight(), 480);
    QCOMPARE(window.GraphState(), TGraphState::Playing);
    // The old graph goes first; the new camera is opened once for its formats, once to play.
    QCOMPARE(fixture.Machine.Log, (QStringList{"A release", "B build", "B media types", "B release",
                                               "B build", "B format 0", "B play"}));
  }

  // A camera that cannot be opened: one report per try, the lists as they were, no preview.
  void CameraThatCannotBeOpened() {
    TWindowFixture fixture;
    TCameraScript broken = Camera("Broken", 1);
    broken.FailsToOpen = true;
    fixture.Machine.Scripts = {Camera("Good", 2), broken};
    TF_Pelmora& window = fixture.Start();
    auto* videos = fixture.Control<QAbstractItemView>("lb_video");
    auto* formats = fixture.Control<QAbstractItemView>("lb_media");
    const QStringList formatsBefore = Entries(formats);

    SetCurrentRow(videos, 1);
    window.lb_videoClick();
    QCOMPARE(fixture.Reporter->Reports, QStringList{"cannot open Broken"});
    QCOMPARE(Entries(formats), formatsBefore);
    QCOMPARE(window.MediaTypes().size(), size_t{2});
    QVERIFY(window.GraphState() != TGraphState::Playing);

    // Choosing it again tries again.
    window.lb_videoClick();
    QCOMPARE(fixture.Reporter->Reports.size(), 2);
    QCOMPARE(fixture.Machine.Log.count("Broken build"), 2);

    // Going back to the good camera plays again.
    SetCurrentRow(videos, 0);
    window.lb_videoClick();
    QCOMPARE(window.GraphState(), TGraphState::Playing);
    QCOMPARE(fixture.Reporter->Reports.size(), 2);
  }

  // A camera still finding its formats (a camera file) holds nothing up: its format list stays
  // empty and nothing plays until they are found, then it plays; formats found for a camera the
  // user has left since change nothing.
  void CameraWithLateFormats() {
    TWindowFixture fixture;
    TCameraScript late = Camera("Late", 2);
    late.FormatsLate = true;
    fixture.Machine.Scripts = {Camera("Ready", 1), late, late};
    TF_Pelmora& window = fixture.Start();
    auto* videos = fixture.Control<QAbstractItemView>("lb_video");
    auto* formats = fixture.Control<QAbstractItemView>("lb_media");
    TScriptedCamera& first = *fixture.Machine.Cameras[1];
    TScriptedCamera& second = *fixture.Machine.Cameras[2];

    SetCurrentRow(videos, 1);
    window.lb_videoClick();
    QCOMPARE(RowCount(formats), 0);
    QVERIFY(window.GraphState() != TGraphState::Playing);
    QVERIFY(!fixture.Machine.Log.contains("Late media types"));

    // The user moves on before they are found; when they come, nothing changes.
    SetCurrentRow(videos, 0);
    window.lb_videoClick();
    QCOMPARE(window.GraphState(), TGraphState::Playing);
    fixture.Machine.Log.clear();
    first.FindFormats();
    QCoreApplication::processEvents();
    QCOMPARE(fixture.Machine.Log, QStringList{});
    QCOMPARE(RowCount(formats), 1);

    // The other late camera is chosen and plays once its formats are found.
    SetCurrentRow(videos, 2);
    window.lb_videoClick();
    QCOMPARE(RowCount(formats), 0);
    second.FindFormats();
    QTRY_COMPARE(RowCount(formats), 2);
    QCOMPARE(CurrentRow(formats), 0);
    QCOMPARE(window.GraphState(), TGraphState::Playing);
    QCOMPARE(fixture.Machine.Log.count("Late play"), 1);
    QVERIFY(fixture.Reporter->Reports.isEmpty());
  }

  // The list shows the cameras as they come and go: an unplugged camera leaves it, the chosen one
  // stays greyed and chosen, and the chosen row stays the one marked when a row above it goes or
  // a camera comes back at the end.
  void UnpluggedCamerasInTheList() {
    TWindowFixture fixture;
    fixture.Machine.Scripts = {Camera("A"), Camera("B"), Camera("C")};
    TF_Pelmora& window = fixture.Start();
    auto* videos = fixture.Control<QAbstractItemView>("lb_video");
    const auto greyed = [videos](int Row) {
      const QVariant brush = videos->model()->index(Row, 0).data(Qt::ForegroundRole);
      return brush.isValid() &&
             brush.value<QBrush>().color() != videos->palette().color(QPalette::Text);
    };
    SetCurrentRow(videos, 2);
    window.lb_videoClick();
    TScriptedCamera& a = *fixture.Machine.Cameras[0];
    TScriptedCamera& c = *fixture.Machine.Cameras[2];

    emit a.Unplugged();
    QTRY_COMPARE(Entries(videos), (QStringList{"B", "C"}));
    QCOMPARE(CurrentRow(videos), 1);
    QVERIFY(!greyed(0) && !greyed(1));

    emit c.Unplugged();
    QTRY_VERIFY(greyed(1));
    QCOMPARE(Entries(videos), (QStringList{"B", "C"}));
    QCOMPARE(CurrentRow(videos), 1);
    QVERIFY(!greyed(0));

    emit c.Replugged();
    QTRY_VERIFY(!greyed(1));
    emit a.Replugged();
    QTRY_COMPARE(Entries(videos), (QStringList{"B", "C", "A"}));
    QCOMPARE(CurrentRow(videos), 1);
    QVERIFY(fixture.Reporter->Reports.isEmpty());
  }

  // A long camera name ends in "…" within the list, without a horizontal scroll bar, and shows
  // whole as the row's tooltip.
  void LongCameraNameIsElided() {
    TWindowFixture fixture;
    const QString name = QStringLiteral("Logitech HD Webcam C270 (usb-0000:00:14.0-2)");
    fixture.Machine.Scripts = {Camera(name)};
    fixture.Start();
    fixture.Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.Window.get()));
    auto* videos = fixture.Control<QAbstractItemView>("lb_video");
    QCOMPARE(Entries(videos), QStringList{name});
    QCOMPARE(videos->model()->index(0, 0).data(Qt::ToolTipRole).toString(), name);
    QVERIFY(!videos->horizontalScrollBar()->isVisible());
    QCOMPARE(videos->textElideMode(), Qt::ElideRight);
    QVERIFY(RowRect(videos, 0).right() <= videos->viewport()->width());
  }

  // A camera that breaks down while playing is reported once and leaves playing.
  void CameraBreaksDownWhilePlaying() {
    TWindowFixture fixture;
    fixture.Machine.Scripts = {Camera("Cam")};
    TF_Pelmora& window = fixture.Start();
    fixture.Machine.Cameras[0]->BreakDown(QStringLiteral("unplugged"));
    // The report reaches the window through the event loop.
    QTRY_COMPARE(fixture.Reporter->Reports, QStringList{"unplugged"});
    QCOMPARE(window.GraphState(), TGraphState::Stopped);
    window.TimerGrabTimer();
    QCOMPARE(fixture.Reporter->Reports.size(), 1);
  }

  // Clicks and keys of the user reach the handlers; selections made by code do not.
  void UserChoicesReachHandlers() {
    TWindowFixture fixture;
    fixture.Machine.Scripts = {Camera("A", 2), Camera("B", 2)};
    TF_Pelmora& window = fixture.Start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* videos = fixture.Control<QAbstractItemView>("lb_video");
    auto* formats = fixture.Control<QAbstractItemView>("lb_media");
    fixture.Machine.Log.clear();

    SetCurrentRow(videos, 1);
    QVERIFY(fixture.Machine.Log.isEmpty());

    QTest::mouseClick(videos->viewport(), Qt::LeftButton, {}, RowRect(videos, 1).center());
    QVERIFY(fixture.Machine.Log.contains("B media types"));
    fixture.Machine.Log.clear();

    // Pressed on an item and let go below the items: the press chose it, so it starts.
    const QPoint belowItems(10, RowRect(videos, 1).bottom() + 20);
    QVERIFY(!videos->indexAt(belowItems).isValid());
    QTest::mousePress(videos->viewport(), Qt::LeftButton, {}, RowRect(videos, 0).center());
    QTest::mouseRelease(videos->viewport(), Qt::LeftButton, {}, belowItems);
    QCOMPARE(CurrentRow(videos), 0);
    QVERIFY(fixture.Machine.Log.contains("A play"));
    fixture.Machine.Log.clear();

    formats->setFocus();
    QTest::keyClick(formats, Qt::Key_Down);
    QCOMPARE(CurrentRow(formats), 1);
    QVERIFY(fixture.Machine.Log.contains("A format 1"));
  }

  void OtherButtonsChooseNothing_data() {
    QTest::addColumn<Qt::MouseButton>("Button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
  }

  // Only what selects a row (the left button, the keyboard) switches the camera or the format.
  void OtherButtonsChooseNothing() {
    QFETCH(Qt::MouseButton, Button);
    TWindowFixture fixture;
    fixture.Machine.Scripts = {Camera("A", 2), Camera("B", 2)};
    TF_Pelmora& window = fixture.Start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fixture.Machine.Log.clear();

    for (const char* name : {"lb_video", "lb_media"}) {
      auto* list = fixture.Control<QAbstractItemView>(name);
      const QPoint otherRow = RowRect(list, 1).center();
      QTest::mouseClick(list->viewport(), Button, {}, otherRow);
      QTest::mouseDClick(list->viewport(), Button, {}, otherRow);
      QCOMPARE(CurrentRow(list), 0);
    }
    QVERIFY2(fixture.Machine.Log.isEmpty(), qPrintable(fixture.Machine.Log.join(", ")));
    QCOMPARE(window.GraphState(), TGraphState::Playing);
  }
};

PELMORA_TEST_MAIN(TCameraListsTest)
#include "camera_lists_test.moc"
