/*
 * Finds the guide's page on disk and hands it to the desktop, turning either failure into an
 * exception.
 */
#include "user_guide.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <stdexcept>

#include "booth/booth_options.h"
#include "window_messages.h"

namespace {

// With share/pelmora as DataFolder, cleanPath folds the ".." and gives share/doc/pelmora.
QString GuidePage(const QString& DataFolder, const QString& Language) {
  return QDir::cleanPath(
      QDir(DataFolder).filePath(QStringLiteral("../doc/pelmora/user-guide.%1.html").arg(Language)));
}

}  // namespace

QString UserGuideFile(const QString& DataFolder, const QString& Language) {
  // English falls back to Japanese, every other language to English.
  const QString other = Language == LanguageEnglish ? LanguageJapanese : LanguageEnglish;
  for (const QString& language : {Language, other}) {
    const QString page = GuidePage(DataFolder, language);
    if (QFileInfo(page).isFile()) return page;
  }
  return {};
}

void OpenUserGuide(const QString& DataFolder, const QString& Language) {
  const QString page = UserGuideFile(DataFolder, Language);
  // No page was found, so the message names the one in the wanted language, not the fallback's.
  if (page.isEmpty())
    throw std::runtime_error(
        WindowText::GuideMissing(QDir::toNativeSeparators(GuidePage(DataFolder, Language)))
            .toStdString());
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page)))
    throw std::runtime_error(
        WindowText::GuideCannotOpen(QDir::toNativeSeparators(page)).toStdString());
}
