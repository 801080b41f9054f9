// How the stand-in paces an owner's passwords beside a guesser's. These take real seconds, so each runs on
// its own.
#include <fmt/core.h>

#include <atomic>
#include <thread>

#include "online/loopback_client.h"
#include "online/online_support.h"

namespace kolvash {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using server::Pacing;

class StandInPacing : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(post(paths::updateInfo, {{"phone", phone}, {"pass", "right"}, {deviceField, "owner"}}), "1");
    ASSERT_EQ(post(paths::setData,
                   {{"phone", phone}, {"pass", "right"}, {deviceField, "owner"}, {"gameData", "[mine]"}}),
              "1");
  }
  std::string post(const char* path, const FormFields& fields) {
    return postForm(address.server, address.caFile, path, fields).body;
  }
  std::string tryPassword(const std::string& password) {
    return post(paths::loadDataRetrive, {{"phone", phone}, {"pass", password}});
  }
  /// The owner's right password every `every`, from `typo` on, until it is let in or `limit` is up. How long
  /// that took, or nothing.
  std::optional<Clock::duration> ownerIn(Clock::time_point typo, Clock::duration every,
                                         Clock::duration limit) {
    for (auto at = typo; at - typo <= limit; at += every) {
      std::this_thread::sleep_until(at);
      if (tryPassword("right") == "[mine]") return Clock::now() - typo;
    }
    return std::nullopt;
  }

  const std::string phone = "09121234567";
  StandIn server;
  DriverOptions address = server.device("A");
};

// Every program on the machine shares the owner's address. One that tries a password at a new number every
// half second keeps that address's failures mounting for as long as it goes on.
TEST_F(StandInPacing, AnOwnersTypoAmongOthersGuessesLeavesTheOwnerIn) {
  std::atomic<bool> over = false;
  std::atomic<int> guessed = 0;
  std::thread guesser([&] {
    const auto started = Clock::now();
    for (int guess = 0; !over && guess < 200; ++guess) {
      std::this_thread::sleep_until(started + guess * 500ms);
      guessed += post(paths::loadDataRetrive,
                      {{"phone", fmt::format("0913{:07}", guess)}, {"pass", "guess"}}) == "4";
    }
  });
  // Until its guesses have cost the address its free failures.
  for (const auto waited = Clock::now(); guessed <= Pacing::freeFailures + 1 && Clock::now() - waited < 20s;)
    std::this_thread::sleep_for(50ms);
  EXPECT_GT(guessed, Pacing::freeFailures + 1) << "the other program's guesses were answered";

  const auto typo = Clock::now();
  EXPECT_EQ(tryPassword("rihgt"), "4");
  const auto in = ownerIn(typo, 5s, 30s);
  EXPECT_TRUE(in) << "not let in within 30 s";

  for (int guess = 0; guess <= Pacing::freeFailures + 1; ++guess) EXPECT_EQ(tryPassword("guess"), "4");
  EXPECT_EQ(tryPassword("right"), "4") << "a burst at one number shuts it";
  over = true;
  guesser.join();
}

// A try that is turned away is never checked, so it is no failure: an owner who retries while the number is
// shut keeps it shut no longer than the failures before.
TEST_F(StandInPacing, RetriesWhileTheNumberIsShutKeepItShutNoLonger) {
  int failed = 0;
  while (failed <= Pacing::freeFailures && tryPassword("guess") == "4") ++failed;
  const auto burst = Clock::now();
  ASSERT_EQ(tryPassword("right"), "4") << "a burst at one number shuts it";
  const auto in = ownerIn(burst, 250ms, 10s);
  ASSERT_TRUE(in) << "not let in within 10 s";
  EXPECT_LT(*in, 5s);
}

// More passwords than the hashing can take, each at a made-up number from an address of its own. The
// owner's that find no turn are answered 503 and never checked, so they are no failures, and once the flood
// is over the owner is let in at once, however many were turned away.
TEST_F(StandInPacing, PasswordsTurnedAwayForWantOfATurnCountNothing) {
  std::atomic<bool> over = false;
  std::atomic<int> next = 0;
  std::vector<std::thread> flood;
  for (int client = 0; client < 4 * (server::GameServer::hashesAtOnce + server::GameServer::hashesWaiting);
       ++client) {
    flood.emplace_back([&] {
      const auto started = Clock::now();
      while (!over && Clock::now() - started < 30s) {
        const int index = next++;
        if (postForm(address.server, address.caFile, paths::loadDataRetrive,
                     {{"phone", fmt::format("0913{:07}", index)}, {"pass", "guess"}},
                     fmt::format("127.10.{}.{}", index / 250 % 250, index % 250 + 1))
                .status == 503)
          std::this_thread::sleep_for(20ms);
      }
    });
  }
  // Had they counted, that many in a row would shut the number for 16 seconds.
  constexpr int turnedAway = Pacing::freeFailures + 5;
  int inARow = 0;
  std::string refused;
  for (const auto started = Clock::now();
       inARow < turnedAway && refused.empty() && Clock::now() - started < 20s;) {
    const auto reply = postForm(address.server, address.caFile, paths::loadDataRetrive,
                                {{"phone", phone}, {"pass", "right"}});
    if (reply.status == 503) {
      ++inARow;
    } else if (reply.body == "[mine]") {
      inARow = 0;
    } else {
      refused = fmt::format("answered {} after {} answered 503", reply.body, inARow);
    }
  }
  over = true;
  for (auto& client : flood) client.join();
  ASSERT_EQ(refused, "");
  ASSERT_EQ(inARow, turnedAway) << "the flood never kept the queue full";
  EXPECT_EQ(tryPassword("right"), "[mine]");
}

}  // namespace
}  // namespace kolvash
