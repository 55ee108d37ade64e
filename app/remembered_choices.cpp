/*
 * Keeps the options in an INI file through QSettings. If the constructor finds the file unusable,
 * fSettings stays null: reads then give an empty value and writes do nothing, so the defaults
 * hold. Options() lays the stored values that pass a check over the defaults, and both remembering
 * methods go through Keep() and sync only after a change.
 */
#include "remembered_choices.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

namespace {

// These names are the file's format: under a changed name, a choice stored earlier is no longer
// found.
const QString LiveKey = QStringLiteral("options/live");
const QString MirrorKey = QStringLiteral("options/mirror");
const QString CountdownKey = QStringLiteral("options/countdown");
const QString FullScreenKey = QStringLiteral("options/fullscreen");
const QString MinNeighboursKey = QStringLiteral("options/min_neighbours");

void SayNotUsed(const QString& File, const char* Why) {
  std::fprintf(stderr, "pelmora: 設定ファイル %s は%sため使いません\n",
               QDir::toNativeSeparators(File).toLocal8Bit().constData(), Why);
}

}  // namespace

TChoiceStore::TChoiceStore(const QString& File) {
  const QFileInfo info(File);
  // A file that does not exist passes, as on a first start; QSettings creates it when something is
  // written.
  if (info.exists() && (!info.isFile() || !info.isReadable())) {
    SayNotUsed(File, "読めない");
    return;
  }
  auto settings = std::make_unique<QSettings>(File, QSettings::IniFormat);
  if (settings->status() != QSettings::NoError) {
    SayNotUsed(File, settings->status() == QSettings::FormatError ? "壊れている" : "読めない");
    return;
  }
  // Handed over only after the checks, so a non-null fSettings means that the file could be read.
  fSettings = std::move(settings);
}

QString TChoiceStore::DefaultFile() {
  QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (config.isEmpty()) config = QDir::home().filePath(QStringLiteral(".config"));
  return QDir(config).filePath(QStringLiteral("pelmora/pelmora.conf"));
}

QVariant TChoiceStore::Value(const QString& Key) const {
  return fSettings ? fSettings->value(Key) : QVariant();
}

void TChoiceStore::Remember(const QString& Key, const QVariant& Value) {
  if (!Keep(Key, Value)) return;
  fSettings->sync();
}

// Returns whether the value was changed. A missing key reads as empty text, so even false is
// stored the first time.
bool TChoiceStore::Keep(const QString& Key, const QVariant& Value) {
  // As the file holds it: true, false and numbers as text.
  if (!fSettings || fSettings->value(Key).toString() == Value.toString()) return false;
  fSettings->setValue(Key, Value);
  return true;
}

TBoothOptions TChoiceStore::Options(TBoothOptions Defaults) const {
  TBoothOptions options = Defaults;
  const auto flag = [this](const QString& Key, bool& Into) {
    const QVariant value = Value(Key);
    const QString text = value.toString();
    // Only these two words count; a missing key or a text such as "yes" leaves the default in
    // place.
    if (text == QLatin1String("true") || text == QLatin1String("false")) Into = value.toBool();
  };
  const auto number = [this](const QString& Key, int& Into, auto Acceptable) {
    bool isNumber = false;
    const int value = Value(Key).toString().toInt(&isNumber);
    // Text that is no number, or a number out of range such as 5000 for MinNeighbours, leaves the
    // default.
    if (isNumber && Acceptable(value)) Into = value;
  };
  flag(LiveKey, options.Live);
  flag(MirrorKey, options.Mirror);
  flag(FullScreenKey, options.FullScreen);
  number(CountdownKey, options.CountdownSeconds, IsCountdownChoice);
  number(MinNeighboursKey, options.MinNeighbours, [](int N) { return N >= 0 && N <= 1000; });
  return options;
}

void TChoiceStore::RememberOptions(const TBoothOptions& Options) {
  // Each write of the file takes a lock file and rewrites it whole: it is written only when an
  // option changed, not at start-up or when a menu entry is chosen again.
  bool changed = false;
  // With |= each Keep() runs; a chain of || would stop at the first change and leave the later
  // options unsaved.
  changed |= Keep(LiveKey, Options.Live);
  changed |= Keep(MirrorKey, Options.Mirror);
  changed |= Keep(CountdownKey, Options.CountdownSeconds);
  changed |= Keep(FullScreenKey, Options.FullScreen);
  changed |= Keep(MinNeighboursKey, Options.MinNeighbours);
  // Keep() returns true only when fSettings is set, so it needs no null check here.
  if (changed) fSettings->sync();
}
