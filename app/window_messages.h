// Every text the window shows in its status bar and messages, in one place: ready for a change
// of wording or a translation. The captions of the controls are in resources/main_window.ui.
#pragma once

#include <QString>

#include "booth/booth_options.h"

namespace WindowText {

QString PhotoFolderCannotOpen(const QString& Folder);
QString PhotoCannotOpen(const QString& Photo);
QString StyleMissing();
// What changed from Old to New, in a few words ("" when nothing did).
QString OptionsChanged(const TBoothOptions& Old, const TBoothOptions& New);
// The window speaks Language (a code of WindowLanguages()) from now on.
QString LanguageChanged(const QString& Language);
// The name a stamp's list item shows for the stamp named Name: the shipped stamps' names are
// translated, the user's own are shown as they are.
QString StampName(const QString& Name);
// How to shoot and how to leave, shown when full screen begins.
QString FullScreenHint();
// No display to open the window on, in Language; said before the translations can be installed,
// so read from the catalogue of Language itself.
QString NoDisplay(const QString& Language);
// The recent list's files: moved to the trash (Name, its file name) and put back, copied, and
// why not (Reason, the system's words).
QString Trashed(const QString& Name);
QString UndoTrash();
QString TrashFailed(const QString& Name, const QString& Reason);
QString NoTrash(const QString& Name, const QString& Trash);
QString PutBack(const QString& Name);
QString PutBackNameTaken(const QString& Name);
QString PutBackNotInTrash(const QString& Name);
QString PutBackFailed(const QString& Name, const QString& Reason);
QString Copied(const QString& Name);
QString FileGone(const QString& Name);
// The tooltip's line of a clip whose picture cannot be read; Reason is GStreamer's, may be "".
QString ClipWithoutPicture(const QString& Reason);
// The user's guide is not where it is installed (Page), or nothing opens it.
QString GuideMissing(const QString& Page);
QString GuideCannotOpen(const QString& Page);
// A clip is being recorded: switching the camera ends it. The question's title and text.
QString SwitchCameraTitle();
QString SwitchCameraWhileRecording();

}  // namespace WindowText
