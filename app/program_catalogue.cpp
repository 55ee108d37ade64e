/*
 * Looks a text up in a language's catalogue, which is loaded at its first use and then kept in a
 * static map; where the lookup fails, the Japanese source is the answer.
 */
#include "program_catalogue.h"

#include <QTranslator>

#include <map>
#include <memory>

#include "booth/booth_options.h"

QString ProgramCatalogue(const QString& Language) {
  return QStringLiteral(":/i18n/pelmora_%1.qm").arg(Language);
}

QString TranslatedInto(const QString& Language, const char* Context, const char* Text) {
  const QString japanese = QString::fromUtf8(Text);
  if (Language == LanguageJapanese) return japanese;
  // Each catalogue is loaded once; a start says its few texts in one language.
  static std::map<QString, std::unique_ptr<QTranslator>> catalogues;
  std::unique_ptr<QTranslator>& catalogue = catalogues[Language];
  if (!catalogue) {
    catalogue = std::make_unique<QTranslator>();
    // The translator stays in the map after a failed load, so later calls do not try again: its
    // empty translation leads to the Japanese text below.
    if (!catalogue->load(ProgramCatalogue(Language))) return japanese;
  }
  const QString translated = catalogue->translate(Context, Text);
  return translated.isEmpty() ? japanese : translated;
}
