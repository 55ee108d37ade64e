/*
 * Compiles a pattern once and replaces its matches in any number of texts. A constructor that
 * returns leaves compiled code behind, which ReplaceAll uses without a check and the destructor
 * frees. ReplaceAll changes no member, since match data and output buffer belong to the single
 * call.
 */
#include "regex_replace.h"

// Must come before pcre2.h, where it maps the unsuffixed names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>
#include <stdexcept>

namespace {

std::string ErrorText(int Code) {
  PCRE2_UCHAR buffer[256];
  // Negative for an unknown code or a text too long for the buffer; the bare number is given then.
  if (pcre2_get_error_message(Code, buffer, sizeof buffer) < 0)
    return "error " + std::to_string(Code);
  return reinterpret_cast<const char*>(buffer);
}

struct TMatchDataDeleter {
  void operator()(pcre2_match_data* Data) const { pcre2_match_data_free(Data); }
};

}  // namespace

TRegexReplace::TRegexReplace(std::string_view Pattern, uint32_t Options, std::string Replacement)
    : fReplacement(std::move(Replacement)) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  fCode = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(Pattern.data()), Pattern.size(), Options,
                        &error, &offset, nullptr);
  if (fCode == nullptr)
    throw std::runtime_error("regular expression \"" + std::string(Pattern) +
                             "\" does not compile: " + ErrorText(error));
}

TRegexReplace::~TRegexReplace() { pcre2_code_free(fCode); }

std::string TRegexReplace::ReplaceAll(std::string_view Text) const {
  std::unique_ptr<pcre2_match_data, TMatchDataDeleter> matchData(
      pcre2_match_data_create_from_pattern(fCode, nullptr));
  if (!matchData) throw std::bad_alloc();

  // Guess the output size first; on overflow PCRE2 reports the size it needs and we retry once.
  std::string result(Text.size() + fReplacement.size() + 1, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Goes in as the buffer's capacity; comes back as the output's length without its closing
    // zero, or on overflow as the room needed with it. Replacing each "a" of "aaa" by "bb" starts
    // with 3 + 2 + 1 = 6 bytes, needs 7, and succeeds on the second round.
    PCRE2_SIZE length = result.size();
    const int rc = pcre2_substitute(
        fCode, reinterpret_cast<PCRE2_SPTR>(Text.data()), Text.size(), 0,
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH,
        matchData.get(), nullptr, reinterpret_cast<PCRE2_SPTR>(fReplacement.data()),
        fReplacement.size(), reinterpret_cast<PCRE2_UCHAR*>(result.data()), &length);
    if (rc >= 0) {
      result.resize(length);
      return result;
    }
    if (rc != PCRE2_ERROR_NOMEMORY)
      throw std::runtime_error("regular expression replacement failed: " + ErrorText(rc));
    result.assign(length, '\0');
  }
  throw std::runtime_error("regular expression replacement failed: output keeps growing");
}
