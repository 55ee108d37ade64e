#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <cstdlib>

#include "booth/booth_options.h"
#include "imaging/message_catalogue.h"

namespace {

QString Spoken = LanguageJapanese;
// The catalogue installed last, taken out when another language is installed.
QPointer<QTranslator> Installed;

}  // namespace

QString LanguageOfLocale(const QString& Name) {
  if (Name.isEmpty() || Name == QLatin1String("C") || Name.startsWith(QLatin1String("C.")) ||
      Name == QLatin1String("POSIX") || Name.startsWith(QLatin1String("ja")))
    return LanguageJapanese;
  return LanguageEnglish;
}

QString LanguageOfEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return LanguageOfLocale(value);
  }
  return LanguageOfLocale({});
}

QString ChooseLanguage(const QString& Asked, const QString& Remembered) {
  if (!Asked.isEmpty()) return Asked;
  if (!Remembered.isEmpty()) return Remembered;
  return LanguageOfEnvironment();
}

void PrepareLanguage(const QString& Language) {
  // gettext reads LANGUAGE before the locale's own language (unless the locale is C, when the
  // libraries speak their English anyway).
  setenv("LANGUAGE", Language.toLatin1().constData(), 1);
  SetSystemMessageLanguage(Language);
}

bool InstallLanguage(QCoreApplication& Application, const QString& Language) {
  Spoken = Language;
  SetSystemMessageLanguage(Language);
  if (Installed) {
    QCoreApplication::removeTranslator(Installed);
    delete Installed;
  }
  // The texts are written in Japanese: only English needs the program's catalogue, and only
  // Japanese Qt's (Qt's own texts are English).
  auto* translator = new QTranslator(&Application);
  const bool loaded = Language == LanguageEnglish
                          ? translator->load(QStringLiteral(":/i18n/pelmora_en.qm"))
                          : translator->load(QStringLiteral("qtbase_ja"),
                                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (!loaded) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  Installed = translator;
  return true;
}

QString SpokenLanguage() { return Spoken; }
