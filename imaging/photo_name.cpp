#include "imaging/photo_name.h"

#include <QLocale>

namespace {
// The C locale keeps the digits ASCII whatever the user's language.
QString MomentDigits(const QDateTime& Moment) {
  return QLocale::c().toString(Moment.toLocalTime(), QStringLiteral("yyyyMMddhhmmsszzz"));
}
}  // namespace

QString PhotoFileName(const QDateTime& Moment) {
  return MomentDigits(Moment) + QStringLiteral(".jpg");
}

QString ClipFileName(const QDateTime& Moment) {
  return MomentDigits(Moment) + QStringLiteral(".webm");
}
