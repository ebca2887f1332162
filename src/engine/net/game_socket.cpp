/*
 * Keeps one transport in use and hands it out, while replaced ones stay in a list that
 * `tendRetired` polls until they are idle or five seconds have passed.
 */
#include "engine/net/game_socket.h"

namespace zul {
namespace {

constexpr double kLongestGoodbye = 5;

}  // namespace

Transport* GameSocket::any() {
  return current_ ? current_.get() : reopen(0);
}

Transport* GameSocket::reopen(std::uint16_t port) {
  retire();
  // Runs after `retire`, so that even the transport just given up is destroyed if it holds the
  // port that is about to be opened.
  std::erase_if(retired_, [&](const Retired& old) { return old.transport->port() == port; });
  if (sockets_) current_ = sockets_->open(port, kMostLinks, kAdmission);
  return current_.get();
}

void GameSocket::retire() {
  if (!current_) return;
  if (guest) guest->onSocketClosing();
  current_->flush();
  retired_.push_back({std::move(current_), clock_.realNow + kLongestGoodbye});
}

void GameSocket::tendRetired() {
  for (const Retired& old : retired_) {
    while (const std::optional<TransportEvent> event = old.transport->poll()) old.transport->close(event->link);
  }
  std::erase_if(retired_, [&](const Retired& old) { return old.transport->idle() || clock_.realNow > old.deadline; });
}

}  // namespace zul
