/*
 * Links one object to the match: its life cycle hooks report to replication and state exchange,
 * and its calls go out as messages stamped with level prefix and id.
 */
#include "engine/net/identity.h"

#include "engine/engine.h"
#include "engine/net/network.h"
#include "engine/net/replication.h"
#include "engine/net/state_exchange.h"

namespace zul {

bool Identity::isMine() const {
  return owner_ == engine().network().ownId();
}

void Identity::onBuilt() {
  Network& network = engine().network();
  if (kind_ != Kind::Created) network.replication_->place(*this);
  if (id_ != IdentityId::None) StateExchange::takeFirstState(*this);
}

void Identity::onDestroy() {
  engine().network().replication_->forget(*this);
}

void Identity::onMoved() {
  if (!state_.bytes.empty() && isMine()) engine().network().states_->wake(*this);
}

void Identity::send(std::string_view name, Audience audience, CallArguments arguments) {
  CallMessage call{levelPrefix_, id_, std::string(name), std::move(arguments), audience.to == To::AllBuffered,
                   audience.only};
  // Only `Others` leaves the sender out. A call to one player passes true here too, since
  // `callPlayer` builds its audience with `To::All`.
  engine().network().replication_->call(*this, call, audience.to != To::Others);
}

const RemoteCall* Identity::findCall(std::string_view name) {
  if (!calls_) calls_ = std::make_unique<RemoteCalls>(object());
  return calls_->find(name);
}

}  // namespace zul
