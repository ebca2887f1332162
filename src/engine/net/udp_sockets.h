#pragma once

#include "engine/net/transport.h"

namespace zul {

// The real network, through ENet.
std::shared_ptr<Sockets> makeUdpSockets();

}  // namespace zul
