/*
 * Plays the game through a driven player and checks what leaves it: the links it asks the device
 * to open and the requests that reach a local server. What the panels show depends on the saved
 * values and the server's offer at launch, so the tests set these first and then launch again.
 * Links collect in the device's list in order.
 */
#include "online/online_support.h"

namespace kolvash {
namespace {

using testing::ElementsAre;

TEST(VersionCheck, AnOptionalUpdateCanBeClosedAndAForcedOneCannot) {
  StandIn server;
  Player player(server.device("mine"));
  player.launch();
  EXPECT_FALSE(player.visible("panelUpdate"));

  server.offer(2, false);
  player.launch();
  player.press("panelUpdate/body/close");
  EXPECT_FALSE(player.visible("panelUpdate"));

  server.offer(2, true);
  player.launch();
  // A forced update leaves one thing to tap, so there is no close button or game behind it to
  // reach.
  ASSERT_EQ(player.targets().size(), 1u);
  player.press("btnUpdate");
  EXPECT_THAT(player.device().intents,
              ElementsAre("ACTION_VIEW bazaar://details?id=com.example.kolvash com.farsitel.bazaar"));
  // With no other way out, Back still ends the game.
  player.back();
  player.frames(2);
  EXPECT_TRUE(player.game().quitting());
}

TEST(VersionCheck, FailuresAreTriedSixTimes) {
  StandIn server([](const server::Request&) { return server::Reply{.status = 503}; });
  Player player(server.device("mine"));
  player.launch();
  player.wait(12);
  EXPECT_EQ(server.received(paths::getInfo).size(), 3u);
  // The longer wait shows that the tries stop: three come within 12 seconds, six by 72, and no
  // seventh.
  player.wait(60);
  EXPECT_EQ(server.received(paths::getInfo).size(), 6u);
}

TEST(CommentPrompt, ComesAtEveryEighthLevelUntilThePlayerWritesOrRates) {
  StandIn server;
  Player player(server.device("mine"));
  // This key silences the prompt once the player has written or rated; deleting it below brings
  // the prompt back at the same level 16.
  player.store().deleteKey(keys::comment);
  const auto promptedAt = [&](int level) {
    player.store().setInt(keys::maxLevel, level);
    player.launch();
    return player.visible("panelComment");
  };
  EXPECT_FALSE(promptedAt(9));
  ASSERT_TRUE(promptedAt(8));
  // Closing isn't an answer, so the prompt returns eight levels later.
  player.press("panelComment/body/close");
  ASSERT_TRUE(promptedAt(16));
  player.press("btnWrite");
  player.fill("inputComment", "عالی & a+b=c");
  player.press("btnSendComment");
  player.wait(0.5);
  EXPECT_FALSE(player.visible("panelSendMessage"));
  EXPECT_EQ(server.received(paths::insertComment).at(0).fields, (FormFields{{"comment", "عالی & a+b=c"}}));
  EXPECT_FALSE(promptedAt(16));

  player.store().deleteKey(keys::comment);
  ASSERT_TRUE(promptedAt(16));
  player.press("btnRate");
  EXPECT_THAT(player.device().intents,
              ElementsAre("ACTION_EDIT bazaar://details?id=com.example.kolvash com.farsitel.bazaar"));
  EXPECT_FALSE(promptedAt(16));
}

TEST(SocialPages, OpenAtEveryTapAndPayAtTheFirst) {
  Player player;
  for (int launch = 0; launch < 2; ++launch) {
    player.launch();
    player.press("btnFree");
    EXPECT_EQ(player.shows("دريافت شده"), launch == 1);
    player.press("instagram/btnJoin");
    player.press("telegram/btnJoin");
    EXPECT_EQ(player.text("telegram/btnJoin"), "دريافت شده");
    // The same totals are expected after both launches, so the second round of taps opens the
    // pages again but pays nothing.
    EXPECT_EQ(player.get(keys::gem), 90);
    EXPECT_EQ(player.get(keys::coin), 1100);
    EXPECT_THAT(
        std::exchange(player.device().intents, {}),
        ElementsAre("instagram://user?username=example_kolvash", "tg://resolve?domain=example_kolvash"));
  }
}

TEST(Support, GetsTheDeviceIdentifierAndTheMailAnEscapedSubject) {
  Player player;
  player.launch();
  player.openFromSettings("btnSupport");
  player.openFromSettings("btnEmail");
  // The subject is percent-escaped byte by byte in UTF-8, so its first letter, U+06AF, becomes
  // %DA%AF. The space must be %20, since a plus sign in a mail link stays a plus.
  EXPECT_THAT(player.device().intents,
              ElementsAre("support driven-device02",
                          "mailto:support@example.com?subject=%DA%AF%D8%B2%D8%A7%D8%B1%D8%B4%20"
                          "%DA%A9%D9%84%D9%88%D8%A7%D8%B4&body="));
}

}  // namespace
}  // namespace kolvash
