#include "services/facilitator.h"

#include <utility>

namespace zul {

bool Facilitator::onMessage(Visitor& visitor, const ServiceMessage& message) {
  if (const auto* presence = std::get_if<Presence>(&message); presence && !visitor.stays) {
    const auto [holder, added] = hosts_.try_emplace({visitor.address.ip, presence->key}, &visitor);
    if (!added) {
      // Every listing shows the key, so another machine behind the same router could claim it. The first holder
      // keeps it while it lives; only its own socket, back on a new link, takes over from it.
      if (holder->second->address != visitor.address) return false;
      showOut(*std::exchange(holder->second, &visitor));
    }
    visitor.stays = true;
    return true;
  }
  const auto* request = std::get_if<IntroductionRequest>(&message);
  if (request) introduce(visitor, *request);
  return visitor.answered = request != nullptr;
}

void Facilitator::onLeave(const Visitor& visitor) {
  if (visitor.stays) std::erase_if(hosts_, [&](const auto& host) { return host.second == &visitor; });
}

void Facilitator::introduce(const Visitor& joiner, const IntroductionRequest& request) const {
  const auto host = hosts_.find({request.ip, request.key});
  if (host == hosts_.end()) return;
  send(*host->second, Introduction{joiner.address});
  send(joiner, Introduction{host->second->address});
}

}  // namespace zul
