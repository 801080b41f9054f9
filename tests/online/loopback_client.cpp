#include "online/loopback_client.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/other_apps.h"

namespace kolvash {
namespace {

// Takes an IPv4 address in dotted form and throws on anything else.
sockaddr_in loopbackAddress(const std::string& address, int port) {
  sockaddr_in made{};
  made.sin_family = AF_INET;
  made.sin_port = htons(static_cast<uint16_t>(port));
  if (inet_pton(AF_INET, address.c_str(), &made.sin_addr) != 1) throw std::invalid_argument(address);
  return made;
}

// One for each certificate, shared by the clients that trust it: making one is slow, and the clients of a
// flood would otherwise spend their time on it, and hold up the server meanwhile.
ssl_ctx_st* contextTrusting(const std::string& caFile) {
  static std::mutex mutex;
  static std::map<std::string, SSL_CTX*> made;
  const std::lock_guard lock(mutex);
  SSL_CTX*& context = made[caFile];
  if (!context) {
    context = SSL_CTX_new(TLS_client_method());
    SSL_CTX_load_verify_locations(context, caFile.c_str(), nullptr);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
  }
  // Gives the caller a reference of its own, to be returned with SSL_CTX_free. The map keeps the
  // first one, so the context outlives each client.
  SSL_CTX_up_ref(context);
  return context;
}

}  // namespace

LoopbackClient::LoopbackClient(const std::string& url, const std::string& caFile, const std::string& from) {
  // Before it connects, so that the server waits for nothing of the client's own.
  context_ = contextTrusting(caFile);
  // Reads the digits after the last colon, so the url must name its port.
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  // Binding before connecting is what sets the sender's address. Port 0 lets the system pick a
  // free one.
  const sockaddr_in source = loopbackAddress(from, 0);
  const sockaddr_in target = loopbackAddress("127.0.0.1", port);
  if (socket_ < 0 || bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
      connect(socket_, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
    // The language runs no destructor for an object whose constructor throws, so the socket and
    // the context reference are released here.
    this->~LoopbackClient();
    throw std::runtime_error("can't connect to " + url);
  }
  // No read waits for ever.
  const timeval limit{.tv_sec = 10, .tv_usec = 0};
  setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

LoopbackClient::~LoopbackClient() {
  // SSL_free leaves the socket open, because SSL_set_fd doesn't hand it over; it is closed last.
  // No TLS farewell is sent.
  if (tls_) SSL_free(tls_);
  if (context_) SSL_CTX_free(context_);
  if (socket_ >= 0) close(socket_);
}

bool LoopbackClient::handshake() {
  // Call either this or hello, and only once, since both put a new session into tls_ and the
  // destructor frees just one.
  tls_ = SSL_new(context_);
  SSL_set_fd(tls_, socket_);
  SSL_set1_host(tls_, "127.0.0.1");
  return SSL_connect(tls_) == 1;
}

bool LoopbackClient::hello() {
  tls_ = SSL_new(context_);
  SSL_set_fd(tls_, socket_);
  // Without blocking, SSL_connect returns as soon as it has sent its message and would have to
  // wait. That wait shows as SSL_ERROR_WANT_READ and counts as success.
  fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK);
  const int result = SSL_connect(tls_);
  return result == 1 || SSL_get_error(tls_, result) == SSL_ERROR_WANT_READ;
}

bool LoopbackClient::send(std::string_view bytes) {
  return SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
}

std::string LoopbackClient::replyWithin(std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  std::string reply;
  char buffer[16384];
  while (std::chrono::steady_clock::now() < end) {
    // Bytes that OpenSSL has already decrypted no longer make the socket readable, so polling for
    // them would stall. Otherwise poll waits in steps of 50 ms, so that the deadline is checked
    // between them.
    if (SSL_pending(tls_) == 0) {
      pollfd readable{.fd = socket_, .events = POLLIN, .revents = 0};
      if (poll(&readable, 1, 50) == 0) continue;
    }
    const int count = SSL_read(tls_, buffer, sizeof buffer);
    // The end of the connection, an error and a timeout all end the reply, and what came before is
    // still returned.
    if (count <= 0) break;
    reply.append(buffer, static_cast<std::size_t>(count));
  }
  return reply;
}

bool LoopbackClient::closedByServer() {
  pollfd ended{.fd = socket_, .events = POLLRDHUP, .revents = 0};
  // Looks only at the state of the connection and reads nothing, so unread data from the server
  // neither counts as an end nor gets lost.
  return poll(&ended, 1, 0) > 0 && (ended.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

FormReply postForm(const std::string& url, const std::string& caFile, const std::string& path,
                   const FormFields& fields, const std::string& from) {
  LoopbackClient client(url, caFile, from);
  if (!client.handshake()) return {};
  std::string body;
  for (const auto& [name, value] : fields)
    body += (body.empty() ? "" : "&") + escapeUrl(name) + "=" + escapeUrl(value);
  const std::string request =
      "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " +
      "application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(body.size()) +
      "\r\nConnection: close\r\n\r\n" + body;
  if (!client.send(request)) return {};
  // The request asks for the connection to be closed, which is how replyWithin knows the end of
  // the reply without waiting out its limit.
  const std::string reply = client.replyWithin(std::chrono::seconds(10));
  const std::size_t bodyStart = reply.find("\r\n\r\n");
  if (!reply.starts_with("HTTP/1.1 ") || bodyStart == reply.npos) return {};
  // In "HTTP/1.1 200 OK" the status begins at index 9. The body begins after the four characters
  // of the blank line.
  return {std::stoi(reply.substr(9, 3)), reply.substr(bodyStart + 4)};
}

}  // namespace kolvash
