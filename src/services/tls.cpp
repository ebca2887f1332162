#include "services/tls.h"

#include <openssl/err.h>

#include <stdexcept>

namespace zul {
namespace {

// OpenSSL's own words for the latest failure.
std::string lastError() {
  char text[256] = "no reason given";
  if (const unsigned long error = ERR_get_error()) ERR_error_string_n(error, text, sizeof text);
  ERR_clear_error();
  return text;
}

}  // namespace

std::shared_ptr<SSL_CTX> makeTlsContext(const std::string& certificateFile, const std::string& keyFile) {
  const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  if (!context) throw std::runtime_error("TLS cannot start: " + lastError());
  SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
  // A write may go out in pieces, from wherever the reply's bytes are by then.
  SSL_CTX_set_mode(context.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
  // Each connection carries one request, so nothing is gained by resuming sessions or renegotiating.
  SSL_CTX_set_options(context.get(), SSL_OP_NO_RENEGOTIATION | SSL_OP_NO_TICKET);
  SSL_CTX_set_session_cache_mode(context.get(), SSL_SESS_CACHE_OFF);
  if (SSL_CTX_use_certificate_chain_file(context.get(), certificateFile.c_str()) != 1) {
    throw std::invalid_argument("cannot read the certificate " + certificateFile + ": " + lastError());
  }
  if (SSL_CTX_use_PrivateKey_file(context.get(), keyFile.c_str(), SSL_FILETYPE_PEM) != 1) {
    throw std::invalid_argument("cannot read the key " + keyFile + ": " + lastError());
  }
  if (SSL_CTX_check_private_key(context.get()) != 1) {
    throw std::invalid_argument(keyFile + " is not the key of " + certificateFile);
  }
  return context;
}

}  // namespace zul
