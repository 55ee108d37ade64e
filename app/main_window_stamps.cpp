// The stamp set: loaded from the stamps folder beside the program as start-up's last step.
#include <QDir>
#include <QFileInfo>

#include "main_window.h"
#include "ui_main_window.h"

void TF_Pelmora::LoadStamps() {
  const QString Folder = QDir(Services.ProgramFolder).filePath(QStringLiteral("stamps"));
  // Without the folder the list keeps its "no stamp" item selected.
  if (!QFileInfo(Folder).isDir()) return;

  StampSet Loaded = LoadStampSet(Folder);
  for (Stamp& One : Loaded.Stamps) {
    ui->cb_stamps->addItem(One.ItemText);
    stamps.push_back(std::move(One));
  }
  // The first stamp is on by default; with no stamp the list shows no selection.
  ui->cb_stamps->setCurrentIndex(stamps.empty() ? -1 : 1);

  // A broken file is left out rather than ending the loading; each one is named once.
  if (!Loaded.Errors.isEmpty()) Services.Reporter->Report(Loaded.Errors.join(QLatin1Char('\n')));
}
