// The stamp set in the window: the list built from the stamps folder at start-up, and the frame
// timer drawing the chosen stamp around each face found.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
    QImage Picture(6, 6, QImage::Format_RGB32);
    Picture.fill(Colour);
    QVERIFY(Picture.save(Stamps() + QLatin1Char('/') + Name, "PNG"));
  }
  void AddBrokenStamp(const QString& Name) const {
    QFile File(Stamps() + QLatin1Char('/') + Name);
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.write("\x89PNG\r\n\x1a\nnot a picture");
  }
};

// Pixels of Shown that differ from Plain must be exactly the part of Place inside the frame, all
// of them Colour; returns the first mismatch found, or an empty text.
QString CompareStampedFrame(const QImage& Shown, const QImage& Plain, const QRect& Place,
                            const QColor& Colour) {
  if (Shown.size() != Plain.size()) return QStringLiteral("the preview has another size");
  for (int y = 0; y < Plain.height(); ++y)
    for (int x = 0; x < Plain.width(); ++x) {
      const QColor Expected = Place.contains(x, y) ? Colour : Plain.pixelColor(x, y);
      if (Shown.pixelColor(x, y) != Expected) return QStringLiteral("pixel (%1, %2)").arg(x).arg(y);
    }
  return {};
}

QStringList Items(const QComboBox& List) {
  QStringList Texts;
  for (int i = 0; i < List.count(); ++i) Texts.append(List.itemText(i));
  return Texts;
}

}  // namespace

class TStampsTest : public QObject {
  Q_OBJECT

 private slots:
  // The stamps follow "no stamp" in name order without regard to case, named without ".png"; a
  // broken file is reported once by name and left out, and the first stamp is selected.
  void StampListFromTheStampsFolder() {
    TProgramFolder Program;
    Program.AddStamp("b.png", Qt::blue);
    Program.AddStamp("A.png", Qt::green);
    Program.AddBrokenStamp("broken.png");
    Program.AddStamp("c.PNG", Qt::red);
    TWindowFixture Fixture;
    Fixture.Create(Program.Folder.path());
    auto* Stamps = Fixture.Control<QComboBox>("cb_stamps");

    QCOMPARE(Items(*Stamps), (QStringList{NoStamp, "A", "b", "c"}));
    QCOMPARE(Stamps->currentIndex(), 1);
    QCOMPARE(Fixture.Reporter->Reports.size(), 1);
    QCOMPARE(Fixture.Reporter->Reports[0].count("broken.png"), 1);
    QVERIFY2(Fixture.Reporter->Reports[0].startsWith("スタンプ「broken.png」を読み込めません: "),
             qPrintable(Fixture.Reporter->Reports[0]));
    QVERIFY(Fixture.Window->Detector() != nullptr);
  }

  // The sample stamps that ship beside the program load without a report, cat ears first.
  void SampleStampsLoad() {
    TWindowFixture Fixture;
    Fixture.Create();
    auto* Stamps = Fixture.Control<QComboBox>("cb_stamps");
    QVERIFY(Stamps->count() > 1);
    QCOMPARE(Stamps->currentText(), QStringLiteral("ねこみみ"));
    QVERIFY(Fixture.Reporter->Reports.isEmpty());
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
    TProgramFolder Program;
    if (!StampsFolder) QVERIFY(QDir(Program.Stamps()).removeRecursively());
    TWindowFixture Fixture;
    Fixture.Create(Program.Folder.path());
    auto* Stamps = Fixture.Control<QComboBox>("cb_stamps");
    QCOMPARE(Items(*Stamps), QStringList{NoStamp});
    QCOMPARE(Stamps->currentIndex(), Selected);
    QVERIFY(Fixture.Reporter->Reports.isEmpty());
    QVERIFY(Fixture.Window->Detector() != nullptr);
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
    TProgramFolder Program;
    Program.AddStamp("b.png", Qt::blue);
    Program.AddStamp("A.png", Qt::green);
    if (!Shipped) QVERIFY(QDir(Program.Stamps()).removeRecursively());
    TProgramFolder UserData;
    UserData.AddStamp("Y.png", Qt::red);
    UserData.AddStamp("c.png", Qt::yellow);
    if (!User) QVERIFY(QDir(UserData.Stamps()).removeRecursively());

    TWindowFixture Fixture;
    Fixture.Create(Program.Folder.path(), UserData.Stamps());
    auto* Stamps = Fixture.Control<QComboBox>("cb_stamps");
    QCOMPARE(Items(*Stamps), Listed);
    QCOMPARE(Stamps->currentIndex(), 1);
    QVERIFY(Fixture.Reporter->Reports.isEmpty());
  }

