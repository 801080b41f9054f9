/*
 * Runs real requests against local ports that stay silent or answer slowly, and checks how each
 * one ends. A request advances only while its network is polled, so the tests poll until it is
 * done and then read its text or error.
 */
#include "platform/desktop/https.h"
#include "server/certificate.h"
#include "support/dead_port.h"
#include "support/folders.h"
#include "support/slow_peer.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace kolvash {
namespace {

class HttpsToASilentPort : public testing::Test {
protected:
  // Polls until the request ends and returns its error. A request that failed must carry no text.
  std::string errorOf(const std::shared_ptr<const WebRequest>& request) {
    for (; !request->done; usleep(1000)) network->poll();
    EXPECT_EQ(request->text, "");
    return request->error;
  }

  const DeadPort port{true};
  const std::unique_ptr<Network> network = openHttps({.timeout = std::chrono::milliseconds(100)});
};

TEST_F(HttpsToASilentPort, SilenceEndsInAnErrorAndADroppedRequestIsHarmless) {
  // The returned request is dropped at once, so the network has to cope with its end while the
  // next one is polled.
  network->get("https://" + port.host);
  EXPECT_THAT(errorOf(network->post("https://" + port.host, {{"name", "value"}})),
              testing::HasSubstr("Timeout"));
}

TEST_F(HttpsToASilentPort, NothingButHttpsIsSpoken) {
  EXPECT_NE(errorOf(network->post("http://" + port.host, {{"password", "secret"}})), "");
  // The password must not leave in the clear, so the refusal has to come before any connection is
  // made.
  EXPECT_FALSE(port.wasCalled());
  EXPECT_NE(errorOf(network->get("file:///etc/passwd")), "");
}

TEST(HttpsToASlowPeer, SilenceOrTheBoundInAllEndsARequest) {
  using std::chrono::milliseconds;
  struct Case {
    milliseconds slowFor, gap;
    /// Empty for an answer that is taken.
    const char* error;
  };
  const TemporaryFolder folder;
  const server::CertificateFiles certificate = server::ensureCertificate(folder.path());
  // The peer is allowed 300 ms of silence, and 5 s in all; the last one would send for a minute.
  for (const auto [slowFor, gap, error] : {Case{milliseconds(1200), milliseconds(100), ""},
                                           Case{milliseconds(600), milliseconds(600), "nothing heard"},
                                           Case{milliseconds(60'000), milliseconds(100), "in 5000 ms"}}) {
    SCOPED_TRACE(slowFor.count());
    const SlowPeer peer(
        certificate, [](const server::Request&) { return server::Reply{"done"}; }, slowFor, gap);
    const auto network = openHttps(
        {.caFile = certificate.certificate, .timeout = milliseconds(300), .limit = milliseconds(5000)});
    const auto request = network->post(peer.url(), {{"name", "value"}});
    // Each turn sleeps for at least 1 ms, so a request that never ends fails the test after some
    // 90 seconds instead of hanging it.
    for (int polls = 0; !request->done && polls < 90'000; ++polls, usleep(1000)) network->poll();
    ASSERT_TRUE(request->done);
    const bool taken = *error == 0;
    EXPECT_THAT(request->error, testing::HasSubstr(error));
    EXPECT_EQ(request->error.empty(), taken);
    // The peer sends a space every 100 ms for 1200 ms, which makes 12 before the answer. That is
    // four times the allowed silence, so the timeout has to start again whenever something
    // arrives.
    EXPECT_EQ(request->text, taken ? std::string(12, ' ') + "done" : "");
  }
}

}  // namespace
}  // namespace kolvash
