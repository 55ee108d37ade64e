// The stamp set: loaded as start-up's last step from the shipped stamps folder, then from the
// user's own.
#include <QDir>
#include <QFileInfo>

#include "main_window.h"
#include "ui_main_window.h"

void TF_Pelmora::LoadStamps() {
  // The user's stamps follow the shipped ones; a user folder that is the shipped one (a data
  // home set to the program's data) is read once.
  QStringList Folders{QDir(Services.DataFolder).filePath(QStringLiteral("stamps"))};
  const QFileInfo User(Services.UserStamps);
  if (!Services.UserStamps.isEmpty() &&
      User.canonicalFilePath() != QFileInfo(Folders[0]).canonicalFilePath())
    Folders.append(Services.UserStamps);

  bool AnyFolder = false;
  QStringList Errors;
  for (const QString& Folder : Folders) {
    if (!QFileInfo(Folder).isDir()) continue;
    AnyFolder = true;
    StampSet Loaded = LoadStampSet(Folder);
    for (Stamp& One : Loaded.Stamps) {
      ui->cb_stamps->addItem(One.ItemText);
      stamps.push_back(std::move(One));
    }
    Errors += Loaded.Errors;
  }
  // Without any stamps folder the list keeps its "no stamp" item selected.
  if (!AnyFolder) return;
  // The first stamp is on by default; with no stamp the list shows no selection.
  ui->cb_stamps->setCurrentIndex(stamps.empty() ? -1 : 1);

  // A broken file is left out rather than ending the loading; each one is named once.
  if (!Errors.isEmpty()) Services.Reporter->Report(Errors.join(QLatin1Char('\n')));
}
