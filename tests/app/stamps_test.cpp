// The stamp set in the window: the list built from the stamps folder at start-up, and the frame
// timer drawing the chosen stamp around each face found.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include "pelmora/haar.h"
#include "test_main.h"
#include "widgets/image.h"
#include "window_fixture.h"

namespace {

const QString NoStamp = QStringLiteral("スタンプなし");

// A data folder with the cascade and a stamps folder that holds the given files.
struct TProgramFolder {
  QTemporaryDir Folder;

  QString Stamps() const { return Folder.filePath(QStringLiteral("stamps")); }

  TProgramFolder() {
    QDir().mkpath(Stamps());
    QFile::copy(QStringLiteral(PELMORA_CASCADE_FILE),
                Folder.filePath(QStringLiteral("haarcascade_frontalface_default.xml")));
  }
  // An opaque stamp of one colour, so that every pixel it covers shows which one was drawn.
  void AddStamp(const QString& Name, const QColor& Colour) const {
    QImage picture(6, 6, QImage::Format_RGB32);
    picture.fill(Colour);
    QVERIFY(picture.save(Stamps() + QLatin1Char('/') + Name, "PNG"));
  }
  void AddBrokenStamp(const QString& Name) const {
    QFile file(Stamps() + QLatin1Char('/') + Name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG\r\n\x1a\nnot a picture");
  }
};

// Pixels of Shown that differ from Plain must be exactly the part of Place inside the frame, all
// of them Colour; returns the first mismatch found, or an empty text.
QString CompareStampedFrame(const QImage& Shown, const QImage& Plain, const QRect& Place,
                            const QColor& Colour) {
  if (Shown.size() != Plain.size()) return QStringLiteral("the preview has another size");
  for (int y = 0; y < Plain.height(); ++y)
    for (int x = 0; x < Plain.width(); ++x) {
      const QColor expected = Place.contains(x, y) ? Colour : Plain.pixelColor(x, y);
      if (Shown.pixelColor(x, y) != expected) return QStringLiteral("pixel (%1, %2)").arg(x).arg(y);
    }
  return {};
}

QStringList Items(const QComboBox& List) {
  QStringList texts;
  for (int i = 0; i < List.count(); ++i) texts.append(List.itemText(i));
  return texts;
}

// A window with Program's stamps over a camera that holds Frame, in one format of its size.
TF_Pelmora& StartOnFrame(TWindowFixture& Fixture, const TProgramFolder& Program,
                         const QImage& Frame) {
  Fixture.Machine.Scripts = {
      {"Cam", {VideoType("RGB24", Frame.width(), Frame.height(), 24, 0)}, false}};
  TF_Pelmora& window = Fixture.Create(Program.Folder.path());
  window.Timer_FirstTimer();
  Fixture.Machine.Cameras[0]->DeliverFrame(Frame);
  return window;
}

}  // namespace

class TStampsTest : public QObject {
  Q_OBJECT

 private slots:
  // The stamps follow "no stamp" in name order without regard to case, named without ".png"; a
  // broken file is reported once by name and left out, and the first stamp is selected.
  void StampListFromTheStampsFolder() {
    TProgramFolder program;
    program.AddStamp("b.png", Qt::blue);
    program.AddStamp("A.png", Qt::green);
    program.AddBrokenStamp("broken.png");
    program.AddStamp("c.PNG", Qt::red);
    TWindowFixture fixture;
    fixture.Create(program.Folder.path());
    auto* stamps = fixture.Control<QComboBox>("cb_stamps");

    QCOMPARE(Items(*stamps), (QStringList{NoStamp, "A", "b", "c"}));
    QCOMPARE(stamps->currentIndex(), 1);
    QCOMPARE(fixture.Reporter->Reports.size(), 1);
    QCOMPARE(fixture.Reporter->Reports[0].count("broken.png"), 1);
    QVERIFY2(fixture.Reporter->Reports[0].startsWith("スタンプ「broken.png」を読み込めません: "),
             qPrintable(fixture.Reporter->Reports[0]));
    QVERIFY(fixture.Window->Detector() != nullptr);
  }

