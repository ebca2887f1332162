#pragma once

#include <openssl/ssl.h>

#include <memory>
#include <string>

namespace zul {

// What the web server needs to speak TLS: the certificate chain and its key, read from PEM files. Throws, with a line
// for the user, when they cannot be read or do not belong together.
std::shared_ptr<SSL_CTX> makeTlsContext(const std::string& certificateFile, const std::string& keyFile);

}  // namespace zul
