// Replacing every match of a regular expression in a text, over PCRE2's 8-bit API.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct pcre2_real_code_8;

class TRegexReplace {
 public:
  // Compiles Pattern once; Options are PCRE2 compile options such as PCRE2_DOTALL. Throws
  // std::runtime_error when the pattern does not compile.
  TRegexReplace(std::string_view Pattern, uint32_t Options, std::string Replacement);
  ~TRegexReplace();

  TRegexReplace(const TRegexReplace&) = delete;
  TRegexReplace& operator=(const TRegexReplace&) = delete;

  // Text with every match replaced by the replacement, taken literally (no "$" references); the
  // bytes are matched as they are, without UTF checks.
  std::string ReplaceAll(std::string_view Text) const;

 private:
  pcre2_real_code_8* fCode = nullptr;
  std::string fReplacement;
};
