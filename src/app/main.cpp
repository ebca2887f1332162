/*
 * Runs the program and turns an exception into a logged line and a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include "app/program.h"
#include "engine/platform/system.h"

int main() {
  try {
    zul::Program().run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    zul::logLine(error.what());
    return EXIT_FAILURE;
  }
}