  // The drop-down shows sixteen stamps and "no stamp" whole, with no scroll arrow to reach the
  // last one.
  void DropDownShowsEveryStamp() {
    TProgramFolder program;
    for (int i = 0; i < 16; ++i)
      program.AddStamp(QStringLiteral("s%1.png").arg(i, 2, 10, QLatin1Char('0')), Qt::blue);
    TWindowFixture fixture;
    fixture.Create(program.Folder.path());
    fixture.Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.Window.get()));
    auto* stamps = fixture.Control<QComboBox>("cb_stamps");
    QCOMPARE(stamps->count(), 17);
    stamps->showPopup();
    QAbstractItemView* list = stamps->view();
    QTRY_VERIFY(list->isVisible());
    const QRect last = list->visualRect(stamps->model()->index(16, 0));
    QVERIFY2(last.top() >= 0 && last.bottom() < list->viewport()->height(),
             qPrintable(QStringLiteral("last item at %1..%2 of %3")
                            .arg(last.top())
                            .arg(last.bottom())
                            .arg(list->viewport()->height())));
    stamps->hidePopup();
  }

  // The sample stamps that ship beside the program load without a report, cat ears first.
  void SampleStampsLoad() {
    TWindowFixture fixture;
    fixture.Create();
    auto* stamps = fixture.Control<QComboBox>("cb_stamps");
    QVERIFY(stamps->count() > 1);
    QCOMPARE(stamps->currentText(), QStringLiteral("ねこみみ"));
    QVERIFY(fixture.Reporter->Reports.isEmpty());
  }

  // Without a stamp the list has only "no stamp": unselected when a stamps folder holds no stamp,
  // still selected when there is no stamps folder at all. The cascade beside them is found either
  // way.
  void NoStamps_data() {
    QTest::addColumn<bool>("StampsFolder");
    QTest::addColumn<int>("Selected");
    QTest::newRow("empty stamps folder") << true << -1;
    QTest::newRow("no stamps folder") << false << 0;
  }

  void NoStamps() {
    QFETCH(bool, StampsFolder);
    QFETCH(int, Selected);
    TProgramFolder program;
    if (!StampsFolder) QVERIFY(QDir(program.Stamps()).removeRecursively());
    TWindowFixture fixture;
    fixture.Create(program.Folder.path());
    auto* stamps = fixture.Control<QComboBox>("cb_stamps");
    QCOMPARE(Items(*stamps), QStringList{NoStamp});
    QCOMPARE(stamps->currentIndex(), Selected);
    QVERIFY(fixture.Reporter->Reports.isEmpty());
    QVERIFY(fixture.Window->Detector() != nullptr);
  }

  void UserStampsFollowTheShippedOnes_data() {
    QTest::addColumn<bool>("Shipped");
    QTest::addColumn<bool>("User");
    QTest::addColumn<QStringList>("Listed");
    QTest::newRow("both") << true << true << QStringList{NoStamp, "A", "b", "c", "Y"};
    QTest::newRow("no shipped stamps folder") << false << true << QStringList{NoStamp, "c", "Y"};
    QTest::newRow("no user stamps folder") << true << false << QStringList{NoStamp, "A", "b"};
  }

  // The user's own stamps come after the shipped ones, each folder in name order; the first stamp
  // is chosen.
  void UserStampsFollowTheShippedOnes() {
    QFETCH(bool, Shipped);
    QFETCH(bool, User);
    QFETCH(QStringList, Listed);
    TProgramFolder program;
    program.AddStamp("b.png", Qt::blue);
    program.AddStamp("A.png", Qt::green);
    if (!Shipped) QVERIFY(QDir(program.Stamps()).removeRecursively());
    TProgramFolder userData;
    userData.AddStamp("Y.png", Qt::red);
    userData.AddStamp("c.png", Qt::yellow);
    if (!User) QVERIFY(QDir(userData.Stamps()).removeRecursively());

    TWindowFixture fixture;
    fixture.Create(program.Folder.path(), userData.Stamps());
    auto* stamps = fixture.Control<QComboBox>("cb_stamps");
    QCOMPARE(Items(*stamps), Listed);
    QCOMPARE(stamps->currentIndex(), 1);
    QVERIFY(fixture.Reporter->Reports.isEmpty());
  }

  // A tick on a portrait searches the face on every frame: "no stamp" shows the frame plain; a
  // stamp covers its rectangle around the face, three times the face's size, and nothing else.
  // The stamp after a broken file is the one its item names.
  void TickDrawsTheChosenStampAroundTheFace() {
    TProgramFolder program;
    program.AddStamp("a.png", Qt::blue);
    program.AddBrokenStamp("b.png");
    program.AddStamp("c.png", Qt::red);
    const QImage portrait = QImage(QStringLiteral(PELMORA_DATA_DIR "/astronaut.png"))
                                .convertToFormat(QImage::Format_BGR888);
    QCOMPARE(portrait.size(), QSize(512, 512));
    TWindowFixture fixture;
    TF_Pelmora& window = StartOnFrame(fixture, program, portrait);
    auto* stamps = fixture.Control<QComboBox>("cb_stamps");
    auto* preview = fixture.Control<TImage>("ImgVideo");

    for (int noStamp : {0, -1}) {
      stamps->setCurrentIndex(noStamp);
      window.TimerGrabTimer();
      QCOMPARE(preview->Picture(), portrait);
      QVERIFY(!window.Detector()->LastHits().empty());
    }

    // The one face of the portrait, as pelmora-detect reports it, is (185, 70) to (262, 147),
    // around the point between her eyes; its stamp covers three times its width and height
    // around it, (108, -7) to (339, 224), and reaches past the frame's top edge.
    const QRect place(QPoint(108, -7), QPoint(338, 223));

    stamps->setCurrentIndex(2);
    QCOMPARE(stamps->currentText(), QStringLiteral("c"));
    window.TimerGrabTimer();
    const QString mismatch = CompareStampedFrame(preview->Picture(), portrait, place, Qt::red);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(fixture.Reporter->Reports.size(), 1);  // the broken file, at start-up only
  }

  // The camera keeps the frame it hands over: stamps go on the picture shown and never on the
  // camera's frame, also once the pictures shown before lend their memory to the next ones.
  void StampsNeverReachTheCamerasFrame() {
    TProgramFolder program;
    program.AddStamp("a.png", Qt::blue);
    program.AddStamp("c.png", Qt::red);
    const QImage portrait = QImage(QStringLiteral(PELMORA_DATA_DIR "/astronaut.png"))
                                .convertToFormat(QImage::Format_BGR888);
    const QImage plain = portrait.copy();
    TWindowFixture fixture;
    TF_Pelmora& window = StartOnFrame(fixture, program, portrait);
    auto* stamps = fixture.Control<QComboBox>("cb_stamps");
    auto* preview = fixture.Control<TImage>("ImgVideo");
    const QRect place(QPoint(108, -7), QPoint(338, 223));  // as in the test above

    const struct {
      int Item;
      QColor Colour;
    } ticks[] = {{2, Qt::red}, {1, Qt::blue}, {2, Qt::red}, {1, Qt::blue}, {0, QColor()}};
    std::vector<const uchar*> memory;
    for (const auto& tick : ticks) {
      stamps->setCurrentIndex(tick.Item);
      window.TimerGrabTimer();
      const QImage shown = preview->Picture();
      if (tick.Item == 0) {
        QCOMPARE(shown, plain);
      } else {
        const QString mismatch = CompareStampedFrame(shown, plain, place, tick.Colour);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        memory.push_back(shown.constBits());
      }
      QCOMPARE(portrait, plain);
    }
    // From the third stamped picture on, each is made in the memory of the one before last.
    QCOMPARE(memory[2], memory[0]);
    QCOMPARE(memory[3], memory[1]);
    QVERIFY(fixture.Reporter->Reports.isEmpty());
  }

  // Two faces in one frame whose stamps overlap: where they do, the stamp of the face found later
  // shows. The frame is the portrait's face twice side by side; the stamp has six columns of
  // different colours, so that each pixel tells which stamp, and which column of it, is on top.
  void LaterFaceStampOverEarlierOne() {
    TProgramFolder program;
    const QColor columns[6] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};
    QImage striped(6, 6, QImage::Format_RGB32);
    for (int x = 0; x < 6; ++x)
      for (int y = 0; y < 6; ++y) striped.setPixelColor(x, y, columns[x]);
    QVERIFY(striped.save(program.Stamps() + QStringLiteral("/striped.png"), "PNG"));
    const QImage face = QImage(QStringLiteral(PELMORA_DATA_DIR "/astronaut.png"))
                            .copy(150, 40, 150, 150)
                            .convertToFormat(QImage::Format_BGR888);
    QImage twice(300, 150, QImage::Format_BGR888);
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 300; ++x) twice.setPixelColor(x, y, face.pixelColor(x % 150, y));
    TWindowFixture fixture;
    TF_Pelmora& window = StartOnFrame(fixture, program, twice);
    window.TimerGrabTimer();
    const QImage shown = fixture.Control<TImage>("ImgVideo")->Picture();

    // The search finds the right-hand face first, (171, 27) to (273, 129), whose stamp spans x 69
    // to 374 in columns 51 pixels wide; then the left-hand one, (15, 20) to (127, 132), whose
    // stamp spans x -97 to 238 in columns 56 pixels wide. On row 75:
    const struct {
      int x;
      QColor Colour;
    } points[] = {
        {100, Qt::cyan},  // both stamps: column 3 of the later one (the earlier's would be red)
        {150,
         Qt::magenta},    // both stamps: column 4 of the later one (the earlier's would be green)
        {250, Qt::cyan},  // the earlier stamp alone: its column 3
    };
    for (const auto& point : points) QCOMPARE(shown.pixelColor(point.x, 75), point.Colour);
  }
};

PELMORA_TEST_MAIN(TStampsTest)
#include "stamps_test.moc"
