/*
 * Carries one HTTP connection, plain or over TLS, from its first byte to its close without waiting
 * on the socket. The owner polls for what `wants` returns, then calls `step`, and `expire` ends an
 * exchange that is past its deadline. Input gathers in `heard_` until the head and then the body
 * are complete; the service's reply goes into `out_` and is sent as the socket takes it. The
 * phases run from Head, through Body for a post, to Reply, Linger and Ended, and a failure on the
 * way leads straight to Ended.
 */
#include "services/http_exchange.h"

#include <openssl/err.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/text.h"

namespace zul {
namespace {

constexpr size_t kReadSize = 4096;
// A body that is longer than the service takes in stands for one that was not read.
const std::string kTooLongBody(WebService::kLargestBody + 1, ' ');

std::string_view reasonOf(int status) {
  struct Reason {
    int status;
    std::string_view text;
  };
  static constexpr Reason kReasons[] = {
      {200, "OK"},
      {400, "Bad Request"},
      {404, "Not Found"},
      {405, "Method Not Allowed"},
      {411, "Length Required"},
      {413, "Content Too Large"},
      {431, "Request Header Fields Too Large"},
      {500, "Internal Server Error"},
      {505, "HTTP Version Not Supported"},
  };
  const auto* found = std::ranges::find(kReasons, status, &Reason::status);
  return found == std::end(kReasons) ? "Unknown" : found->text;
}

// Changes ASCII letters only, whatever the locale.
char lower(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

bool sameWord(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The path of a request target, without its query; empty when it is no path.
std::optional<std::string> pathOf(std::string_view target) {
  // The query is cut off before decoding, so an encoded question mark stays part of the path.
  target = target.substr(0, target.find_first_of("?#"));
  if (!target.starts_with('/')) return std::nullopt;
  std::string path;
  for (size_t i = 0; i < target.size(); ++i) {
    if (target[i] != '%') {
      path += target[i];
      continue;
    }
    unsigned char byte = 0;
    const std::string_view digits = target.substr(i + 1, 2);
    // Both digits must be there and be hexadecimal: "%41" becomes "A", while "%4" at the end or
    // "%4x" refuses the whole target.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr != digits.data() + 2) {
      return std::nullopt;
    }
    path += static_cast<char>(byte);
    i += 2;
  }
  return path;
}

}  // namespace

// What the request line and the headers say; `status` is other than 0 when they cannot be served.
struct HttpExchange::Head {
  int status = 0;
  std::string method;
  std::string path;
  // Empty until a length is given, which tells a missing one from zero and lets a repeated one be
  // compared.
  std::optional<size_t> length;
  bool chunked = false;
  bool continues = false;
  bool oldVersion = false;

