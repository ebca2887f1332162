#pragma once

#include "engine/net/wire.h"

// Each target hands bytes that nobody vouches for to a part of the program that has been set up afresh, so an input
// always replays. It ends the program if anything goes wrong.
namespace zul {

// A hostile client in a match of a host and an honest guest.
void fuzzHost(ByteView input);
// A hostile host, from the handshake on.
void fuzzClient(ByteView input);
// Visitors of the master server and the facilitator.
void fuzzServiceLinks(ByteView input);
// Lines of a method, a path and a body, with blanks between them.
void fuzzWebService(ByteView input);
void fuzzCheckReply(ByteView input);
void fuzzCensor(ByteView input);

struct FuzzTarget {
  // Also that of its folder in fuzz/corpus.
  std::string_view name;
  void (*run)(ByteView input);
};

inline constexpr FuzzTarget kFuzzTargets[] = {{"host", fuzzHost},          {"client", fuzzClient},
                                              {"links", fuzzServiceLinks}, {"web", fuzzWebService},
                                              {"check", fuzzCheckReply},   {"censor", fuzzCensor}};

}  // namespace zul
