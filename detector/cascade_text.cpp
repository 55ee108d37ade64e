/*
 * Cuts the number texts of a cascade into pieces and turns single pieces into numbers. Both
 * cutters trim first and end in SplitAtSpaces, but only CutNumberList deletes line feeds and
 * shortens runs of spaces. The parsers check the form of the whole text before std::from_chars
 * converts it, so words that from_chars accepts for a double, such as "inf", are refused. Text
 * that does not parse gives std::nullopt.
 */
#include "cascade_text.h"

#include <charconv>
#include <system_error>

#include "regex_replace.h"

namespace {

// Without the cast, bytes of 128 and above would be negative where char is signed, and would be
// trimmed as well.
bool IsControlOrSpace(char C) { return static_cast<unsigned char>(C) <= 32; }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// Skips a run of digits from Pos; returns how many there were.
size_t SkipDigits(std::string_view Text, size_t& Pos) {
  const size_t start = Pos;
  while (Pos < Text.size() && IsDigit(Text[Pos])) ++Pos;
  return Pos - start;
}

void SkipSign(std::string_view Text, size_t& Pos) {
  if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-')) ++Pos;
}

// std::from_chars takes a minus sign but no plus sign.
std::string_view WithoutPlus(std::string_view Text) {
  return !Text.empty() && Text.front() == '+' ? Text.substr(1) : Text;
}

// At least one digit must come before the full stop and after an exponent letter: "3." and "1e5"
// pass, ".5" and "1e" do not.
bool IsRealForm(std::string_view Text) {
  size_t pos = 0;
  SkipSign(Text, pos);
  if (SkipDigits(Text, pos) == 0) return false;
  if (pos < Text.size() && Text[pos] == '.') {
    ++pos;
    SkipDigits(Text, pos);
  }
  if (pos < Text.size() && (Text[pos] == 'e' || Text[pos] == 'E')) {
    ++pos;
    SkipSign(Text, pos);
    if (SkipDigits(Text, pos) == 0) return false;
  }
  return pos == Text.size();
}

// Only spaces separate pieces. An empty text gives no pieces; otherwise every piece between two
// spaces counts, even an empty one.
std::vector<std::string> SplitAtSpaces(std::string_view Text) {
  std::vector<std::string> pieces;
  if (Text.empty()) return pieces;
  size_t start = 0;
  for (;;) {
    const size_t space = Text.find(' ', start);
    // For the last piece space is npos, and substr cuts the oversized length off at the end of
    // Text. "1  2" gives "1", "" and "2".
    pieces.emplace_back(Text.substr(start, space - start));
    if (space == std::string_view::npos) return pieces;
    start = space + 1;
  }
}

}  // namespace

std::string_view TrimControlChars(std::string_view Text) {
  while (!Text.empty() && IsControlOrSpace(Text.front())) Text.remove_prefix(1);
  while (!Text.empty() && IsControlOrSpace(Text.back())) Text.remove_suffix(1);
  return Text;
}

std::vector<std::string> CutNumberList(std::string_view Text) {
  std::string joined;
  for (char c : TrimControlChars(Text))
    if (c != '\n') joined += c;
  static const TRegexReplace SpaceRuns(" {2,}", 0, " ");
  // Runs are shortened after the line feeds are gone, since deleting one can bring spaces
  // together: "1 \n 2" becomes "1  2", then "1 2".
  return SplitAtSpaces(SpaceRuns.ReplaceAll(joined));
}

std::vector<std::string> CutRectangleText(std::string_view Text) {
  return SplitAtSpaces(TrimControlChars(Text));
}

std::optional<int32_t> ParseInt32(std::string_view Text) {
  size_t pos = 0;
  SkipSign(Text, pos);
  // Only one sign is skipped, so "+-5" fails here; WithoutPlus would otherwise turn it into a
  // valid "-5".
  if (SkipDigits(Text, pos) == 0 || pos != Text.size()) return std::nullopt;
  const std::string_view digits = WithoutPlus(Text);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Digits of the right form can still be too large: 2147483648 ends here with out_of_range.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseReal(std::string_view Text) {
  if (!IsRealForm(Text)) return std::nullopt;
  const std::string_view number = WithoutPlus(Text);
  double value = 0.0;
  // from_chars ignores the locale; out_of_range covers overflow and underflow alike.
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}
