// Building error messages from parts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The parts joined in order. Appending to one string also keeps GCC 12 from a false -Wrestrict
// warning that "literal" + std::string temporaries raise.
inline std::string Concat(std::initializer_list<std::string_view> Parts) {
  std::string text;
  for (std::string_view part : Parts) text += part;
  return text;
}

// Text in double quotes, as messages show offending text and element names. A long text is cut
// after its first 80 characters, marked by "...", so that a damaged file cannot flood a message.
inline std::string Quoted(std::string_view Text) {
  constexpr size_t kShown = 80;
  if (Text.size() <= kShown) return Concat({"\"", Text, "\""});
  return Concat({"\"", Text.substr(0, kShown), "...\""});
}
