// Every text the window shows in its status bar and messages, in one place: ready for a change
// of wording or a translation. The captions of the controls are in resources/main_window.ui.
#pragma once

#include <QString>

namespace WindowText {

QString PhotoSaved(const QString& FileName);
QString PhotoNotSaved();
QString PhotoFolderCannotOpen(const QString& Folder);
QString PhotoCannotOpen(const QString& Photo);
QString CascadeUnreadable(const QString& Reason);
QString CameraNotListed();
QString StyleMissing();
QString UnknownError();

}  // namespace WindowText
