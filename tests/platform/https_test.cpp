#include "platform/desktop/https.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kolvash {
namespace {

/// Lets connections in and never says a word.
class HttpsToASilentPort : public testing::Test {
protected:
  HttpsToASilentPort() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(listener, 4), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    host = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  ~HttpsToASilentPort() override { close(listener); }

  std::string errorOf(const std::shared_ptr<const WebRequest>& request) {
    for (; !request->done; usleep(1000)) network->poll();
    EXPECT_EQ(request->text, "");
    return request->error;
  }

  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  std::string host;
  const std::unique_ptr<Network> network = openHttps({.timeout = std::chrono::milliseconds(100)});
};

TEST_F(HttpsToASilentPort, SilenceEndsInAnErrorAndADroppedRequestIsHarmless) {
  network->get("https://" + host);
  EXPECT_THAT(errorOf(network->post("https://" + host, {{"name", "value"}})), testing::HasSubstr("Timeout"));
}

TEST_F(HttpsToASilentPort, NothingButHttpsIsSpoken) {
  EXPECT_NE(errorOf(network->post("http://" + host, {{"password", "secret"}})), "");
  EXPECT_EQ(accept(listener, nullptr, nullptr), -1);
  EXPECT_NE(errorOf(network->get("file:///etc/passwd")), "");
}

}  // namespace
}  // namespace kolvash
