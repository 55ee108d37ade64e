// Reading a trained cascade from an XML file in OpenCV's cascade format.
#pragma once

#include <string>

#include "pelmora/haar.h"

// Reads the whole file into a model that has passed CheckCascadeModel and has at least one
// stage; throws THaarError naming the file and, where it applies, the line, the missing
// element with its parent, or the offending text in quotes.
TCascadeModel ReadCascadeFile(const std::string& FileName);

// The same for a cascade held in memory; SourceName stands for the file in error messages.
TCascadeModel ReadCascadeText(const std::string& Text, const std::string& SourceName);
