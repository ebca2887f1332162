#pragma once

#include <openssl/ssl.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/address.h"
#include "services/http_exchange.h"
#include "services/web_service.h"

namespace zul {

// Serves a `WebService` over HTTP, or HTTPS, on a thread of its own, for as long as it exists. One thread waits on
// every connection at once and answers each request as soon as it has arrived whole, so a client who is slow to
// send, or to read, holds nothing but its own socket.
class WebServer {
 public:
  // Of one address at a time; more are closed as they come. Players behind one router seldom have two at once.
  static constexpr int kConnectionsPerAddress = 32;
  // Of everyone together, unless the system allows fewer open files. Beyond it, the address that holds the most
  // loses its oldest connection.
  static constexpr int kMostConnections = 4096;

  // Port 0 takes any free one. `tls` is null for plain HTTP. Throws when the address cannot be listened on.
  WebServer(WebService& service, const std::string& address, int port, std::shared_ptr<SSL_CTX> tls = nullptr);
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;
  ~WebServer();

  int port() const { return port_; }

 private:
  struct Connection {
    Ip from = 0;
    double since = 0;
    std::unique_ptr<HttpExchange> exchange;
  };

  void serve();
  void acceptAll(double now);
  void evictFromTheGreediest();
  void forget(size_t index);

  WebService& service_;
  std::shared_ptr<SSL_CTX> tls_;
  int listener_ = -1;
  int port_ = 0;
  // Written to when it is time to stop.
  int wake_[2] = {-1, -1};
  int mostConnections_ = kMostConnections;
  // The system has no more files to give until then.
  double acceptAgain_ = 0;
  std::vector<Connection> connections_;
  std::map<Ip, int> connectionsOf_;
  std::thread thread_;
};

}  // namespace zul
