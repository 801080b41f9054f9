#include "platform/desktop/https.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <list>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/other_apps.h"

namespace kolvash {
namespace {

bool isOnThisMachine(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* name = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK) {
    return false;
  }
  const std::string host = name;
  curl_free(name);
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

bool hasOutsideConnection() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;
  bool found = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    found |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

class Transfer {
  using Clock = std::chrono::steady_clock;

public:
  Transfer(CURLM* multi, const HttpsOptions& options, const std::string& url,
           const std::optional<std::string>& body, std::weak_ptr<WebRequest> request)
      : multi_(multi),
        maxBytes_(options.maxReplyBytes),
        silence_(options.timeout),
        limit_(options.limit),
        started_(Clock::now()),
        lastHeard_(started_),
        request_(std::move(request)) {
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Without a file, the system's certificates are looked up singly in their folder; reading the whole
    // bundle would stall a frame.
    set(CURLOPT_CAINFO, options.caFile.empty() ? nullptr : options.caFile.c_str());
    // A slow peer that keeps sending is waited for, up to the limit; one that falls silent is given up.
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.timeout.count()));
    // However it keeps sending, no peer holds a request open for longer than its limit. The progress
    // meter ends it then; curl's own bound, a little later, is there in case the meter is not called.
    set(CURLOPT_TIMEOUT_MS, static_cast<long>((options.limit + std::chrono::seconds(1)).count()));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_HEADERFUNCTION, &Transfer::header);
    set(CURLOPT_HEADERDATA, this);
    // Ending a transfer must not wait for a name lookup that hangs.
    set(CURLOPT_QUICK_EXIT, 1L);
    // Requests are rare, and an idle connection would only tie up the server.
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    if (isOnThisMachine(url)) set(CURLOPT_PROXY, "");
    if (body) set(CURLOPT_COPYPOSTFIELDS, body->c_str());
    curl_multi_add_handle(multi_, handle_);
  }
  ~Transfer() {
    curl_multi_remove_handle(multi_, handle_);
    curl_easy_cleanup(handle_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool uses(const CURL* handle) const { return handle == handle_; }
  bool over() const { return request_.expired(); }

  void finish(CURLcode result) {
    const auto request = std::exchange(request_, {}).lock();
    if (!request) return;
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) {
      request->error = "The reply is too large";
    } else if (result == CURLE_ABORTED_BY_CALLBACK) {
      request->error = overLimit_ ? "Timeout: no whole answer in " + std::to_string(limit_.count()) + " ms"
                                  : "Timeout: nothing heard for " + std::to_string(silence_.count()) + " ms";
    } else if (result != CURLE_OK) {
      request->error = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
      request->error = "HTTP status " + std::to_string(status) + (status == 404 ? " Not Found" : "");
    } else {
      request->text = std::move(reply_);
      // A script saved with a byte-order mark sends it before its answer, one for each file it is made of.
      // It says how the text is written and is no part of it.
      constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
      while (request->text.starts_with(byteOrderMark)) request->text.erase(0, byteOrderMark.size());
    }
    request->done = true;
  }

private:
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(handle_, option, value);
  }

  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    if (transfer.reply_.size() + count > transfer.maxBytes_) return 0;
    transfer.reply_.append(bytes, count);
    transfer.lastHeard_ = Clock::now();
    return count;
  }

  static std::size_t header(char*, std::size_t, std::size_t count, void* self) {
    static_cast<Transfer*>(self)->lastHeard_ = Clock::now();
    return count;
  }

  /// Anything that moves, either way, is a sign of life.
  static int progress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    const Clock::time_point now = Clock::now();
    if (received + sent != transfer.moved_) {
      transfer.moved_ = received + sent;
      transfer.lastHeard_ = now;
    }
    transfer.overLimit_ = now - transfer.started_ > transfer.limit_;
    return transfer.overLimit_ || now - transfer.lastHeard_ > transfer.silence_ ? 1 : 0;
  }

  CURLM* multi_;
  CURL* handle_ = curl_easy_init();
  std::size_t maxBytes_;
  std::chrono::milliseconds silence_, limit_;
  Clock::time_point started_, lastHeard_;
  curl_off_t moved_ = 0;
  bool overLimit_ = false;
  std::weak_ptr<WebRequest> request_;
  std::string reply_;
};

class Https : public Network {
public:
  explicit Https(HttpsOptions options) : options_(std::move(options)) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("can't start HTTPS");
    multi_ = curl_multi_init();
  }
  ~Https() override {
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  bool reachable() const override { return isOnThisMachine(options_.server) || hasOutsideConnection(); }

  std::shared_ptr<const WebRequest> get(const std::string& url) override { return send(url, std::nullopt); }

  std::shared_ptr<const WebRequest> post(const std::string& url, const FormFields& fields) override {
    std::string body;
    for (const auto& [name, value] : fields) {
      body += (body.empty() ? "" : "&") + escapeUrl(name) + "=" + escapeUrl(value);
    }
    return send(url, body);
  }

  void poll() override {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      for (Transfer& transfer : transfers_) {
        if (transfer.uses(message->easy_handle)) transfer.finish(message->data.result);
      }
    }
    transfers_.remove_if([](const Transfer& transfer) { return transfer.over(); });
  }

private:
  std::shared_ptr<const WebRequest> send(const std::string& url, const std::optional<std::string>& body) {
    auto request = std::make_shared<WebRequest>();
    transfers_.emplace_back(multi_, options_, url, body, request);
    return request;
  }

  HttpsOptions options_;
  CURLM* multi_;
  std::list<Transfer> transfers_;
};

}  // namespace

std::unique_ptr<Network> openHttps(HttpsOptions options) {
  return std::make_unique<Https>(std::move(options));
}

}  // namespace kolvash
