/*
 * Carries web requests through libcurl's multi interface, which lets many transfers advance
 * without blocking. `send` wraps a request in a `Transfer`, filed under its curl handle, and
 * returns the reply that this transfer will fill in. The work itself happens in `poll`, so it must
 * be called regularly. A transfer that has ended is finished and destroyed there, while its reply
 * lives on with whoever holds it.
 */
#include <curl/curl.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <map>

#include "engine/web/http.h"

namespace zul {
namespace {

constexpr long kMostRedirects = 3;

std::string encoded(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

std::string encoded(const Form& form) {
  std::string body;
  // Escaping keeps a "&" or "=" inside a value from splitting the field: a = "1 2" and b = "x&y"
  // become "a=1%202&b=x%26y".
  for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + encoded(name) + "=" + encoded(value);
  return body;
}

// Called with each new TLS connection's settings, after the system's authorities are in.
CURLcode trustAlso(CURL* /*easy*/, void* context, void* authorities) {
  X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(context));
  const auto& text = *static_cast<const std::string*>(authorities);
  const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())),
                                                      BIO_free);
  int added = 0;
  // The text may hold several certificates in a row; the read gives null after the last one.
  while (X509* certificate = PEM_read_bio_X509(pem.get(), nullptr, nullptr, nullptr)) {
    // Returns 1 on success. The store takes a reference of its own, so ours is released either
    // way.
    added += X509_STORE_add_cert(store, certificate);
    X509_free(certificate);
  }
  // A build whose authority cannot be read would otherwise quietly trust the system's alone.
  return added > 0 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

// One request on its way.
class Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, double timeoutSeconds, const std::string& trustedAuthorities)
      : multi_(multi), largestReply_(request.largestReply) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
    // A request that starts on https may not be redirected down to http; one that starts on http
    // may go to either.
    if (request.url.starts_with("https:")) curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Covers the whole transfer, redirects included: 20 seconds become 20000.
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    // Keeps curl from using signals for its time-outs, which do not mix with threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request waits for a name look-up that hangs.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    if (!trustedAuthorities.empty()) {
      curl_easy_setopt(easy_, CURLOPT_SSL_CTX_FUNCTION, &trustAlso);
      curl_easy_setopt(easy_, CURLOPT_SSL_CTX_DATA, &trustedAuthorities);
      // The system's authorities, once read, would be kept without the added one.
      curl_easy_setopt(easy_, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    }
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    // Makes the request a POST. Curl has to copy the body, because the encoded string is gone at
    // the end of this statement.
    if (!request.form.empty()) curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, encoded(request.form).c_str());
    // Curl will never report on a handle that it did not take, so the reply is completed here.
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) finish(CURLE_FAILED_INIT);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // The handle has to leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
  }

  CURL* handle() const { return easy_; }
  PendingReply reply() const { return reply_; }

  void finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // Curl gives this result when `receive` refuses a block.
    if (result == CURLE_WRITE_ERROR) {
      reply_->error = "the reply is too large";
    } else if (result != CURLE_OK) {
      // After any failure the body stays empty, even if part of it had arrived.
      reply_->error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      reply_->error = "status " + std::to_string(status);
    } else {
      reply_->body = std::move(received_);
    }
    // Set on every path, since those who wait loop until they see it.
    reply_->done = true;
  }

 private:
  static size_t receive(char* bytes, size_t /*one*/, size_t count, void* context) {
    auto& self = *static_cast<Transfer*>(context);
    // Taking fewer bytes than offered makes curl abort the transfer. With a limit of 65536 and
    // 65000 received, a block of 536 still fits and one of 537 does not.
    if (self.received_.size() + count > self.largestReply_) return 0;
    self.received_.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  size_t largestReply_;
  std::string received_;
  std::shared_ptr<HttpReply> reply_ = std::make_shared<HttpReply>();
};

class CurlClient : public HttpClient {
 public:
  CurlClient(double timeoutSeconds, std::string trustedAuthorities)
      : timeoutSeconds_(timeoutSeconds), trustedAuthorities_(std::move(trustedAuthorities)) {}

  PendingReply send(const HttpRequest& request) override {
    if (!multi_) multi_.reset(curl_multi_init());
    auto transfer = std::make_unique<Transfer>(multi_.get(), request, timeoutSeconds_, trustedAuthorities_);
    PendingReply reply = transfer->reply();
    // A transfer that failed in its constructor is not kept; it ends with this call, and only the
    // finished reply remains.
    if (!reply->done) transfers_.emplace(transfer->handle(), std::move(transfer));
    return reply;
  }

  void poll() override {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      // Extracting moves the transfer out of the map into `ended`, which destroys it at the end of
      // this pass. That removes the handle and makes `message` invalid, so the result is read
      // before then.
      const auto ended = transfers_.extract(message->easy_handle);
      ended.mapped()->finish(message->data.result);
    }
  }

 private:
  double timeoutSeconds_;
  // Lives as long as the transfers that point to it.
  std::string trustedAuthorities_;
  // Made with the first request, so that starting the game does not pay for it.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};
  // Declared after `multi_` and so destroyed before it: each transfer must still be able to remove
  // its handle.
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

std::shared_ptr<HttpClient> makeHttpClient(double timeoutSeconds, std::string trustedAuthorities) {
  return std::make_shared<CurlClient>(timeoutSeconds, std::move(trustedAuthorities));
}

}  // namespace zul
