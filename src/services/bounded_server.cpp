/*
 * Serves one HTTP request per socket and then closes it. The library parses and answers the
 * request through a wrapping stream, which counts the bytes read and watches the clock. The byte
 * allowance covers the head at first and is replaced once the headers are in, while the deadline
 * stays the same throughout.
 */
#include "services/bounded_server.h"

#include <algorithm>
#include <chrono>

namespace zul {
namespace {

using SteadyClock = std::chrono::steady_clock;

// The request line and the headers together.
constexpr size_t kLargestHead = 16 << 10;
constexpr int kLongestSilenceSeconds = 3;
constexpr std::chrono::seconds kLongestRequest{15};

// Fails to read once its allowance or its time is used up.
class BoundedStream : public httplib::Stream {
 public:
  explicit BoundedStream(httplib::Stream& stream) : stream_(stream) {}

  size_t allowance = kLargestHead;

  ssize_t read(char* bytes, size_t size) override {
    // The clock is checked only before a read, so one that begins just in time can still wait out
    // the silence limit: 15 and 3 seconds make about 18.
    if (allowance == 0 || SteadyClock::now() > deadline_) return -1;
    const ssize_t count = stream_.read(bytes, std::min(size, allowance));
    if (count > 0) allowance -= static_cast<size_t>(count);
    return count;
  }

  ssize_t write(const char* bytes, size_t size) override { return stream_.write(bytes, size); }
  bool is_readable() const override { return stream_.is_readable(); }
  bool is_writable() const override { return stream_.is_writable(); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override { stream_.get_remote_ip_and_port(ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { stream_.get_local_ip_and_port(ip, port); }
  socket_t socket() const override { return stream_.socket(); }

 private:
  httplib::Stream& stream_;
  SteadyClock::time_point deadline_ = SteadyClock::now() + kLongestRequest;
};

}  // namespace

bool BoundedServer::process_and_close_socket(socket_t socket) {
  const auto serve = [this](httplib::Stream& stream) {
    BoundedStream bounded(stream);
    // The library calls this between the headers and the body, so what the head left unused is not
    // added to the new allowance.
    const auto afterHead = [&](httplib::Request& request) {
      bounded.allowance = kLongestHearing;
      // One short header could otherwise ask for thousands of copies of a reply.
      request.ranges.clear();
    };
    bool closed = false;
    return process_request(bounded, true, closed, afterHead);
  };
  const bool served =
      httplib::detail::process_client_socket(socket, kLongestSilenceSeconds, 0, kLongestSilenceSeconds, 0, serve);
  shutdown(socket, SHUT_RDWR);
  httplib::detail::close_socket(socket);
  return served;
}

}  // namespace zul
