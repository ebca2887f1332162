#pragma once

#include <string>
#include <vector>

#include "engine/master/advertiser.h"
#include "engine/master/joiner.h"
#include "engine/net/network.h"

namespace zul {

// A game's dealings with the master server, which lists hosted games, and with the NAT facilitator, which introduces
// joiners to hosts behind routers. All of it goes through the game's own socket.
class MasterClient : private SocketGuest {
 public:
  explicit MasterClient(Engine& engine);
  ~MasterClient() override;

  void setAddress(const std::string& host, std::uint16_t masterPort, std::uint16_t facilitatorPort);

  // The answer replaces `hostList`. Without one, `Script::onMasterServerUnreachable` is raised.
  void requestHostList(std::string gameType);
  const std::vector<HostRecord>& hostList() const { return hosts_; }
  // Also gives up a request that is on its way.
  void clearHostList();

  // For a server that has started and is about to be registered.
  void allowPunchThrough() { advertiser_.allowPunchThrough(); }
  // Lists the game that this peer hosts, or updates its listing. It stays listed until it is unregistered or its
  // server stops.
  void registerHost(std::string gameType, std::string gameName, std::string comment);
  void unregisterHost() { advertiser_.unlist(); }

  // Both end as `Network::connect` does, and replace an attempt that is still going on.
  void join(const HostRecord& host) { joiner_.join(host, facilitator_); }
  void join(ServiceAddress host) { joiner_.join(std::move(host)); }
  void cancelJoin() { joiner_.cancel(); }

  void update();

 private:
  void onSocketEvent(const TransportEvent& event) override;
  void onSocketClosing() override;
  void receive(const ListPart& part);
  void endRequest();

  Engine& engine_;
  ServiceAddress master_;
  ServiceAddress facilitator_;
  Advertiser advertiser_;
  Joiner joiner_;

  ServiceLink listLink_;
  // Set while a request is on its way.
  std::optional<double> listDeadline_;
  std::vector<HostRecord> arriving_;
  std::vector<HostRecord> hosts_;
};

}  // namespace zul
