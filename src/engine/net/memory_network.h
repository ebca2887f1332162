#pragma once

#include <map>

#include "engine/core/random.h"
#include "engine/net/transport.h"

namespace zul {

// What happens to each packet on its way, in either direction.
struct NetworkConditions {
  // Seconds; each packet takes `delay` and up to `jitter` more, so that packets overtake each other.
  double delay = 0;
  double jitter = 0;
  // Chances, 0..1. A lost reliable packet is sent again a round trip later, and holds up those behind it.
  float loss = 0;
  float duplication = 0;
};

// Bytes as they would be on a real wire, with headers and acknowledgements but no keep-alives.
struct Traffic {
  std::uint64_t sent = 0;
  std::uint64_t received = 0;
};

// A network of machines inside one process, on a clock of its own. The same seed gives the same run. It must outlive
// the games that use it.
class MemoryNetwork {
 public:
  explicit MemoryNetwork(std::uint64_t seed = 1) : random_(seed) {}
  MemoryNetwork(const MemoryNetwork&) = delete;
  MemoryNetwork& operator=(const MemoryNetwork&) = delete;

  NetworkConditions conditions;

  // Each machine has an address of its own: 10.0.0.1, 10.0.0.2 and so on, unless one is given.
  std::shared_ptr<Sockets> addMachine(Ip ip = 0);
  // Makes a host name known to look-ups.
  void addName(std::string hostName, Ip ip) { names_[std::move(hostName)] = ip; }
  // An unplugged machine neither sends nor receives, and nobody is told.
  void setUnplugged(Ip ip, bool unplugged) { machines_[ip].unplugged = unplugged; }
  Traffic traffic(Ip ip) const { return machines_.at(ip).traffic; }

  // Call it once per frame, however many games there are.
  void advance(double elapsed) { now_ += elapsed; }

 private:
  class Machine;
  class Socket;
  struct MachineRecord {
    Traffic traffic;
    bool unplugged = false;
  };

  bool happens(float chance) { return chance > 0 && random_.real(0, 1) <= chance; }
  double travelTime() { return conditions.delay + conditions.jitter * random_.real(0, 1); }

  Random random_;
  double now_ = 0;
  LinkId lastLink_ = 0;
  std::map<Ip, MachineRecord> machines_;
  std::map<Address, Socket*> sockets_;
  std::map<std::string, Ip, std::less<>> names_;
};

}  // namespace zul
