#include "support/forgery.h"

#include "engine/net/messages.h"
#include "engine/net/network.h"
#include "game/common/names.h"
#include "game/lobby/network_level_load.h"
#include "support/harness_error.h"

namespace zul {
namespace {

// The in-memory network numbers the links of all its machines in one count. A client's socket has one link, to its
// host, and a send on any other number does nothing.
constexpr LinkId kMostLinks = 512;

}  // namespace

void forgeCall(TestGame& forger, const Identity& on, std::string name, CallArguments arguments) {
  if (!forger.engine.network().isClient()) harnessFail("only a client can forge a call");
  const auto* loader = forger.scene().find<NetworkLevelLoad>(kLevelLoaderName);
  const CallMessage call{loader->lastLevelPrefix, on.id(), std::move(name), std::move(arguments)};
  const Bytes packet = WireWriter().block(encode(call)).bytes;
  for (LinkId link = 1; link <= kMostLinks; ++link)
    forger.engine.network().socket()->send(link, Delivery::Reliable, packet);
}

}  // namespace zul
