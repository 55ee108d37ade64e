// A file's name as the system's calls without Qt take it (system/, the detector's TRegularFile).
#pragma once

#include <QString>

#include <string>

// The locale's encoding of file names on POSIX systems; UTF-8 on Windows, where the calls widen
// it.
std::string SystemFileName(const QString& Path);
