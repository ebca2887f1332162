/*
 * Passes a request to the engine's web client, or returns a reply that is already done and failed.
 */
#include "engine/web/http.h"

#include "engine/engine.h"

namespace zul {

PendingReply fetch(const Engine& engine, const HttpRequest& request) {
  if (const auto& client = engine.devices().http) return client->send(request);
  return std::make_shared<HttpReply>(HttpReply{.done = true, .error = "there is no web connection"});
}

}  // namespace zul
