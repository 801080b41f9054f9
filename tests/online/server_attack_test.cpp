// The stand-in against hostile programs on the same machine. These take real time, so each runs on its own.
#include <thread>

#include "online/loopback_client.h"
#include "online/online_support.h"
#include "platform/desktop/https.h"

namespace kolvash {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

class StandInUnderAttack : public testing::Test {
protected:
  /// The game's own request, and how long it took.
  std::pair<WebRequest, Clock::duration> askAsTheGame(const char* path, const FormFields& fields) {
    const auto network = openHttps({address.server, address.caFile});
    const auto started = Clock::now();
    const auto request = network->post(address.server + path, fields);
    while (!request->done && Clock::now() - started < 15s) {
      network->poll();
      std::this_thread::sleep_for(1ms);
    }
    return {*request, Clock::now() - started};
  }
  std::unique_ptr<LoopbackClient> connect(const std::string& from = "127.0.0.1") {
    return std::make_unique<LoopbackClient>(address.server, address.caFile, from);
  }

  StandIn server;
  DriverOptions address = server.device("A");
};

TEST_F(StandInUnderAttack, SlowClientsNeitherStarveOthersNorHoldOnForLong) {
  std::vector<std::unique_ptr<LoopbackClient>> stalled, trickling;
  for (int i = 0; i < 15; ++i) {
    trickling.push_back(connect());
    ASSERT_TRUE(trickling.back()->handshake());
    trickling.back()->send(std::string("POST ") + paths::checkAccount + " HTTP/1.1\r\n");
  }
  std::atomic<bool> done = false;
  // A header line every 300 ms from each, for as long as the server takes them.
  std::thread trickle([&] {
    for (int line = 0; !done && line < 40; ++line) {
      for (auto& client : trickling) client->send("X-Slow: " + std::to_string(line) + "\r\n");
      std::this_thread::sleep_for(300ms);
    }
  });
  // And these never begin their handshake.
  for (int i = 0; i < 15; ++i) stalled.push_back(connect());
  std::this_thread::sleep_for(100ms);

  const auto [reply, took] = askAsTheGame(paths::checkAccount, {{deviceField, "A"}});
  EXPECT_EQ(reply.text, "0");
  EXPECT_LT(took, 1s);

  // They are all cut off once their time is up, well before the trickle would end.
  const auto allClosed = [&] {
    for (const auto* clients : {&stalled, &trickling}) {
      for (auto& client : *clients) {
        if (!client->closedByServer()) return false;
      }
    }
    return true;
  };
  const auto started = Clock::now();
  while (!allClosed() && Clock::now() - started < 9s) std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(allClosed());
  done = true;
  trickle.join();
}

TEST_F(StandInUnderAttack, OneAddressHoldsOnlyItsShareOfConnections) {
  std::vector<std::unique_ptr<LoopbackClient>> held;
  for (int i = 0; i < 40; ++i) held.push_back(connect("127.0.0.2"));
  std::this_thread::sleep_for(500ms);
  const auto open =
      std::count_if(held.begin(), held.end(), [](auto& client) { return !client->closedByServer(); });
  EXPECT_LE(open, server::Listener::connectionsPerAddress);
  EXPECT_GT(open, 0);

  // Both that address and any other still get answers.
  for (const char* from : {"127.0.0.1", "127.0.0.2"}) {
    const auto reply =
        postForm(address.server, address.caFile, paths::checkAccount, {{deviceField, "A"}}, from);
    EXPECT_EQ(reply.body, "0") << from;
  }
}

}  // namespace
}  // namespace kolvash
