// pelmora-detect --careful: the window's careful search of a whole picture. It lives in the picture
// code, which needs Qt, so a build of the tool without Qt (Windows) has none and says so.
#pragma once

#include <string>

#include "detect_picture.h"

// The careful search with Haar and the cascade ConfirmFile beside it. Throws std::runtime_error
// with the reason when ConfirmFile cannot be read or this build has no careful search.
TWholeSearch CarefulWholeSearch(THaar& Haar, const std::string& ConfirmFile);
