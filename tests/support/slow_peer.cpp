/*
 * Serves HTTPS on a free loopback port and passes each GET or POST to the handler, whose reply
 * goes out behind a run of blanks, one blank per gap. The constructor returns once the server's
 * own thread is running, and the destructor stops the server before it joins that thread.
 */
#include "support/slow_peer.h"

#include <httplib.h>

namespace kolvash {

SlowPeer::SlowPeer(const server::CertificateFiles& files, server::Listener::Handler handler,
                   std::chrono::milliseconds slowFor, std::chrono::milliseconds gap)
    : handler_(std::move(handler)),
      server_(std::make_unique<httplib::SSLServer>(files.certificate.c_str(), files.key.c_str())) {
  const auto answer = [this, slowFor, gap](const httplib::Request& request, httplib::Response& response) {
    server::Request asked{request.method == "POST", request.target};
    for (const auto& [name, value] : request.params) asked.fields.emplace_back(name, value);
    // Whole gaps only: 3500 ms at a gap of 1000 ms give 3 blanks, and a slowFor below the gap
    // gives none.
    const std::size_t slowBytes = slowFor / gap;
    const server::Reply reply = handler_(asked);
    // Blanks around a reply are no part of it, and give even a short one something to send slowly.
    const auto text = std::make_shared<std::string>(std::string(slowBytes, ' ') + reply.text);
    response.status = reply.status;
    response.set_content_provider(
        text->size(), "text/plain",
        [text, slowBytes, gap](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          if (offset < slowBytes) {
            std::this_thread::sleep_for(gap);
            return sink.write(text->data() + offset, 1);
          }
          // Past the blanks, everything left goes in one write.
          return sink.write(text->data() + offset, text->size() - offset);
        });
  };
  server_->Get(".*", answer);
  server_->Post(".*", answer);
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

SlowPeer::~SlowPeer() {
  server_->stop();
  thread_.join();
}

}  // namespace kolvash
