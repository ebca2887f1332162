/*
 * Opens web links, logs lines and tells the local time, putting a link through its test before SDL
 * gets it.
 */
#include "engine/platform/system.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

namespace zul {

bool isWebLink(std::string_view link) {
  // Taken as unsigned, so that bytes above 127, as in UTF-8 text, pass while spaces and control
  // characters fail.
  const auto printable = [](unsigned char character) { return character > ' '; };
  return (link.starts_with("http://") || link.starts_with("https://")) && std::ranges::all_of(link, printable);
}

void openInBrowser(std::string_view link) {
  if (isWebLink(link)) SDL_OpenURL(std::string(link).c_str());
}

void logLine(std::string_view line) {
  std::fprintf(stderr, "zul: %.*s\n", static_cast<int>(line.size()), line.data());
}

std::string localDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::array<char, 32> text{};
  return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local)};
}

}  // namespace zul
