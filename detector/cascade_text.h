// Cutting the number lists of a cascade file into pieces, and reading numbers from them the same
// way under every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text without its leading and trailing characters of code 32 or below (space, tab, line
// feed, carriage return and the other control characters).
std::string_view TrimControlChars(std::string_view Text);

// The pieces of an "internalNodes" or "leafValues" text: trimmed, every line feed deleted (so a
// lone line feed between two digits joins them), runs of spaces shortened to one, then split at
// every space. An empty text gives no pieces.
std::vector<std::string> CutNumberList(std::string_view Text);

// The pieces of a rectangle's text: trimmed and split at every space, nothing else, so two
// spaces in a row give an empty piece.
std::vector<std::string> CutRectangleText(std::string_view Text);

// A decimal integer with an optional sign that fits 32 bits; nothing else, not even white space.
std::optional<int32_t> ParseInt32(std::string_view Text);

// A real: optional sign, digits, optionally a full stop and more digits (the full stop may end
// the number, "3." is 3.0), optionally "e" or "E", an optional sign and digits. The decimal
// separator is always the full stop. Fails for other forms and for values a double cannot hold.
std::optional<double> ParseReal(std::string_view Text);
