#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zul {

class Engine;

// Names and values, in the order in which they are posted.
using Form = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;
  // A request with fields is a form post, one without a GET.
  Form form;
  // In bytes; a longer reply is an error.
  size_t largestReply = size_t{64} * 1024;
};

struct HttpReply {
  bool done = false;
  // Says why the request failed: no connection, a time-out, an error status or an oversized reply.
  std::string error;
  // Empty unless the request succeeded.
  std::string body;

  bool failed() const { return !error.empty(); }
};

// A reply that fills in between frames: `while (!reply->done) co_await nextFrame();`
using PendingReply = std::shared_ptr<const HttpReply>;

// Carries requests without ever blocking. A request runs to its end even when nobody waits for it any more.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  virtual PendingReply send(const HttpRequest& request) = 0;
  virtual void poll() = 0;
};

// The client that the program uses. It verifies the certificates of https hosts against the system's authorities, and
// those of `trustedAuthorities`, PEM text, such as the certificate of a server that signed its own.
std::shared_ptr<HttpClient> makeHttpClient(double timeoutSeconds = 20, std::string trustedAuthorities = {});

// Sends through the game's client; a game without one gets a failed reply.
PendingReply fetch(const Engine& engine, const HttpRequest& request);

}  // namespace zul
