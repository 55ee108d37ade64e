#include "imaging/photo_name.h"

#include <QLocale>

QString PhotoFileName(const QDateTime& Moment) {
  // The C locale keeps the digits ASCII whatever the user's language.
  return QLocale::c().toString(Moment.toLocalTime(), QStringLiteral("yyyyMMddhhmmsszzz")) +
         QStringLiteral(".jpg");
}
