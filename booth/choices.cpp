/*
 * Keeps the booth's choices in an INI file through QSettings. Building a TChoiceFile reads the
 * file at once into fChoices, where a number, flag or name that fails its check leaves the default
 * standing. A file that is unreadable, too large or unparsable is renamed out of the way before a
 * value is taken from it. Write compares with fChoices, then rebuilds the whole file. Trouble on
 * either path is left in fNotice, which TakeNotice hands over and empties. RememberedLanguage
 * works without an object and parses the file by itself.
 */
#include "booth/choices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "booth/booth_messages.h"
#include "booth/window_languages.h"

namespace {

// The part before the slash becomes the INI section and the rest the key in it; RememberedLanguage
// splits LanguageKey the same way. Renaming a key loses the value already stored under the old
// name.
const QString CameraIdKey = QStringLiteral("camera/id");
const QString CameraNameKey = QStringLiteral("camera/name");
const QString FormatKey = QStringLiteral("camera/format");
const QString StampKey = QStringLiteral("stamp/name");
const QString ZoomKey = QStringLiteral("preview/zoom");
const QString LiveKey = QStringLiteral("options/live");
const QString MirrorKey = QStringLiteral("options/mirror");
const QString CountdownKey = QStringLiteral("options/countdown");
const QString FullScreenKey = QStringLiteral("options/fullscreen");
const QString MinNeighboursKey = QStringLiteral("options/min_neighbours");
const QString FitKey = QStringLiteral("preview/fit");
const QString LanguageKey = QStringLiteral("options/language");
const QString BurstKey = QStringLiteral("options/burst");
const QString SoundKey = QStringLiteral("options/sound");
const QString CarefulKey = QStringLiteral("options/careful");
const QString BurstCountKey = QStringLiteral("options/burst_count");
const QString BurstDelayKey = QStringLiteral("options/burst_delay_ms");
const QString StripCaptionKey = QStringLiteral("options/strip_caption");
const QString FlashKey = QStringLiteral("options/flash");
// A caption longer than this is no caption of ours; the strip shows a line of far fewer.
constexpr qsizetype MaxStripCaption = 200;
const QString EffectKey = QStringLiteral("options/effect");
constexpr int MaxMinNeighbours = 1000;

// Goes through text so that a missing key, "12x" or a number too big for an int gives nullopt
// rather than 0, which would pass as a real value for some options.
std::optional<int> Number(const QSettings& Settings, const QString& Key) {
  bool isNumber = false;
  const int value = Settings.value(Key).toString().toInt(&isNumber);
  return isNumber ? std::optional<int>(value) : std::nullopt;
}

// Only the exact words count, the form in which QSettings writes a bool to an INI file. A missing
// key or a text such as "1" leaves Into as it was, so the default survives.
void ReadFlag(const QSettings& Settings, const QString& Key, bool& Into) {
  const QString text = Settings.value(Key).toString();
  if (text == QLatin1String("true") || text == QLatin1String("false"))
    Into = text == QLatin1String("true");
}

// A language of the window, or "" for another text.
QString ReadLanguage(const QSettings& Settings) {
  const QString text = Settings.value(LanguageKey).toString();
  return IsWindowLanguage(text) ? text : QString();
}

// Both readers ask this before opening. isFile turns away folders, pipes and devices, and a file
// of exactly MaxFileBytes (65536) still passes.
bool Readable(const QFileInfo& Info) {
  return Info.isFile() && Info.isReadable() && Info.size() <= TChoiceFile::MaxFileBytes;
}

QString Shown(const QString& File) { return QDir::toNativeSeparators(File); }

}  // namespace

TChoiceFile::TChoiceFile(QString File) : fFile(std::move(File)) { Read(); }

