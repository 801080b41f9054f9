#include "platform/desktop/https.h"
#include "support/dead_port.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace kolvash {
namespace {

class HttpsToASilentPort : public testing::Test {
protected:
  std::string errorOf(const std::shared_ptr<const WebRequest>& request) {
    for (; !request->done; usleep(1000)) network->poll();
    EXPECT_EQ(request->text, "");
    return request->error;
  }

  const DeadPort port{true};
  const std::unique_ptr<Network> network = openHttps({.timeout = std::chrono::milliseconds(100)});
};

TEST_F(HttpsToASilentPort, SilenceEndsInAnErrorAndADroppedRequestIsHarmless) {
  network->get("https://" + port.host);
  EXPECT_THAT(errorOf(network->post("https://" + port.host, {{"name", "value"}})),
              testing::HasSubstr("Timeout"));
}

TEST_F(HttpsToASilentPort, NothingButHttpsIsSpoken) {
  EXPECT_NE(errorOf(network->post("http://" + port.host, {{"password", "secret"}})), "");
  EXPECT_FALSE(port.wasCalled());
  EXPECT_NE(errorOf(network->get("file:///etc/passwd")), "");
}

}  // namespace
}  // namespace kolvash
