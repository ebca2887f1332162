#include <cstdlib>

#include "engine/core/fail.h"
#include "fuzz/targets.h"

// libFuzzer takes the whole command line, so the target is named in the environment.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, size_t size) {
  const char* wanted = std::getenv("ZUL_FUZZ_TARGET");
  for (const zul::FuzzTarget& target : zul::kFuzzTargets) {
    if (!wanted || target.name != wanted) continue;
    target.run({bytes, size});
    return 0;
  }
  zul::fail("ZUL_FUZZ_TARGET names no target");
}