  explicit Head(std::string_view text) {
    // Empty lines before a request are to be ignored.
    while (text.starts_with("\r\n")) text.remove_prefix(2);
    std::vector<std::string_view> lines;
    // The text must end with a line end, as `answerHead` sees to. Otherwise `end` would be npos,
    // `start` would wrap round to 1, and the loop would not finish.
    for (size_t start = 0; start < text.size();) {
      const size_t end = text.find("\r\n", start);
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    if (lines.empty() || !requestLine(lines[0])) {
      refuse(400);
      return;
    }
    for (size_t i = 1; i < lines.size() && status == 0; ++i) header(lines[i]);
  }

  // The first refusal stands; a later one does not replace its code.
  void refuse(int code) {
    if (status == 0) status = code;
  }

  bool requestLine(std::string_view line) {
    const std::vector<std::string> words = split(line, ' ');
    if (words.size() != 3 || words[0].empty()) return false;
    method = words[0];
    const std::optional<std::string> found = pathOf(words[1]);
    if (!found) return false;
    path = *found;
    // "HTTP/2.0" gets 505 and "FTP/1.0" gets 400. Either way the line counts as read, and the
    // status that is now set keeps the headers from being looked at.
    if (words[2] != "HTTP/1.1" && words[2] != "HTTP/1.0") refuse(words[2].starts_with("HTTP/") ? 505 : 400);
    oldVersion = words[2] == "HTTP/1.0";
    return true;
  }

  void header(std::string_view line) {
    const size_t colon = line.find(':');
    // A line that goes on from the one before, or a name with blanks, is how requests are smuggled past proxies.
    if (colon == std::string_view::npos || colon == 0 || line.substr(0, colon).find_first_of(" \t") != line.npos) {
      return refuse(400);
    }
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (sameWord(name, "Content-Length")) {
      size_t size = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
      // The whole value must be one number that fits: "12x", "-1" and an empty value are refused.
      // The same length given twice passes, but 5 followed by 6 does not.
      if (value.empty() || error != std::errc{} || end != value.data() + value.size() || (length && *length != size)) {
        return refuse(400);
      }
      length = size;
    } else if (sameWord(name, "Transfer-Encoding")) {
      // Any transfer encoding counts, whatever its value, because none is decoded here.
      chunked = true;
    } else if (sameWord(name, "Expect")) {
      continues = sameWord(value, "100-continue");
    }
  }
};

// Takes over the socket; without a TLS context the exchange is plain HTTP. The TLS handshake has
// no step of its own but happens inside the first reads, so it shares the request's deadline.
HttpExchange::HttpExchange(int socket, Ip from, SSL_CTX* tls, double now)
    : socket_(socket), from_(from), deadline_(now + kRequestTime) {
  if (!tls) return;
  tls_.reset(SSL_new(tls));
  if (tls_ && SSL_set_fd(tls_.get(), socket_) == 1) {
    SSL_set_accept_state(tls_.get());
  } else {
    end();
  }
}

HttpExchange::~HttpExchange() {
  tls_.reset();
  if (socket_ >= 0) close(socket_);
}

// The events to poll for. TLS may have to write before it can read, or the reverse, so
// `blockedOn_` adds what the last step got stuck on.
short HttpExchange::wants() const {
  switch (phase_) {
    case Phase::Head:
    case Phase::Body:
      return static_cast<short>(blockedOn_ | POLLIN | (written_ < out_.size() ? POLLOUT : 0));
    case Phase::Reply:
      return static_cast<short>(blockedOn_ | POLLOUT);
    case Phase::Linger:
      return POLLIN;
    case Phase::Ended:
      return 0;
  }
  return 0;
}

void HttpExchange::expire(double now) {
  if (phase_ != Phase::Ended && now > deadline_) end();
}

void HttpExchange::step(WebService& service, double now) {
  blockedOn_ = 0;
  if (phase_ == Phase::Head || phase_ == Phase::Body) {
    // An interim answer that waits to go out, such as the leave to send a body.
    if (written_ < out_.size()) speak(now);
    // Speaking can end the exchange, so the phase is checked again.
    if (phase_ == Phase::Head || phase_ == Phase::Body) hear(service, now);
  } else if (phase_ == Phase::Reply) {
    speak(now);
  } else if (phase_ == Phase::Linger) {
    linger();
  }
}

WebCaller HttpExchange::caller() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return {from_, std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count()};
}

void HttpExchange::hear(WebService& service, double now) {
  // TLS can hold more than the socket shows, so this reads until there is nothing more.
  char bytes[kReadSize];
  ssize_t count = 0;
  while ((count = read(bytes, sizeof bytes)) > 0) {
    heard_.append(bytes, static_cast<size_t>(count));
    // Bounds the memory: the buffer can pass the limit by one read at most.
    if (heard_.size() > kLargestHead + WebService::kLargestBody) break;
  }
  if (count < 0) return end();
  if (phase_ == Phase::Head) {
    const size_t end = heard_.find("\r\n\r\n");
    if (end == std::string::npos) {
      if (heard_.size() > kLargestHead) reply({431, "headers too large"}, true, now);
      return;
    }
    if (end + 2 > kLargestHead) return reply({431, "headers too large"}, true, now);
    // For "GET / HTTP/1.0" and an empty line, `end` is 14 and the body starts at 18. `answerHead`
    // parses the first 16 bytes, which keep the line end of the last line.
    bodyStart_ = end + 4;
    answerHead(service, now);
  }
  // Not an alternative to the branch above: a body that came along with its head, or an empty one,
  // is answered in the same step. Bytes beyond the stated length are left out.
  if (phase_ == Phase::Body && heard_.size() >= bodyStart_ + bodySize_) {
    reply(service.handle(method_, path_, std::string_view(heard_).substr(bodyStart_, bodySize_), caller()), true, now);
  }
}

void HttpExchange::answerHead(WebService& service, double now) {
  const Head head(std::string_view(heard_).substr(0, bodyStart_ - 2));
  if (head.status != 0) return reply({head.status, "malformed request"}, true, now);
  method_ = head.method;
  path_ = head.path;
  const bool withBody = method_ != "HEAD";
  // Only a post has its body read at all.
  if (method_ != "POST") return reply(service.handle(method_, path_, "", caller()), withBody, now);
  if (head.chunked) return reply({411, "a post needs its length"}, true, now);
  // A post without a length counts as one with an empty body.
  bodySize_ = head.length.value_or(0);
  if (bodySize_ > WebService::kLargestBody)
    return reply(service.handle(method_, path_, kTooLongBody, caller()), true, now);
  phase_ = Phase::Body;
  // The leave is sent only if part of the body is still to come, and not to HTTP/1.0, which has no
  // interim answers.
  if (head.continues && !head.oldVersion && heard_.size() < bodyStart_ + bodySize_) {
    out_ = "HTTP/1.1 100 Continue\r\n\r\n";
    speak(now);
  }
}

void HttpExchange::reply(const WebReply& reply, bool withBody, double now) {
  // Whatever of an interim answer has not gone out yet goes first.
  out_ = out_.substr(written_) + "HTTP/1.1 " + toText(reply.status) + " " + std::string(reasonOf(reply.status)) +
         "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " + std::to_string(reply.body.size()) +
         "\r\nConnection: close\r\n\r\n";
  if (withBody) out_ += reply.body;
  // `out_` now holds only unsent bytes. If 10 of the 25 bytes of the interim answer had gone, the
  // other 15 stand before the status line.
  written_ = 0;
  phase_ = Phase::Reply;
  deadline_ = now + kReplyTime;
  speak(now);
}

void HttpExchange::speak(double now) {
  while (written_ < out_.size()) {
    const ssize_t count = write(out_.data() + written_, out_.size() - written_);
    if (count < 0) return end();
    if (count == 0) return;
    written_ += static_cast<size_t>(count);
  }
  // After an interim answer the exchange goes on hearing the body.
  if (phase_ != Phase::Reply) return;
  // The closing word of TLS goes out with the rest, if the socket takes it; nobody waits for it.
  if (tls_) SSL_shutdown(tls_.get());
  shutdown(socket_, SHUT_WR);
  phase_ = Phase::Linger;
  deadline_ = now + kLingerTime;
}

// Closing a socket with unread input can make TCP reset the connection and lose the reply on its
// way. So the sending side is shut first, and what still comes in is thrown away until the peer
// closes, too much has come, or the time is up.
void HttpExchange::linger() {
  char bytes[kReadSize];
  const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
  if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) return end();
  if (count > 0 && (drained_ += static_cast<size_t>(count)) > kLongestHearing) end();
}

void HttpExchange::end() {
  phase_ = Phase::Ended;
  tls_.reset();
  if (socket_ >= 0) close(socket_);
  // Keeps the destructor from closing a descriptor that may by then belong to another connection.
  socket_ = -1;
}

// Returns the bytes read, 0 if there is nothing for now, and -1 if the connection has closed or
// failed. This differs from `recv`, where 0 means closed.
ssize_t HttpExchange::read(char* bytes, size_t size) {
  if (!tls_) {
    const ssize_t count = recv(socket_, bytes, size, 0);
    if (count > 0) return count;
    return count < 0 && (errno == EAGAIN || errno == EINTR) ? 0 : -1;
  }
  // SSL_get_error also looks at the thread's error queue, where an older error would make this
  // call seem to have failed.
  ERR_clear_error();
  const int count = SSL_read(tls_.get(), bytes, static_cast<int>(size));
  if (count > 0) return count;
  const int error = SSL_get_error(tls_.get(), count);
  if (error == SSL_ERROR_WANT_READ) return 0;
  if (error != SSL_ERROR_WANT_WRITE) return -1;
  blockedOn_ |= POLLOUT;
  return 0;
}

ssize_t HttpExchange::write(const char* bytes, size_t size) {
  if (!tls_) {
    // Without the flag, writing to a connection that the peer has closed would raise SIGPIPE,
    // which by default ends the process.
    const ssize_t count = send(socket_, bytes, size, MSG_NOSIGNAL);
    if (count >= 0) return count;
    return errno == EAGAIN || errno == EINTR ? 0 : -1;
  }
  ERR_clear_error();
  const int count = SSL_write(tls_.get(), bytes, static_cast<int>(size));
  if (count > 0) return count;
  const int error = SSL_get_error(tls_.get(), count);
  if (error == SSL_ERROR_WANT_WRITE) return 0;
  if (error != SSL_ERROR_WANT_READ) return -1;
  blockedOn_ |= POLLIN;
  return 0;
}

}  // namespace zul
