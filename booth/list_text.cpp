/*
 * Stateless text rules that work on copies of their arguments.
 */
#include "booth/list_text.h"

QString AsciiUpperCase(const QString& Text) {
  QString upper = Text;
  for (QChar& letter : upper) {
    if (letter >= QLatin1Char('a') && letter <= QLatin1Char('z'))
      letter = QChar(letter.unicode() - 'a' + 'A');
  }
  return upper;
}

bool IsCaptureDevice(const QString& FriendlyName) {
  return AsciiUpperCase(FriendlyName).contains(QLatin1String("CAPTURE"));
}

QString ShortMediaDescription(const QString& Description) {
  static const QString prefix = QStringLiteral("Major Type: Video - Sub Type:");
  QString Short = Description;
  const qsizetype at = Short.indexOf(prefix);
  // The space after the colon stays, so "Major Type: Video - Sub Type: YUY2" becomes " YUY2"; a
  // text without the prefix comes back unchanged.
  if (at >= 0) Short.remove(at, prefix.size());
  return Short;
}
