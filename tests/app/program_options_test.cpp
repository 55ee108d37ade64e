// The window program's command line, run as a real process on the offscreen platform: the help,
// a wrong option, and --camera-file or a bare file name, whose picture the window then shows as a
// camera. The help
// and version without any display are in command_line_test.sh.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "program_run.h"
#include "test_main.h"

namespace {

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
  // A plain magenta picture offered as a camera fills the preview; the screenshot option saves
  // the window once the preview shows a picture, and quits. Without the option the machine has
  // no camera here, and nothing is magenta.
  void CameraFileIsShownAsACamera() {
    QTemporaryDir work;
    const QString picture = work.filePath(QStringLiteral("magenta.png"));
    QImage magenta(640, 480, QImage::Format_RGB32);
    magenta.fill(qRgb(255, 0, 255));
    QVERIFY(magenta.save(picture));

    // As --camera-file, and as a bare file name, the way a file manager's "Open with" passes it.
    const QList<QStringList> offers = {{QStringLiteral("--camera-file"), picture}, {picture}};
    TProgramRun run;
    for (const QStringList& offer : offers) {
      const QString withCamera = work.filePath(QStringLiteral("with.png"));
      QFile::remove(withCamera);
      run = RunPelmora(offer + QStringList{QStringLiteral("--screenshot"), withCamera});
      QCOMPARE(run.ExitCode, 0);
      const QImage shot(withCamera);
      QVERIFY2(!shot.isNull(), qPrintable(offer.join(u' ')));
      // The preview starts at a fraction of the frame's size: still tens of thousands of pixels.
      QVERIFY2(CountColour(shot, qRgb(255, 0, 255)) > 20'000,
               qPrintable(offer.join(u' ') + u'\n' + run.Output + run.Errors));
    }

    if (QDir(QStringLiteral("/dev"))
            .entryList({QStringLiteral("video*")}, QDir::System)
            .isEmpty()) {
      const QString without = work.filePath(QStringLiteral("without.png"));
      run = RunPelmora({QStringLiteral("--screenshot"), without});
      QCOMPARE(run.ExitCode, 0);
      QCOMPARE(CountColour(QImage(without), qRgb(255, 0, 255)), 0);
    }
  }
};

PELMORA_TEST_MAIN(TProgramOptionsTest)
#include "program_options_test.moc"
