#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "services/web_service.h"

namespace zul {

class BoundedServer;

// Serves a `WebService` over HTTP, on threads of its own, for as long as it exists.
class WebServer {
 public:
  // Port 0 takes any free one. Throws when the address cannot be listened on.
  WebServer(WebService& service, const std::string& address, int port);
  ~WebServer();

  int port() const { return port_; }

 private:
  std::mutex oneAtATime_;
  std::unique_ptr<BoundedServer> server_;
  int port_;
  std::thread listener_;
};

}  // namespace zul
