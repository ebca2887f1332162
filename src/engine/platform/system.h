#pragma once

#include <string>
#include <string_view>

namespace zul {

// Whether the text is an http or https address, which is all that may be handed to the browser.
bool isWebLink(std::string_view link);
// Does nothing for any other link.
void openInBrowser(std::string_view link);

// Writes to the standard error stream.
void logLine(std::string_view line);

// As in "2025-03-09 14:05:00".
std::string localDateTime();

}  // namespace zul
