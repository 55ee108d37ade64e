#include "imaging/photo_name.h"

#include <QLocale>

namespace {
// Names tried after the first before giving up: 100 seconds' worth.
constexpr int MaxLaterNames = 100'000;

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

TMomentName TakeMomentName(const QDateTime& Moment, QString (*FileName)(const QDateTime&),
                           const std::function<TNewFile::TOutcome(const QString& Name)>& Take) {
  QDateTime moment = Moment;
  TMomentName taken{TNewFile::TOutcome::NameTaken, {}};
  for (int attempt = 0; attempt <= MaxLaterNames; ++attempt, moment = moment.addMSecs(1)) {
    taken.Name = FileName(moment);
    taken.Outcome = Take(taken.Name);
    if (taken.Outcome != TNewFile::TOutcome::NameTaken) break;
  }
  return taken;
}
