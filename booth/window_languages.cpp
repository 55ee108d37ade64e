/*
 * One table, built on the first call and returned by reference after that, serves both the list of
 * languages and the check of a code, so a new row reaches both.
 */
#include "booth/window_languages.h"

#include "booth/booth_options.h"

const QList<TWindowLanguage>& WindowLanguages() {
  static const QList<TWindowLanguage> languages = {
      {LanguageJapanese, QStringLiteral("日本語"), QStringLiteral("Japanese")},
      {LanguageEnglish, QStringLiteral("English"), QStringLiteral("English")},
      {QStringLiteral("zh_CN"), QStringLiteral("简体中文"), QStringLiteral("Chinese")},
      {QStringLiteral("ko"), QStringLiteral("한국어"), QStringLiteral("Korean")},
      {QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("German")},
      {QStringLiteral("fr"), QStringLiteral("Français"), QStringLiteral("French")},
      {QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral("Spanish")},
  };
  return languages;
}

// The match is exact, case and region included: "zh_CN" is found, "zh" and "zh_cn" are not.
bool IsWindowLanguage(const QString& Code) {
  for (const TWindowLanguage& language : WindowLanguages())
    if (language.Code == Code) return true;
  return false;
}
