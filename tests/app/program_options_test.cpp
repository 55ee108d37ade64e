// The window program's command line, run as a real process on the offscreen platform: the help,
// a wrong option, and --camera-file or a bare file name, whose picture the window then shows as a
// camera. The help
// and version without any display are in command_line_test.sh.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "test_main.h"

namespace {

struct TRun {
  int ExitCode = -1;
  QString Output;  // standard output and standard error together
};

// Runs the program with Arguments (the test's own environment: offscreen, a private home).
TRun RunProgram(const QStringList& Arguments) {
  QProcess Program;
  Program.setProcessChannelMode(QProcess::MergedChannels);
  Program.start(QStringLiteral(PELMORA_BIN_DIR "/pelmora"), Arguments);
  if (!Program.waitForFinished(30'000)) {
    Program.kill();
    Program.waitForFinished();
    return {};
  }
  return {Program.exitStatus() == QProcess::NormalExit ? Program.exitCode() : -1,
          QString::fromLocal8Bit(Program.readAll())};
}

// Pixels of Shot that have exactly Colour.
int CountColour(const QImage& Shot, QRgb Colour) {
  int count = 0;
  for (int y = 0; y < Shot.height(); ++y)
    for (int x = 0; x < Shot.width(); ++x)
      count += (Shot.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF);
  return count;
}

}  // namespace

class TProgramOptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void HelpNamesTheCameraFileOption() {
    const TRun Run = RunProgram({QStringLiteral("--help")});
    QCOMPARE(Run.ExitCode, 0);
    QVERIFY2(Run.Output.contains(QStringLiteral("--camera-file PATH")), qPrintable(Run.Output));
    QVERIFY2(!Run.Output.contains(QStringLiteral("--screenshot")), qPrintable(Run.Output));
  }

  // A wrong option is named and followed by the usage, with the exit status of a usage error.
  void UnknownOptionEndsWithStatus2() {
    const TRun Run = RunProgram({QStringLiteral("--bogus")});
    QCOMPARE(Run.ExitCode, 2);
    QVERIFY2(Run.Output.contains(
                 QStringLiteral("pelmora: 不明なオプションです: --bogus\n使い方: pelmora")),
             qPrintable(Run.Output));
  }

  // A plain magenta picture offered as a camera fills the preview; the screenshot option saves
  // the window once the preview shows a picture, and quits. Without the option the machine has
  // no camera here, and nothing is magenta.
  void CameraFileIsShownAsACamera() {
    QTemporaryDir Work;
    const QString Picture = Work.filePath(QStringLiteral("magenta.png"));
    QImage Magenta(640, 480, QImage::Format_RGB32);
    Magenta.fill(qRgb(255, 0, 255));
    QVERIFY(Magenta.save(Picture));

    // As --camera-file, and as a bare file name, the way a file manager's "Open with" passes it.
    const QList<QStringList> Offers = {{QStringLiteral("--camera-file"), Picture}, {Picture}};
    TRun Run;
    for (const QStringList& Offer : Offers) {
      const QString WithCamera = Work.filePath(QStringLiteral("with.png"));
      QFile::remove(WithCamera);
      Run = RunProgram(Offer + QStringList{QStringLiteral("--screenshot"), WithCamera});
      QCOMPARE(Run.ExitCode, 0);
      const QImage Shot(WithCamera);
      QVERIFY2(!Shot.isNull(), qPrintable(Offer.join(u' ')));
      // The preview starts at a fraction of the frame's size: still tens of thousands of pixels.
      QVERIFY2(CountColour(Shot, qRgb(255, 0, 255)) > 20'000,
               qPrintable(Offer.join(u' ') + u'\n' + Run.Output));
    }

    if (QDir(QStringLiteral("/dev"))
            .entryList({QStringLiteral("video*")}, QDir::System)
            .isEmpty()) {
      const QString Without = Work.filePath(QStringLiteral("without.png"));
      Run = RunProgram({QStringLiteral("--screenshot"), Without});
      QCOMPARE(Run.ExitCode, 0);
      QCOMPARE(CountColour(QImage(Without), qRgb(255, 0, 255)), 0);
    }
  }
};

PELMORA_TEST_MAIN(TProgramOptionsTest)
#include "program_options_test.moc"
