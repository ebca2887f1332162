#pragma once

#include <httplib.h>

namespace zul {

// An HTTP server that answers one request per connection, and limits the size and the time that it may take. The
// library by itself would read headers for as long as they keep coming.
class BoundedServer : public httplib::Server {
 public:
  // A sender who is cut off in mid-request never gets to read the refusal, so this much of a body is heard out.
  static constexpr size_t kLongestHearing = size_t{32} << 20;

 private:
  bool process_and_close_socket(socket_t socket) override;
};

}  // namespace zul
