#pragma once

#include <string_view>

#include "engine/net/remote_calls.h"

namespace zul {

// A call as the game declares it on one kind of object.
struct DeclaredCall {
  // As the protocol's page names it: "tide", "world object" and so on.
  std::string_view on;
  std::string name;
  From from;
  // For each argument, its place in `CallArgument`.
  std::vector<size_t> types;
};

// Every call that the game answers to: those on the identities of a host's match, with an instance of every networked
// template in it. Each kind of object lists its calls once, in the order that its scripts declare them, and the kinds
// come in a fixed order, so that the list changes only with the declarations. Throws for an object that has calls and
// is of no known kind.
std::vector<DeclaredCall> declaredCalls();

}  // namespace zul
