// Every text the window shows in its status bar and messages, in one place: ready for a change
// of wording or a translation. The captions of the controls are in resources/main_window.ui.
#pragma once

#include <QString>

#include "booth/booth_options.h"

namespace WindowText {

QString PhotoFolderCannotOpen(const QString& Folder);
QString PhotoCannotOpen(const QString& Photo);
QString StyleMissing();
QString UnknownError();
// What changed from Old to New, in a few words ("" when nothing did).
QString OptionsChanged(const TBoothOptions& Old, const TBoothOptions& New);
// How to shoot and how to leave, shown when full screen begins.
QString FullScreenHint();
// No display to open the window on.
QString NoDisplay();

}  // namespace WindowText
