#include "engine/master/joiner.h"

#include "engine/engine.h"
#include "engine/net/network.h"

namespace zul {
namespace {

constexpr double kProbeInterval = 0.1;
constexpr double kPunchTime = 6;

}  // namespace

void Joiner::join(const HostRecord& host, const ServiceAddress& facilitator) {
  startOver();
  Network& network = engine_.network();
  if (host.route == Route::SameNetwork) return network.connect(host.address, ConnectError::DirectConnectFailed);
  // A game that is in a match already gets its error from the network at once.
  if (host.route == Route::Direct || network.state() != PeerState::Disconnected) return network.connect(host.address);

  punch_ = {host.key, {host.address}, engine_.clock().realNow + kPunchTime};
  introducer_.open(facilitator, IntroductionRequest{host.address.ip, host.key});
}

void Joiner::join(ServiceAddress host) {
  startOver();
  named_ = std::move(host);
}

void Joiner::cancel() {
  named_.reset();
  punch_.reset();
  introducer_.close();
}

// An earlier attempt that is still waiting for an answer must not stand in the way of this one.
void Joiner::startOver() {
  cancel();
  if (engine_.network().state() == PeerState::Connecting) engine_.network().disconnect();
}

void Joiner::update() {
  if (named_) updateLookup();
  if (punch_) updatePunch();
}

void Joiner::updateLookup() {
  const Lookup lookup = lookUp(engine_, named_->host);
  if (lookup.status == Lookup::Status::Failed) return fail(ConnectError::ConnectionFailed);
  if (lookup.status == Lookup::Status::Pending) return;
  const Address host{lookup.ip, named_->port};
  cancel();
  engine_.network().connect(host);
}

// Probing starts before the introduction, so a host with an open port is reached even without the facilitator.
void Joiner::updatePunch() {
  const double now = engine_.clock().realNow;
  Transport* socket = engine_.network().socket();
  if (!socket || now > punch_->deadline) {
    return fail(punch_->introduced() ? ConnectError::NatPunchThroughFailed : ConnectError::NatTargetNotConnected);
  }
  introducer_.update();
  if (now < punch_->nextProbe) return;
  punch_->nextProbe = now + kProbeInterval;
  for (const Address target : punch_->targets) socket->sendDatagram(target, encode(Probe{punch_->key}));
}

void Joiner::handle(const TransportEvent& event) {
  if (!punch_) return;
  const std::optional<ServiceMessage> message = introducer_.handle(event);
  if (const auto* introduction = as<Introduction>(message)) {
    punch_->targets.push_back(introducer_.reachable(introduction->other));
    introducer_.close();
  }

  if (event.kind != TransportEvent::Kind::Datagram || event.from.ip != punch_->targets.front().ip) return;
  const std::optional<ServiceMessage> datagram = decodeServiceMessage(event.bytes);
  if (const auto* probe = as<Probe>(datagram); probe && probe->fromHost && probe->key == punch_->key) {
    cancel();
    engine_.network().connect(event.from, ConnectError::NatTargetConnectionLost);
  }
}

void Joiner::fail(ConnectError error) {
  cancel();
  engine_.network().reportFailure(error);
}

}  // namespace zul
