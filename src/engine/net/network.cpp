#include "engine/net/network.h"

namespace zul {

class Session {};
class Replication {};
class StateExchange {};

Network::Network(Engine&) {}
Network::~Network() = default;
void Network::receive() {}
void Network::send() {}
void Identity::onBuilt() {}
void Identity::onDestroy() {}
void Identity::onMoved() {}

}  // namespace zul
