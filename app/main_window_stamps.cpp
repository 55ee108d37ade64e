// The stamp set: loaded as start-up's last step from the shipped stamps folder, then from the
// user's own.
#include "main_window.h"
#include "ui_main_window.h"

void TF_Pelmora::LoadStamps() {
  const TBooth::TStampListing listing = booth.LoadStamps(Services.DataFolder, Services.UserStamps);
  for (const TStamp& one : booth.Stamps()) ui->cb_stamps->addItem(one.ItemText);
  // Without any stamps folder the list keeps its "no stamp" item selected.
  if (!listing.AnyFolder) return;
  // The first stamp is on by default; with no stamp the list shows no selection.
  ui->cb_stamps->setCurrentIndex(booth.Stamps().empty() ? -1 : 1);

  // A broken file is left out rather than ending the loading; each one is named once.
  if (!listing.Errors.isEmpty()) Services.Reporter->Report(listing.Errors.join(QLatin1Char('\n')));
}