  // A tick on a portrait searches the face on every frame: "no stamp" shows the frame plain; a
  // stamp covers its rectangle around the face, three times the face's size, and nothing else.
  // The stamp after a broken file is the one its item names.
  void TickDrawsTheChosenStampAroundTheFace() {
    TProgramFolder Program;
    Program.AddStamp("a.png", Qt::blue);
    Program.AddBrokenStamp("b.png");
    Program.AddStamp("c.png", Qt::red);
    const QImage Portrait = QImage(QStringLiteral(PELMORA_DATA_DIR "/astronaut.png"))
                                .convertToFormat(QImage::Format_BGR888);
    QCOMPARE(Portrait.size(), QSize(512, 512));
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {{"Cam", {VideoType("RGB24", 512, 512, 24, 0)}, false}};
    TF_Pelmora& Window = Fixture.Create(Program.Folder.path());
    Window.Timer_FirstTimer();
    Fixture.Machine.Cameras[0]->DeliverFrame(Portrait);
    auto* Stamps = Fixture.Control<QComboBox>("cb_stamps");
    auto* Preview = Fixture.Control<TImage>("ImgVideo");

    for (int NoStamp : {0, -1}) {
      Stamps->setCurrentIndex(NoStamp);
      Window.TimerGrabTimer();
      QCOMPARE(Preview->Picture(), Portrait);
      QVERIFY(!Window.Detector()->LastHits().empty());
    }

    // The one face of the portrait, as pelmora-detect reports it, is (185, 70) to (262, 147),
    // around the point between her eyes; its stamp covers three times its width and height
    // around it, (108, -7) to (339, 224), and reaches past the frame's top edge.
    const QRect Place(QPoint(108, -7), QPoint(338, 223));

    Stamps->setCurrentIndex(2);
    QCOMPARE(Stamps->currentText(), QStringLiteral("c"));
    Window.TimerGrabTimer();
    const QString Mismatch = CompareStampedFrame(Preview->Picture(), Portrait, Place, Qt::red);
    QVERIFY2(Mismatch.isEmpty(), qPrintable(Mismatch));
    QCOMPARE(Fixture.Reporter->Reports.size(), 1);  // the broken file, at start-up only
  }

  // Two faces in one frame whose stamps overlap: where they do, the stamp of the face found later
  // shows. The frame is the portrait's face twice side by side; the stamp has six columns of
  // different colours, so that each pixel tells which stamp, and which column of it, is on top.
  void LaterFaceStampOverEarlierOne() {
    TProgramFolder Program;
    const QColor Columns[6] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow};
    QImage Striped(6, 6, QImage::Format_RGB32);
    for (int x = 0; x < 6; ++x)
      for (int y = 0; y < 6; ++y) Striped.setPixelColor(x, y, Columns[x]);
    QVERIFY(Striped.save(Program.Stamps() + QStringLiteral("/striped.png"), "PNG"));
    const QImage Face = QImage(QStringLiteral(PELMORA_DATA_DIR "/astronaut.png"))
                            .copy(150, 40, 150, 150)
                            .convertToFormat(QImage::Format_BGR888);
    QImage Twice(300, 150, QImage::Format_BGR888);
    for (int y = 0; y < 150; ++y)
      for (int x = 0; x < 300; ++x) Twice.setPixelColor(x, y, Face.pixelColor(x % 150, y));
    TWindowFixture Fixture;
    Fixture.Machine.Scripts = {{"Cam", {VideoType("RGB24", 300, 150, 24, 0)}, false}};
    TF_Pelmora& Window = Fixture.Create(Program.Folder.path());
    Window.Timer_FirstTimer();
    Fixture.Machine.Cameras[0]->DeliverFrame(Twice);
    Window.TimerGrabTimer();
    const QImage Shown = Fixture.Control<TImage>("ImgVideo")->Picture();

    // The search finds the right-hand face first, (171, 27) to (273, 129), whose stamp spans x 69
    // to 374 in columns 51 pixels wide; then the left-hand one, (15, 20) to (127, 132), whose
    // stamp spans x -97 to 238 in columns 56 pixels wide. On row 75:
    const struct {
      int x;
      QColor Colour;
    } Points[] = {
        {100, Qt::cyan},  // both stamps: column 3 of the later one (the earlier's would be red)
        {150,
         Qt::magenta},    // both stamps: column 4 of the later one (the earlier's would be green)
        {250, Qt::cyan},  // the earlier stamp alone: its column 3
    };
    for (const auto& Point : Points) QCOMPARE(Shown.pixelColor(Point.x, 75), Point.Colour);
  }
};

PELMORA_TEST_MAIN(TStampsTest)
#include "stamps_test.moc"
