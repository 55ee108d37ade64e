// Every text the booth shows the user, in one place: ready for a change of wording or a
// translation.
#pragma once

#include <QString>

namespace BoothText {

QString PhotoFolderCannotMake(const QString& Folder, const QString& Reason);
// The shutter was pressed while the camera shows no live picture; Why says what the camera does.
QString PhotoNotTaken(const QString& Why);
// The remembered choices' file could not be read and was moved aside to Aside; a new one is begun.
QString ChoicesMovedAside(const QString& File, const QString& Aside);
// It could not be read, nor moved aside: choices are not remembered in this run.
QString ChoicesUnusable(const QString& File);
QString ChoicesNotWritten(const QString& File);
QString PhotoSaved(const QString& FileName);
QString PhotoNotSaved();
QString CascadeUnreadable(const QString& Reason);
QString CameraNotListed();
// Something failed that said nothing about itself.
QString UnknownFailure();

}  // namespace BoothText
