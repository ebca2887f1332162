#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zul {

// Ends the program on a mistake in our own code or content. Never for anything a player or a peer can cause.
[[noreturn]] inline void fail(std::string_view reason) {
  std::fprintf(stderr, "zul: %.*s\n", static_cast<int>(reason.size()), reason.data());
  std::abort();
}

}  // namespace zul
