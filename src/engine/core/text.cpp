/*
 * Checks, repairs, cuts and converts UTF-8 text, and turns numbers into text and back. Counting
 * and cutting only look at which bytes begin a character, while decoding checks the whole text
 * first and repairs it if needed, since the decoder that follows does no checks of its own. Both
 * number parsers go through one template that trims blanks and then demands a complete match.
 */
#include "engine/core/text.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zul {
namespace {

// Bytes that continue a character have the form 10xxxxxx. In the two bytes 0xC3 0xA9 the first
// begins a character and the second does not.
bool beginsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;
  Number value{};
  const auto result = std::from_chars(text.data() + first, end, value);
  // `from_chars` stops at the first character that does not fit, so "12px" leaves `ptr` short of
  // `end` and is refused. A number out of range sets `ec`.
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

bool isValidText(std::string_view text) {
  return utf8::is_valid(text.begin(), text.end());
}

std::string repairedText(std::string_view text) {
  // The blank keeps a sequence that is cut off at the end from reading as a lack of input, which would throw.
  const std::string padded = std::string(text) + ' ';
  std::string repaired;
  utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(repaired));
  // Takes off one blank only, so a blank that the text itself ended with stays.
  if (repaired.ends_with(' ')) repaired.pop_back();
  return repaired;
}

std::u32string toCharacters(std::string_view text) {
  // Recurses once at most, because repaired text is valid.
  if (!isValidText(text)) return toCharacters(repairedText(text));
  std::u32string characters;
  utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(characters));
  return characters;
}

std::string fromCharacters(std::u32string_view characters) {
  std::string text;
  utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

int characterCount(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, beginsCharacter));
}

std::string firstCharacters(std::string_view text, int count) {
  // The count falls only at bytes that begin a character, so a cut never lands inside one. For a
  // count of 2, the third beginning is the end. Zero or less stops at the first.
  const auto end = std::ranges::find_if(text, [&](char byte) { return beginsCharacter(byte) && count-- <= 0; });
  return {text.begin(), end};
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
  std::string result;
  // An empty part would be found at 0 for ever, hence the test. The search resumes after each
  // match and never looks at the replacement: "aa" to "b" turns "aaa" into "ba".
  for (size_t at = text.find(part); !part.empty() && at != std::string_view::npos; at = text.find(part)) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + part.size());
  }
  return result.append(text);
}

std::string removeAll(std::string_view text, std::string_view part) {
  return replaceAll(text, part, "");
}

std::vector<std::string> split(std::string_view text, char separator) {
  // Starting with one field makes an empty text give one empty field.
  std::vector<std::string> fields(1);
  for (const char byte : text) {
    if (byte == separator) {
      fields.emplace_back();
    } else {
      fields.back() += byte;
    }
  }
  return fields;
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& byte : lower) {
    if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
  }
  return lower;
}

std::string toText(int value) {
  return std::to_string(value);
}

std::string toText(float value) {
  std::array<char, 64> digits{};
  // 64 characters hold any float without an exponent: the largest has 39 digits.
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

std::optional<int> parseInt(std::string_view text) {
  return parse<int>(text);
}

std::optional<float> parseFloat(std::string_view text) {
  const std::optional<float> value = parse<float>(text);
  // `from_chars` also reads "inf" and "nan", which end here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace zul