// Returns "" for every failure and leaves the file untouched; moving it aside is left to Read.
QString TChoiceFile::RememberedLanguage(const QString& File) {
  // Read as plain lines, not through QSettings: its cache of parsed files would hand a broken
  // file's parse to the full read, which must see the fault and move the file aside.
  QFile file(File);
  if (!Readable(QFileInfo(File)) || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QString section;
  // "options/language" splits into section "options" and key "language", as QSettings lays them
  // out in the file.
  const QString key = LanguageKey.section(QLatin1Char('/'), 1);
  for (const QByteArray& raw : file.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    // "[options]" has 9 characters, so the 7 after the bracket are the name. The section holds
    // until the next such line.
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
      section = line.mid(1, line.size() - 2);
    else if (section == LanguageKey.section(QLatin1Char('/'), 0, 0) &&
             line.section(QLatin1Char('='), 0, 0).trimmed() == key) {
      // Takes everything after the first "=". The first language line in the section decides: an
      // unknown value ends the search with "".
      const QString value = line.section(QLatin1Char('='), 1).trimmed();
      return IsWindowLanguage(value) ? value : QString();
    }
  }
  return {};
}

QString TChoiceFile::DefaultFile() {
  QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // Used when Qt names no config folder, so the result still has a folder in front.
  if (config.isEmpty()) config = QDir::home().filePath(QStringLiteral(".config"));
  return QDir(config).filePath(QStringLiteral("pelmora/pelmora.conf"));
}

void TChoiceFile::Read() {
  const QFileInfo info(fFile);
  // No file yet is the normal first run: defaults stay and no notice is made.
  if (!info.exists()) return;
  // The size is looked at first, so that a huge file is never read into memory.
  if (!Readable(info)) {
    MoveAside();
    return;
  }
  const QSettings settings(fFile, QSettings::IniFormat);
  // Checked before the first value is taken, so a file with a parse fault leaves fChoices wholly
  // at its defaults.
  if (settings.status() != QSettings::NoError) {
    MoveAside();
    return;
  }
  fChoices.CameraId = settings.value(CameraIdKey).toString();
  fChoices.CameraName = settings.value(CameraNameKey).toString();
  fChoices.Format = settings.value(FormatKey).toString();
  fChoices.Stamp = settings.value(StampKey).toString();
  // Zoom stays unset when out of range: 20 is below ZoomMinimum (30) and is dropped, not raised to
  // 30.
  if (const auto zoom = Number(settings, ZoomKey);
      zoom && *zoom >= ZoomMinimum && *zoom <= ZoomMaximum)
    fChoices.Zoom = zoom;
  TBoothOptions& options = fChoices.Options;
  ReadFlag(settings, LiveKey, options.Live);
  ReadFlag(settings, MirrorKey, options.Mirror);
  ReadFlag(settings, FullScreenKey, options.FullScreen);
  ReadFlag(settings, FitKey, options.FitToWindow);
  ReadFlag(settings, BurstKey, options.Burst);
  ReadFlag(settings, SoundKey, options.Sound);
  ReadFlag(settings, CarefulKey, options.Careful);
  if (const auto seconds = Number(settings, CountdownKey); seconds && IsCountdownChoice(*seconds))
    options.CountdownSeconds = *seconds;
  if (const auto n = Number(settings, MinNeighboursKey); n && *n >= 0 && *n <= MaxMinNeighbours)
    options.MinNeighbours = *n;
  // Assigned without a condition, unlike its neighbours: a missing or unknown language becomes "".
  options.Language = ReadLanguage(settings);
  if (const auto n = Number(settings, BurstCountKey);
      n && *n >= BurstCountMinimum && *n <= BurstCountMaximum)
    options.BurstCount = *n;
  if (const auto ms = Number(settings, BurstDelayKey);
      ms && *ms >= BurstDelayMinimum && *ms <= BurstDelayMaximum)
    options.BurstDelayMilliseconds = *ms;
  // A missing key reads as an empty text, passes the length check and sets an empty caption, which
  // matches Write leaving empty captions out.
  if (const QString caption = settings.value(StripCaptionKey).toString();
      caption.size() <= MaxStripCaption)
    options.StripCaption = caption;
  ReadFlag(settings, FlashKey, options.Flash);
  if (const auto effect = PictureEffectNamed(settings.value(EffectKey).toString()))
    options.Effect = *effect;
}

void TChoiceFile::MoveAside() {
  // The broken file is kept for whoever wants to look at it; the last one kept makes way.
  const QString aside = fFile + QStringLiteral(".broken");
  // QFile::rename does not replace an existing target, so whatever holds the name goes first, a
  // folder with all its contents.
  if (QFileInfo(aside).isDir())
    QDir(aside).removeRecursively();
  else
    QFile::remove(aside);
  if (QFile::rename(fFile, aside))
    fNotice = BoothText::ChoicesMovedAside(Shown(fFile), Shown(aside));
  else
    fNotice = BoothText::ChoicesUnusable(Shown(fFile));
}

void TChoiceFile::Write(const TChoices& Choices) {
  // The second condition writes the file again when it was deleted or moved aside, even if the
  // choices are unchanged.
  if (Choices == fChoices && QFileInfo::exists(fFile)) return;
  // Taken over before the write, so Choices() gives the new values even if the disk refuses them.
  fChoices = Choices;
  QDir().mkpath(QFileInfo(fFile).absolutePath());
  QSettings settings(fFile, QSettings::IniFormat);
  // Old keys must go first: keep skips empty values, so a stamp that was reset would otherwise
  // come back at the next run.
  settings.clear();
  const auto keep = [&settings](const QString& Key, const QString& Value) {
    if (!Value.isEmpty()) settings.setValue(Key, Value);
  };
  keep(CameraIdKey, Choices.CameraId);
  keep(CameraNameKey, Choices.CameraName);
  keep(FormatKey, Choices.Format);
  keep(StampKey, Choices.Stamp);
  // No key is written for an unset zoom, so it is read back as unset.
  if (Choices.Zoom) settings.setValue(ZoomKey, *Choices.Zoom);
  settings.setValue(LiveKey, Choices.Options.Live);
  settings.setValue(MirrorKey, Choices.Options.Mirror);
  settings.setValue(CountdownKey, Choices.Options.CountdownSeconds);
  settings.setValue(FullScreenKey, Choices.Options.FullScreen);
  settings.setValue(MinNeighboursKey, Choices.Options.MinNeighbours);
  settings.setValue(FitKey, Choices.Options.FitToWindow);
  settings.setValue(BurstKey, Choices.Options.Burst);
  settings.setValue(SoundKey, Choices.Options.Sound);
  settings.setValue(CarefulKey, Choices.Options.Careful);
  keep(LanguageKey, Choices.Options.Language);
  settings.setValue(BurstCountKey, Choices.Options.BurstCount);
  settings.setValue(BurstDelayKey, Choices.Options.BurstDelayMilliseconds);
  keep(StripCaptionKey, Choices.Options.StripCaption);
  settings.setValue(FlashKey, Choices.Options.Flash);
  // Stored by name, which Read turns back through PictureEffectNamed.
  settings.setValue(EffectKey, PictureEffectName(Choices.Options.Effect));
  // Forces the write now; without it the status below would not yet tell whether the file could be
  // written.
  settings.sync();
  if (settings.status() == QSettings::NoError) {
    // A success arms the notice again, so a later failure is told anew.
    fWriteFailedSaid = false;
    return;
  }
  // Said once, not at every change: the user can go on without remembered choices.
  if (!fWriteFailedSaid) fNotice = BoothText::ChoicesNotWritten(Shown(fFile));
  fWriteFailedSaid = true;
}

// The exchange empties fNotice as it returns it, so a second call gives "".
QString TChoiceFile::TakeNotice() { return std::exchange(fNotice, QString()); }
