// The booth's options from the program's command line, and the choices the program remembers in
// the user's configuration folder for its next run; a broken configuration file costs one line
// on stderr and nothing else. Run as real processes on the offscreen platform.
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include "program_run.h"
#include "test_main.h"

namespace {

// The leftmost column of Shot with a pixel of exactly Colour, or -1.
int LeftmostOf(const QImage& Shot, QRgb Colour) {
  for (int x = 0; x < Shot.width(); ++x)
    for (int y = 0; y < Shot.height(); ++y)
      if ((Shot.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF)) return x;
  return -1;
}

}  // namespace

class TProgramChoicesTest : public QObject {
  Q_OBJECT

  QTemporaryDir Work;
  QString Camera;  // a camera file: left half red, right half blue

  QString Config() const { return Work.filePath(QStringLiteral("config")); }
  QString ConfigFile() const { return Config() + QStringLiteral("/pelmora/pelmora.conf"); }

  // The window's screenshot with Arguments; whether blue shows left of red in it.
  bool ShowsMirrored(const QStringList& Arguments, QString* Errors = nullptr) {
    const QString shot = Work.filePath(QStringLiteral("shot.png"));
    QFile::remove(shot);
    const TProgramRun run = RunPelmora(
        QStringList{"--camera-file", Camera, "--screenshot", shot} + Arguments, Config());
    if (Errors) *Errors = run.Errors;
    const QImage picture(shot);
    const int red = LeftmostOf(picture, qRgb(255, 0, 0));
    const int blue = LeftmostOf(picture, qRgb(0, 0, 255));
    if (run.ExitCode != 0 || red < 0 || blue < 0) {
      qWarning("exit %d, red %d, blue %d: %s", run.ExitCode, red, blue, qPrintable(run.Errors));
      return false;
    }
    return blue < red;
  }

 private slots:
  void initTestCase() {
    Camera = Work.filePath(QStringLiteral("red_blue.png"));
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 160; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
    QVERIFY(picture.save(Camera));
  }

  // --mirror mirrors the preview and is remembered, with the countdown, the burst and the
  // language, for the next run, which is mirrored without the option.
  void OptionsFromTheCommandLineAreRemembered() {
    QDir(Config()).removeRecursively();
    QVERIFY(!ShowsMirrored({}));
    QVERIFY(ShowsMirrored(
        {"--mirror", "--countdown", "5", "--min-neighbours=4", "--language", "en", "--burst"}));
    const QSettings kept(ConfigFile(), QSettings::IniFormat);
    QCOMPARE(kept.value(QStringLiteral("options/language")).toString(), QStringLiteral("en"));
    QCOMPARE(kept.value(QStringLiteral("options/mirror")).toString(), QStringLiteral("true"));
    QCOMPARE(kept.value(QStringLiteral("options/countdown")).toInt(), 5);
    QCOMPARE(kept.value(QStringLiteral("options/min_neighbours")).toInt(), 4);
    QCOMPARE(kept.value(QStringLiteral("options/burst")).toString(), QStringLiteral("true"));
    QVERIFY(ShowsMirrored({}));
  }

  // The burst's count and delay, the strip's caption and the flash given on the command line are
  // remembered for the next run; an empty caption given later leaves the date alone.
  void BurstOptionsFromTheCommandLineAreRemembered() {
    QDir(Config()).removeRecursively();
    QVERIFY(!ShowsMirrored({"--burst-count", "6", "--burst-delay=1.5", "--strip-caption",
                            "Aiko & Ren", "--no-flash"}));
    {
      const QSettings kept(ConfigFile(), QSettings::IniFormat);
      QCOMPARE(kept.value(QStringLiteral("options/burst_count")).toInt(), 6);
      QCOMPARE(kept.value(QStringLiteral("options/burst_delay_ms")).toInt(), 1500);
      QCOMPARE(kept.value(QStringLiteral("options/strip_caption")).toString(),
               QStringLiteral("Aiko & Ren"));
      QCOMPARE(kept.value(QStringLiteral("options/flash")).toString(), QStringLiteral("false"));
    }
    QVERIFY(!ShowsMirrored({"--strip-caption", ""}));
    const QSettings kept(ConfigFile(), QSettings::IniFormat);
    QVERIFY(!kept.contains(QStringLiteral("options/strip_caption")));
    QCOMPARE(kept.value(QStringLiteral("options/burst_count")).toInt(), 6);
  }

  // A broken file: the program runs with the defaults, the file is kept aside as it was, and
  // remembering goes on in a new file.
  void ABrokenConfigurationFileIsMovedAside() {
    QDir(Config()).removeRecursively();
    QVERIFY(QDir().mkpath(Config() + QStringLiteral("/pelmora")));
    QFile file(ConfigFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray broken("[options\nmirror=true\n\xff\xfe");
    file.write(broken);
    file.close();
    QVERIFY(!ShowsMirrored({}));
    QFile aside(ConfigFile() + QStringLiteral(".broken"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), broken);
    QVERIFY(ShowsMirrored({"--mirror"}));
    QVERIFY(ShowsMirrored({}));
  }

  // --effect negative shows the camera's red half cyan and its blue half yellow, and is
  // remembered for the next run, which shows the negative without the option.
  void TheEffectFromTheCommandLineIsRemembered() {
    QDir(Config()).removeRecursively();
    const QString shot = Work.filePath(QStringLiteral("effect.png"));
    for (const QStringList& arguments : {QStringList{"--effect", "negative"}, QStringList{}}) {
      QFile::remove(shot);
      const TProgramRun run = RunPelmora(
          QStringList{"--camera-file", Camera, "--screenshot", shot} + arguments, Config());
      QCOMPARE(run.ExitCode, 0);
      const QImage picture(shot);
      const QString what = arguments.join(u' ') + u'\n' + run.Errors;
      QVERIFY2(LeftmostOf(picture, qRgb(0, 255, 255)) >= 0, qPrintable(what));
      QVERIFY2(LeftmostOf(picture, qRgb(255, 255, 0)) >= 0, qPrintable(what));
      QVERIFY2(LeftmostOf(picture, qRgb(255, 0, 0)) < 0, qPrintable(what));
    }
    const QSettings kept(ConfigFile(), QSettings::IniFormat);
    QCOMPARE(kept.value(QStringLiteral("options/effect")).toString(), QStringLiteral("negative"));
  }
};

PELMORA_TEST_MAIN(TProgramChoicesTest)
#include "program_choices_test.moc"
