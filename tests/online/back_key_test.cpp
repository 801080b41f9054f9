// In the main scene the Back key closes what is open, and quits the game only when nothing takes it.
#include "online/cafe_intent.h"
#include "online/online_support.h"
#include "online/progress_keys.h"

namespace kolvash {
namespace {

class BackInMain : public testing::Test {
protected:
  // The save is written before the launch, so that the game starts with these values.
  BackInMain() {
    player.store().setInt(keys::maxLevel, 25);
    player.store().setString(keys::inviteCode, "9512345678");
    player.launch();
  }
  void back() {
    player.back();
    player.wait(0.5);
  }

  // Must be declared before the player, which is built from its device and has to be destroyed
  // first.
  HeldRequests network;
  Player player{network.device()};
};

TEST_F(BackInMain, ClosesEachMenuAndOnlyThenQuits) {
  for (const char* menu : {"btnMissions", "btnAchievements", "btnWheel", "btnShagerd", "btnPowerups",
                           "btnAccount", "btnInvite", "btnFree", "btnSettings", "btnExit"}) {
    player.press(menu);
    // A menu may ask for the time when it opens. Failing the held request lets the menu settle
    // before Back is pressed.
    for (const auto& asked : network.to(paths::time)) asked.fail("offline");
    player.wait(0.5);
    // An open menu covers btnPlay, so whether that can be tapped tells if a menu is open. The
    // checks are ASSERTs because after a missed step the later menus would prove nothing.
    ASSERT_FALSE(player.canTap("btnPlay")) << menu;
    back();
    ASSERT_TRUE(player.canTap("btnPlay")) << menu;
    ASSERT_FALSE(player.game().quitting()) << menu;
  }
  back();
  EXPECT_TRUE(player.game().quitting());
}

TEST_F(BackInMain, LeavesARingingPhoneAndItsGiftAloneAndThenPutsThePhoneAway) {
  player.openFromSettings("btnGiftCode");
  player.dial("1");
  // The gift code is still unanswered here, and Back must neither hang up nor quit.
  back();
  EXPECT_FALSE(player.game().quitting());
  EXPECT_TRUE(player.visible("waiting"));
  network.to(paths::gifts).at(0).answer("done\n-4\n50\n---");
  player.wait(0.5);
  back();
  EXPECT_FALSE(player.game().quitting());
  EXPECT_TRUE(player.visible("gift"));
  // The answer alone pays nothing: the gems go from 80 to 130 when the gift is collected, even
  // with a Back in between.
  EXPECT_EQ(player.get(keys::gem), 80);
  player.press("gift/btnCollect");
  EXPECT_EQ(player.get(keys::gem), 130);
  back();
  EXPECT_TRUE(player.canTap("btnPlay"));
  EXPECT_FALSE(player.game().quitting());
}

// A wait panel has no close button: Back does nothing on it, and the answer is taken when it comes.
TEST_F(BackInMain, LeavesEveryWaitToItsAnswer) {
  // One row for each wait: how to begin it, the path it asks, the answer that ends it and the sign
  // that the answer was taken. The functions hold references to `player`, which is relaunched for
  // each row but stays the same object.
  struct Wait {
    const char* what;
    std::function<void()> ask;
    const char* path;
    std::string answer;
    std::function<bool()> taken;
  };
  const std::string record = progressKeys(player.game()).GetData(player.store());
  const Wait waits[] = {
      {"a registration", [&] { player.registerAs("09121234567", "open sesame"); }, paths::updateInfo, "1",
       [&] { return player.store().getString(keys::phoneNumber) == "09121234567"; }},
      {"a login", [&] { player.recover("09121234567", "open sesame"); }, paths::loadDataRetrive, record,
       [&] { return player.visible("panelConfirmRecovery"); }},
      {"a comment",
       [&] {
         player.find<CafeIntent>().openPanelSendMessage();
         player.fill("inputComment", "عالی");
         player.press("btnSendComment");
       },
       paths::insertComment, "1", [&] { return !player.visible("panelSendMessage"); }},
  };
  for (const Wait& wait : waits) {
    SCOPED_TRACE(wait.what);
    player.launch();
    wait.ask();
    ASSERT_TRUE(player.visible("panelWait"));
    back();
    back();
    EXPECT_FALSE(player.game().quitting());
    EXPECT_TRUE(player.visible("panelWait"));
    // This `back` is the newest request on the path, not the key. The network outlives the
    // relaunches, so requests from earlier rows may still be in its list.
    network.to(wait.path).back().answer(wait.answer);
    player.wait(1);
    EXPECT_TRUE(wait.taken());
  }
}

TEST_F(BackInMain, LeavesAnOfferedRecordOpen) {
  // The account check is sent at launch and held until here. A record followed by 1 makes the game
  // offer that record.
  network.to(paths::checkAccount).at(0).answer(progressKeys(player.game()).GetData(player.store()) + "1");
  player.wait(0.5);
  back();
  EXPECT_TRUE(player.visible("panelAutoRetrive"));
  EXPECT_FALSE(player.game().quitting());
}

// Gifts kept from an earlier run hold the phone open, and what opens over them takes the key first.
TEST(BackOverKeptGifts, ClosesAMessageAndQuitsFromAForcedUpdate) {
  HeldRequests network;
  Player player(network.device());
  player.store().setString(keys::grantedGifts, R"([[-4,50,"kept"]])");
  // The kept gift and the repaired save each open something at launch, so two things lie over the
  // menu from the start.
  player.game().platform().saves->repair = SaveRepair::FromGoodCopy;
  player.launch();
  ASSERT_TRUE(player.visible("giftsWindow/body/gift"));
  ASSERT_TRUE(player.visible("panelMessage"));
  player.back();
  player.wait(0.5);
  EXPECT_FALSE(player.visible("panelMessage"));
  EXPECT_TRUE(player.visible("giftsWindow/body/gift"));
  // With the message gone, a second Back reaches the gift, which must neither close nor let the
  // game quit.
  player.back();
  player.wait(0.5);
  EXPECT_TRUE(player.visible("giftsWindow/body/gift"));
  EXPECT_FALSE(player.game().quitting());

  // This answer opens the forced update above the gift, and there Back does quit.
  network.to(paths::getInfo).at(0).answer(R"([[1,999,"new",1]])");
  player.wait(0.5);
  ASSERT_TRUE(player.visible("panelUpdate"));
  player.back();
  player.wait(0.1);
  EXPECT_TRUE(player.game().quitting());
  // The kept gift was never collected, so the gems are still the 80 of the start.
  EXPECT_EQ(player.get(keys::gem), 80);
}

}  // namespace
}  // namespace kolvash
