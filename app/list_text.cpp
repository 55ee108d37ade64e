/*
 * Plain text helpers for device names and media descriptions; upper-casing changes only a to z,
 * whatever the locale.
 */
#include "list_text.h"

QString AsciiUpperCase(const QString& Text) {
  QString Upper = Text;
  for (QChar& Letter : Upper) {
    if (Letter >= QLatin1Char('a') && Letter <= QLatin1Char('z'))
      Letter = QChar(Letter.unicode() - 'a' + 'A');
  }
  return Upper;
}

bool IsCaptureDevice(const QString& FriendlyName) {
  return AsciiUpperCase(FriendlyName).contains(QLatin1String("CAPTURE"));
}

QString ShortMediaDescription(const QString& Description) {
  static const QString Prefix = QStringLiteral("Major Type: Video - Sub Type:");
  QString Short = Description;
  const qsizetype At = Short.indexOf(Prefix);
  // Only the first occurrence goes; a description without the prefix comes back unchanged.
  if (At >= 0) Short.remove(At, Prefix.size());
  return Short;
}
