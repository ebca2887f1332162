#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Lengths and cuts count characters, and numbers ignore the locale.
namespace zul {

bool isValidText(std::string_view text);
// Broken sequences become the replacement character.
std::string repairedText(std::string_view text);
std::u32string toCharacters(std::string_view text);
std::string fromCharacters(std::u32string_view characters);

int characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, int count);

bool contains(std::string_view text, std::string_view part);
// One pass from left to right over every occurrence.
std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);
std::string removeAll(std::string_view text, std::string_view part);
// Keeps empty fields, so there is always one more field than separators.
std::vector<std::string> split(std::string_view text, char separator);
// Lowers the letters A to Z only.
std::string lowerCase(std::string_view text);

std::string toText(int value);
// The shortest decimal form: 20, 48.5, 3.43.
std::string toText(float value);
// The whole text, blanks around it aside, must be the number.
std::optional<int> parseInt(std::string_view text);
// As `parseInt`; only finite numbers count.
std::optional<float> parseFloat(std::string_view text);

}  // namespace zul
