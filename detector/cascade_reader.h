// Reading a trained cascade from an XML file in OpenCV's cascade format.
#pragma once

#include <cstdint>
#include <string>

#include "pelmora/haar.h"

// The largest cascade file read: 64 MB, 24 times OpenCV's largest face cascade (2.6 MB; the
// shipped one is 0.9 MB), so that a wrong file cannot take memory without bound.
inline constexpr int64_t MaxCascadeFileBytes = int64_t{64} << 20;

// Reads the whole file, a regular file of at most MaxCascadeFileBytes (a directory, a FIFO or a
// device is refused at once, saying which), into a model that has passed CheckCascadeModel and has
// at least one stage; throws THaarError naming the file and, where it applies, the line, the
// missing element with its parent, or the offending text in quotes.
TCascadeModel ReadCascadeFile(const std::string& FileName);

// The same for a cascade held in memory; SourceName stands for the file in error messages.
TCascadeModel ReadCascadeText(const std::string& Text, const std::string& SourceName);
