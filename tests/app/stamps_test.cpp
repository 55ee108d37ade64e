// The stamp set in the window: the list built from the stamps folder at start-up, and the frame
// timer drawing the chosen stamp around each face found.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "test_main.h"
#include "widgets/image.h"
#include "window_fixture.h"

namespace {

const QString NoStamp = QStringLiteral("スタンプなし");

// A program folder whose stamps folder holds the cascade and the given files.
struct TProgramFolder {
  QTemporaryDir Folder;

  QString Stamps() const { return Folder.filePath(QStringLiteral("stamps")); }

  TProgramFolder() {
    QDir().mkpath(Stamps());
    QFile::copy(QStringLiteral(PELMORA_BIN_DIR "/stamps/haarcascade_frontalface_default.xml"),
                Stamps() + QStringLiteral("/haarcascade_frontalface_default.xml"));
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

  // Without a stamp the list has only "no stamp": unselected when the folder holds no stamp,
  // still selected when there is no stamps folder at all (which also means no cascade).
  void NoStamps_data() {
    QTest::addColumn<bool>("StampsFolder");
    QTest::addColumn<int>("Selected");
    QTest::addColumn<int>("ReportCount");
    QTest::newRow("folder with the cascade only") << true << -1 << 0;
    QTest::newRow("no stamps folder") << false << 0 << 1;
  }

  void NoStamps() {
    QFETCH(bool, StampsFolder);
    QFETCH(int, Selected);
    QFETCH(int, ReportCount);
    TProgramFolder Program;
    if (!StampsFolder) QVERIFY(QDir(Program.Stamps()).removeRecursively());
    TWindowFixture Fixture;
    Fixture.Create(Program.Folder.path());
    auto* Stamps = Fixture.Control<QComboBox>("cb_stamps");
    QCOMPARE(Items(*Stamps), QStringList{NoStamp});
    QCOMPARE(Stamps->currentIndex(), Selected);
    QCOMPARE(Fixture.Reporter->Reports.size(), ReportCount);
  }
};

PELMORA_TEST_MAIN(TStampsTest)
#include "stamps_test.moc"
