#include "engine/master/advertiser.h"

#include <utility>

#include "engine/engine.h"
#include "engine/net/network.h"

namespace zul {
namespace {

constexpr double kRetryInterval = 3;

}  // namespace

void Advertiser::list(std::string gameType, std::string gameName, std::string comment) {
  Network& network = engine_.network();
  if (!network.isServer()) return;
  const Address local{engine_.devices().sockets->localIp(), network.socket()->port()};
  // Scrambled, because everybody who asks for the list sees it.
  Random keys(engine_.devices().randomSeed ^ (std::uint64_t{local.ip} << 16 | local.port));
  registration_ = {std::move(gameType),
                   {.gameName = std::move(gameName),
                    .comment = std::move(comment),
                    .playerLimit = static_cast<std::uint16_t>(network.allowedConnections() + 1),
                    .address = local,
                    .route = punchThrough_ ? Route::PunchThrough : Route::Direct,
                    .key = static_cast<HostKey>(keys.next())}};
}

void Advertiser::unlist() {
  registration_.reset();
  listing_.close();
  presence_.close();
  nextAttempt_ = 0;
}

void Advertiser::reset() {
  unlist();
  punchThrough_ = false;
}

void Advertiser::update(const ServiceAddress& master, const ServiceAddress& facilitator) {
  if (!registration_) return;
  // A new registration has no count yet, so it goes out here too.
  const auto players = static_cast<std::uint16_t>(engine_.network().connections().size() + 1);
  if (std::exchange(registration_->host.connectedPlayers, players) != players) listing_.send(*registration_);

  if (engine_.clock().realNow >= nextAttempt_) {
    nextAttempt_ = engine_.clock().realNow + kRetryInterval;
    if (!listing_.active()) listing_.open(master, *registration_);
    if (punchThrough_ && !presence_.active()) presence_.open(facilitator, Presence{key()});
  }
  listing_.update();
  presence_.update();
}

void Advertiser::handle(const TransportEvent& event) {
  if (!registration_) return;
  listing_.handle(event);
  // The joiner's router may well drop this answer. What counts is that ours has seen it leave, and so lets in the
  // joiner's next probe.
  const std::optional<ServiceMessage> message = presence_.handle(event);
  if (const auto* introduction = as<Introduction>(message)) answer(presence_.reachable(introduction->other));

  if (event.kind != TransportEvent::Kind::Datagram) return;
  const std::optional<ServiceMessage> datagram = decodeServiceMessage(event.bytes);
  if (const auto* probe = as<Probe>(datagram); probe && !probe->fromHost && probe->key == key()) answer(event.from);
}

void Advertiser::answer(Address joiner) {
  engine_.network().socket()->sendDatagram(joiner, encode(Probe{key(), true}));
}

}  // namespace zul
