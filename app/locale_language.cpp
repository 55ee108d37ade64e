#include "locale_language.h"

#include <QRegularExpression>

#include "booth/booth_options.h"
#include "booth/window_languages.h"

QString LanguageOfLocaleName(const QString& Name) {
  static const QRegularExpression parts(
      QStringLiteral("^([a-zA-Z]+)(?:_([a-zA-Z0-9]+))?(?:\\.[^@]*)?(?:@(.*))?$"));
  const QRegularExpressionMatch match = parts.match(Name);
  if (!match.hasMatch()) return LanguageEnglish;
  const QString language = match.captured(1).toLower();
  const QString territory = match.captured(2).toUpper();
  if (language == QLatin1String("zh")) {
    // Simplified script in mainland China and Singapore (and where the territory is not said);
    // Taiwan, Hong Kong and Macau write the traditional one, which the window does not have.
    const bool traditional = territory == QLatin1String("TW") || territory == QLatin1String("HK") ||
                             territory == QLatin1String("MO");
    return traditional ? LanguageEnglish : QStringLiteral("zh_CN");
  }
  return IsWindowLanguage(language) ? language : LanguageEnglish;
}
