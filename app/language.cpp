#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <array>
#include <cstdlib>

#include "booth/booth_options.h"
#include "imaging/message_catalogue.h"
#include "locale_language.h"
#include "program_catalogue.h"

namespace {

QString Spoken = LanguageJapanese;
// The catalogues installed last (the program's and Qt's), taken out when another language is
// installed.
std::array<QPointer<QTranslator>, 2> Installed;

// A translator of Application loaded from File in Folder; nullptr when there is none.
QTranslator* Loaded(QCoreApplication& Application, const QString& File,
                    const QString& Folder = {}) {
  auto* translator = new QTranslator(&Application);
  if (translator->load(File, Folder)) return translator;
  delete translator;
  return nullptr;
}

}  // namespace

QString LanguageOfLocale(const QString& Name) {
  if (Name.isEmpty() || Name == QLatin1String("C") || Name.startsWith(QLatin1String("C.")) ||
      Name == QLatin1String("POSIX"))
    return LanguageJapanese;
  return LanguageOfLocaleName(Name);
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
  for (QPointer<QTranslator>& translator : Installed) {
    if (!translator) continue;
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  // The texts are written in Japanese: Japanese needs only Qt's catalogue (its standard buttons),
  // English only the program's (Qt's own texts are English), the other languages both.
  const bool own = Language != LanguageJapanese;
  const bool qts = Language != LanguageEnglish;
  Installed = {own ? Loaded(Application, ProgramCatalogue(Language)) : nullptr,
               qts ? Loaded(Application, QStringLiteral("qtbase_") + Language,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                   : nullptr};
  for (QTranslator* translator : Installed)
    if (translator) QCoreApplication::installTranslator(translator);
  return (!own || Installed[0]) && (!qts || Installed[1]);
}

QString SpokenLanguage() { return Spoken; }
