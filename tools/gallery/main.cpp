/*
 * Looks names up in a fixed table of sheets and runs their drawing functions in the order given,
 * turning an exception into a logged message and a failing exit code.
 */
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/system.h"
#include "sheet_list.h"

// Draws the sheets named as arguments, or all of them.
int main(int argumentCount, char** arguments) {
  using zul::sheets::Entry;
  using zul::sheets::kAll;
  try {
    if (argumentCount == 1) {
      for (const Entry& sheet : kAll) sheet.draw();
    }
    for (const std::string& name : std::vector<std::string>(arguments + 1, arguments + argumentCount)) {
      const auto* sheet = std::ranges::find(kAll, name, &Entry::name);
      // Names are checked one at a time, so sheets named before an unknown one are already drawn.
      if (sheet == kAll.end()) throw std::runtime_error("there is no sheet named " + name);
      sheet->draw();
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    zul::logLine(error.what());
    return EXIT_FAILURE;
  }
}
