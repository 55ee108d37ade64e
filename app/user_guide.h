// The user's guide, rendered to HTML by the build into share/doc/pelmora (beside share/pelmora,
// the shipped data, in the build tree as after an install), one page for each language.
#pragma once

#include <QString>

// The guide's page in Language ("ja" or "en") for the shipped data in DataFolder, else the other
// language's page where only that one is there; "" when neither is.
QString UserGuideFile(const QString& DataFolder, const QString& Language);

// Opens the guide in Language with the desktop's browser; throws a std::runtime_error in the
// user's words when there is no guide or nothing to open it with.
void OpenUserGuide(const QString& DataFolder, const QString& Language);
