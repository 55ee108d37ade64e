// Every text the booth shows the user, in one place: ready for a change of wording or a
// translation.
#pragma once

#include <QString>

namespace BoothText {

QString PhotoFolderCannotMake(const QString& Folder, const QString& Reason);
// The shutter was pressed while the camera shows no live picture; Why says what the camera does.
QString PhotoNotTaken(const QString& Why);

}  // namespace BoothText
