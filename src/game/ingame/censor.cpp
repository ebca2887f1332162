/*
 * Cleans chat lines and names and replaces the whole text when it matches a word list. `cleaned`
 * lowers the case, shortens runs and swaps or drops special signs; `checkWords` then tests a
 * further simplified copy while returning the cleaned text. The other public methods build on
 * `checkWords` and the same `plain` step, and none of them changes the lists.
 */
#include "game/ingame/censor.h"

#include <algorithm>
#include <span>

#include "engine/core/text.h"

namespace zul {
namespace {

// Each of the characters in `signs` becomes `letter`.
struct Swap {
  std::u32string_view signs;
  std::string_view letter;
};

// Three of these in a row become one.
constexpr std::string_view kRunSigns = "`*$wmaeiouy ._-?=";

constexpr Swap kPlainLetters[] = {
    {U"\\\n\b\t\a\r<>[]{}\u2022|\u5350\u534d", ""},
    {U"ªåàáâãäā", "a"},
    {U"ß", "b"},
    {U"ç©¢", "c"},
    {U"èéêëēėę\u0454", "e"},
    {U"ƒ", "f"},
    {U"ìíîïī", "i"},
    {U"ºòóôõöō", "o"},
    {U"®", "r"},
    {U"†", "t"},
    {U"ùúûüū", "u"},
    {U"¥ýÿȳ", "y"},
};

constexpr Swap kLookAlikes[] = {
    {U"&", "a"}, {U"8", "b"}, {U"3£@€", "e"}, {U"1!", "i"}, {U"0", "o"}, {U"5$", "s"}, {U"-:()?#%^*+_~", ""},
};

constexpr Swap kNamePunctuation[] = {{U".,/';", ""}};

// A name poses as staff when it holds both halves of one of these, anywhere.
constexpr std::pair<std::string_view, std::string_view> kStaffHalves[] = {
    {"gorp", "tull"}, {"gorp", "vos"},  {"gorp", "quim"}, {"dev", "elo"}, {"dev", "per"},
    {"adm", "inist"}, {"adm", "rator"}, {"mod", "era"},   {"mod", "tor"},
};

// Works on whole characters, not bytes, as the signs are often several bytes long. The first entry
// holding a character wins, and an empty `letter` drops it.
std::string swapped(std::string_view text, std::span<const Swap> swaps) {
  std::string result;
  for (const char32_t character : toCharacters(text)) {
    const auto swap = std::ranges::find_if(
        swaps, [&](const Swap& candidate) { return candidate.signs.find(character) != std::u32string_view::npos; });
    result += swap == swaps.end() ? fromCharacters({&character, 1}) : std::string(swap->letter);
  }
  return result;
}

std::string plain(std::string_view text) {
  // This d is two characters, a letter and a combining mark, so the table of single characters
  // cannot catch it.
  return replaceAll(swapped(text, kPlainLetters), "d\u0308", "d");
}

std::string cleaned(std::string_view typed) {
  std::string text = lowerCase(typed);
  // The signs are in small letters, so the case must be lowered first. One pass turns "aaaaa" into
  // "aaa", not "a".
  for (const char sign : kRunSigns) text = replaceAll(text, std::string(3, sign), std::string(1, sign));
  return plain(replaceAll(text, "//", "/"));
}

bool containsAny(std::string_view text, const std::vector<std::string>& entries) {
  return std::ranges::any_of(entries, [&](const std::string& entry) { return contains(text, entry); });
}

bool posesAsStaff(std::string_view name) {
  return std::ranges::any_of(
      kStaffHalves, [&](const auto& halves) { return contains(name, halves.first) && contains(name, halves.second); });
}

}  // namespace

std::string Censor::checkWords(std::string_view inputField, Status status) const {
  std::string text = cleaned(inputField);
  // Only the copy is matched: "h3ll0" is tested as "hello" but comes back as typed.
  std::string copy = swapped(text, kLookAlikes);

  // With `censor3` empty a name also keeps its punctuation and its full length.
  if (status == Status::Name && !censor3.empty()) {
    copy = removeAll(copy, " ");
    text = firstCharacters(swapped(text, kNamePunctuation), characterLimit);
    // "m0derator" becomes "moderator" in the copy and holds both "mod" and "era", so it is
    // refused.
    if (posesAsStaff(copy) || containsAny(copy, censor3)) text = censorWord3;
  }
  // These run after the name check and overwrite its result; a match in `censor2` wins over one in
  // `censor1`.
  if (containsAny(removeAll(copy, "  "), censor1)) text = censorWord1;
  if (containsAny(removeAll(copy, " "), censor2)) text = censorWord2;
  return text;
}

bool Censor::hits(std::string_view text) const {
  const std::string verdict = checkWords(text, Status::ChatLine);
  // The answer is read from the result, so a line that is just "squeaks" counts as a hit too.
  return verdict == censorWord1 || verdict == censorWord2;
}

bool Censor::passes(std::string_view text) const {
  return !hits(text) && plain(text) == text;
}

std::string Censor::checkReceived(std::string_view line) const {
  // Cleaning in full again would shorten an "aaa" left by the sender to "a", so without a hit only
  // case and signs are treated.
  return hits(line) ? checkWords(line, Status::ChatLine) : plain(lowerCase(line));
}

}  // namespace zul
