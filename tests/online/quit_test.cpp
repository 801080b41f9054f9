// A game told to end, by its window or by the system, while an answer that pays or a registration is on its
// way: it ends once the answer has been kept, and not before.
#include "online/online_support.h"

namespace kolvash {
namespace {

struct PayingAsk {
  const char* name;
  /// What the game says while it waits.
  const char* notice;
  /// Leaves the request open.
  std::function<void(Player&)> ask;
  const char* path;
  const char* answer;
  /// At the next start, with what the answer granted.
  std::function<void(Player&)> expectPaid;

  friend void PrintTo(const PayingAsk& ask, std::ostream* out) { *out << ask.name; }
};

class QuitWhileAnAnswerPays : public testing::TestWithParam<PayingAsk> {
protected:
  QuitWhileAnAnswerPays() { player.launch(); }

  HeldRequests network;
  Player player{network.device()};
};

TEST_P(QuitWhileAnAnswerPays, EndsOnceTheAnswerIsKeptAndTheNextStartPaysItOnce) {
  GetParam().ask(player);
  player.quit();
  player.wait(20);
  EXPECT_FALSE(player.game().quitting());
  EXPECT_TRUE(player.shows(GetParam().notice));
  EXPECT_FALSE(player.canTap("btnPlay"));
  // Nor does the Back key end it.
  player.back();
  player.frames(2);
  EXPECT_FALSE(player.game().quitting());

  network.to(GetParam().path).at(0).answer(GetParam().answer);
  player.frames(2);
  ASSERT_TRUE(player.game().quitting());
  player.launch();
  GetParam().expectPaid(player);
  // With nothing on its way, a quit ends the game in the frame in which it is asked.
  player.quit();
  EXPECT_TRUE(player.game().quitting());
}

INSTANTIATE_TEST_SUITE_P(
    , QuitWhileAnAnswerPays,
    testing::Values(PayingAsk{"AGiftCode", "صبر کن تا جایزه‌ات برسد",
                              [](Player& player) {
                                player.openFromSettings("btnGiftCode");
                                player.dial("1");
                              },
                              paths::gifts, "done\n-4\n50\nیک\n---",
                              [](Player& player) {
                                ASSERT_TRUE(player.shows("یک"));
                                player.press("gift/btnCollect");
                                EXPECT_EQ(player.get(keys::gem), 130);
                                player.launch();
                                EXPECT_FALSE(player.visible("giftsWindow"));
                                EXPECT_EQ(player.get(keys::gem), 130);
                              }},
                    PayingAsk{"AFriendsCode", "صبر کن تا جایزه‌ات برسد",
                              [](Player& player) {
                                player.store().deleteKey(keys::cancelInvite);
                                player.launch();
                                player.fill("inputCode", "09812345678");
                                player.tap("btnSend");
                              },
                              paths::setInvitedCode, "1",
                              [](Player& player) {
                                EXPECT_EQ(player.get(keys::gem), 180);
                                EXPECT_FALSE(player.visible("panelInvite"));
                              }},
                    // The server keeps the account, so the game must keep it too.
                    PayingAsk{"ARegistration", "صبر کن تا حسابت ثبت شود",
                              [](Player& player) { player.registerAs("09121234567", "open sesame"); },
                              paths::updateInfo, "1",
                              [](Player& player) {
                                EXPECT_EQ(player.store().getString(keys::phoneNumber), "09121234567");
                                EXPECT_EQ(player.store().getString(keys::pass), "open sesame");
                              }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvash
