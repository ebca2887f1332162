#pragma once

#include "engine/net/transport.h"

namespace zul {

// The real network, through ENet. The sockets listen on all of the machine's addresses unless one is given.
std::shared_ptr<Sockets> makeUdpSockets(Ip listenOn = 0);

}  // namespace zul
