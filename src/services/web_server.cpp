#include "services/web_server.h"

#include <stdexcept>

#include "services/bounded_server.h"

namespace zul {
namespace {

// Keeps just enough to tell that it is too large, however the sender has framed or packed the body.
std::string readBody(const httplib::Request& request, const httplib::ContentReader& read) {
  std::string body;
  if (request.is_multipart_form_data()) return body;
  size_t heard = 0;
  const bool whole = read([&](const char* bytes, size_t count) {
    if (body.size() <= WebService::kLargestBody) body.append(bytes, count);
    return (heard += count) < BoundedServer::kLongestHearing;
  });
  return whole || body.size() > WebService::kLargestBody ? body : "";
}

// The library's own choice would let a second copy of the services share the port unnoticed.
void reuseAddressOnly(int socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

WebServer::WebServer(WebService& service, const std::string& address, int port)
    : server_(std::make_unique<BoundedServer>()), port_(port) {
  const auto answer = [this, &service](const httplib::Request& request, std::string_view body,
                                       httplib::Response& response) {
    const std::lock_guard lock(oneAtATime_);
    const WebReply reply = service.handle(request.method, request.path, body);
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
  };
  // Only a post has its body read at all.
  server_->set_pre_routing_handler([answer](const httplib::Request& request, httplib::Response& response) {
    if (request.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
    answer(request, "", response);
    return httplib::Server::HandlerResponse::Handled;
  });
  server_->Post(R"([\s\S]*)",
                [answer](const httplib::Request& request, httplib::Response& response,
                         const httplib::ContentReader& read) { answer(request, readBody(request, read), response); });
  server_->set_socket_options(reuseAddressOnly);

  if (port == 0) port_ = server_->bind_to_any_port(address);
  if (port == 0 ? port_ < 0 : !server_->bind_to_port(address, port)) {
    throw std::runtime_error("cannot listen on " + address + ", TCP port " + std::to_string(port));
  }
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  // A server that is not running yet would ignore `stop`.
  while (!server_->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  server_->stop();
  listener_.join();
}

}  // namespace zul
