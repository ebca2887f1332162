#include "services/facilitator.h"

namespace zul {

bool Facilitator::onMessage(Visitor& visitor, const ServiceMessage& message) {
  if (const auto* presence = std::get_if<Presence>(&message); presence && !visitor.stays) {
    hosts_[{visitor.address.ip, presence->key}] = &visitor;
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
