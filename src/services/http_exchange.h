#pragma once

#include <openssl/ssl.h>

#include <memory>
#include <string>

#include "services/web_service.h"

namespace zul {

// One connection to the web service, which carries one request and its reply. It never blocks: `step` does what the
// socket allows and returns, and `wants` says what to wait for before the next step.
class HttpExchange {
 public:
  // The request line and the headers together.
  static constexpr size_t kLargestHead = 16 << 10;
  // From the connection to the last byte of the request, in seconds. Any game sends its request in one go.
  static constexpr double kRequestTime = 5;
  // For the reply to be taken.
  static constexpr double kReplyTime = 10;
  // What a client that has been answered may still send, so that it reads the answer before the connection ends: a
  // socket that is closed with bytes unread tells the other side to drop what it has not yet read.
  static constexpr double kLingerTime = 2;
  static constexpr size_t kLongestHearing = size_t{32} << 20;

  // Takes over the socket, which is connected to `from`. `tls` is null for plain HTTP.
  HttpExchange(int socket, Ip from, SSL_CTX* tls, double now);
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;
  ~HttpExchange();

  void step(WebService& service, double now);
  // Poll events; none once it has ended.
  short wants() const;
  bool ended() const { return phase_ == Phase::Ended; }
  // -1 once it has ended.
  int socket() const { return socket_; }
  // Ends it at once, when it has had its time.
  void expire(double now);

 private:
  enum class Phase { Head, Body, Reply, Linger, Ended };
  struct Head;

  WebCaller caller() const;
  void hear(WebService& service, double now);
  void answerHead(WebService& service, double now);
  void reply(const WebReply& reply, bool withBody, double now);
  void speak(double now);
  void linger();
  void end();

  // Positive counts, 0 when the socket has nothing now, -1 at the end or an error.
  ssize_t read(char* bytes, size_t size);
  ssize_t write(const char* bytes, size_t size);

  int socket_;
  Ip from_;
  std::unique_ptr<SSL, void (*)(SSL*)> tls_{nullptr, SSL_free};
  Phase phase_ = Phase::Head;
  double deadline_;
  // What the socket or TLS waits for, besides what the phase does.
  short blockedOn_ = 0;
  std::string heard_;
  size_t bodyStart_ = 0;
  size_t bodySize_ = 0;
  std::string method_;
  std::string path_;
  std::string out_;
  size_t written_ = 0;
  size_t drained_ = 0;
};

}  // namespace zul
