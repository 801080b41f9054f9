/*
 * Plays the saving, offering and restoring of a player's progress through the game's own buttons
 * and panels, and checks what reaches the server, the store and the screen. Tests that need a
 * server with a memory use StandIn, which answers by itself and lists what it received. Tests that
 * turn on the moment or the text of an answer use HeldRequests, where a request stays open until
 * the test answers or fails it. Stored values that a launch is to read are set before launch(),
 * and frames or seconds pass after a held answer before its effect is checked.
 */
#include <map>

#include "drive/pupil.h"
#include "online/online_support.h"
#include "online/progress_keys.h"
#include "shell/balance.h"
#include "shell/catalog.h"

namespace kolvash {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

// Eleven digits, the full length that registration takes. The test of short credentials types the
// same number in Persian digits and expects it to be sent in this form.
constexpr const char* phone = "09121234567";
constexpr const char* password = "open sesame";

// Fills a store as if 66 levels were finished and the 67th were next. Other tests look up these
// same numbers after a restore, so a change here has to be carried over to them.
void giveProgress(Store& store) {
  store.setInt(keys::setOldLevel, 1);
  store.setInt(keys::maxLevel, 67);
  store.setInt(keys::coin, 4321);
  store.setInt(keys::gem, 65);
  for (int level = 1; level < 67; ++level) {
    // Runs through 1, 2 and 3 stars so that neighbouring levels differ. Level 41 gets 1 + 41 % 3 =
    // 3, which the restore after a reinstall checks.
    store.setInt(keys::starsLevel(level), 1 + level % 3);
    store.setBool(keys::giftFinish(level), level % 2);
  }
  // Only the level is stored, without the income that belongs to it. The first test relies on that
  // gap to see that a restore works the income out.
  store.setInt(keys::level("palto"), 3);
  // A stored 0 is still a key of its own, so a restore that drops zeros fails the comparison in
  // the first test.
  store.setInt(keys::countShokolat, 0);
  store.setInt(keys::mainAchv(33), 12);
}

TEST(CloudSave, ProgressRegisteredOnOneDeviceIsRecoveredWholeOnAnother) {
  StandIn server;
  Player first(server.device("first"));
  giveProgress(first.store());
  first.launch();
  first.registerAs(phone, password);
  EXPECT_FALSE(first.visible("panelWait"));
  EXPECT_FALSE(first.canTap("inputPass"));
  EXPECT_FALSE(first.shows(password));
  EXPECT_TRUE(first.shows("ذخیره شد"));
  // ElementsAre fixes the order of the fields too, and fails on an extra one. The device called
  // "first" reports itself as "first02".
  EXPECT_THAT(server.received(paths::updateInfo).at(0).fields,
              ElementsAre(Pair("phone", phone), Pair("pass", password), Pair("gender", "0"), Pair("age", "0"),
                          Pair("province", "0"), Pair("deviceUniqueIdentifier", "first02")));
  // The last upload is the one that follows the registration. A launch can send one of its own
  // before it, so the first in the list may be the wrong one.
  const server::Request upload = server.received(paths::setData).back();
  EXPECT_THAT(upload.fields,
              ElementsAre(Key("phone"), Key("pass"), Key("deviceUniqueIdentifier"), Key("gameData")));
  // The store holds the password and the device's identifier next to the progress, so this makes
  // sure that neither slips into the record. They travel only in fields of their own.
  for (const char* secret : {password, "first02"}) {
    EXPECT_THAT(upload.field("gameData"), testing::Not(testing::HasSubstr(secret)));
  }
  EXPECT_THAT(first.logs(), testing::Each(testing::Not(testing::HasSubstr(password))));

  Player second(server.device("second"));
  second.launch();
  // The number already has an account with another password, so this must be refused and leave the
  // second device free to recover instead.
  second.registerAs(phone, "other");
  second.expectMessage("اين شماره قبلا ثبت شده است");
  second.recover(phone, "wrong");
  second.expectMessage("اطلاعات وارد شده نامعتبر است");
  second.recover(phone, password);
  // The panel shows what the record holds before anything is restored, so the player can judge it.
  // The store changes only after btnRestore.
  EXPECT_EQ(second.number("panelConfirmRecovery/body/column/level"), 67);
  EXPECT_EQ(second.number("panelConfirmRecovery/body/column/coins"), 4321);
  EXPECT_EQ(second.number("panelConfirmRecovery/body/column/gems"), 65);
  second.tap("btnRestore");

  Store::Values expected = first.store().values();
  // These three belong to the device or its registration and aren't part of the record, so they
  // are taken out of the copy before comparing.
  for (const keys::Key own : {keys::phoneNumber, keys::pass, keys::deviceUniqueIdentifier})
    expected.erase(std::string(own));
  // at() throws for a key that the restore left out, so a missing value fails as surely as a wrong
  // one. Keys that only the second device has aren't compared.
  for (const auto& [key, value] : expected) EXPECT_EQ(second.store().values().at(key), value) << key;
  EXPECT_EQ(second.scene(), "Splash");
  EXPECT_FALSE(second.store().hasKey(keys::pass));
  EXPECT_EQ(second.store().getString(keys::deviceUniqueIdentifier), "second02");
  // Its income was never stored, and must be that of its level rather than 0 or the first.
  const Upgradable& coat = second.game().service<Catalog>().named("palto");
  // The values count from level 1, so level 3 reads index 2.
  EXPECT_EQ(second.get(coat.valueKey), coat.values[2]);
}

// The registration is answered after a check of the password and followed at once by a save, which checks it
// again.
TEST(CloudSave, AnOwnerWhoMistypedThePasswordIsSavedOnceItIsRight) {
  StandIn server;
  Player player(server.device("mine"));
  player.launch();
  player.registerAs(phone, password);
  // Forgetting both keys leaves the account on the server but makes the device ask for the
  // credentials again.
  player.store().deleteKey(keys::phoneNumber);
  player.store().deleteKey(keys::pass);
  player.launch();
  // The count comes from the server's own constant, so the right password is always tried after
  // exactly that many mistakes, even if the constant changes.
  for (int mistake = 0; mistake < server::Pacing::freeFailures; ++mistake) {
    player.registerAs(phone, "wrong");
    player.expectMessage("اين شماره قبلا ثبت شده است");
  }
  player.registerAs(phone, password);
  EXPECT_FALSE(player.visible("panelMessage"));
  EXPECT_TRUE(player.shows("ذخیره شد"));
}

// A device whose record is on the server while its own store is new. Both players use the device
// name "mine", which is how the server finds the first one's record for the second.
class Reinstalled : public testing::Test {
protected:
  // The members exist before this body runs, but player launches only after the first one has
  // uploaded. The other way round there would be no record to offer.
  Reinstalled() {
    Player before(server.device("mine"));
    giveProgress(before.store());
    before.launch();
    player.launch();
  }

  // Must stay above player, whose initialiser already asks it for a device.
  StandIn server;
  Player player{server.device("mine")};
};

TEST_F(Reinstalled, TheRecordIsOfferedAtEveryStartAndNotOverwrittenUntilItIsRestored) {
  // Longer than the three minutes between saves, so a timed save that ignored the open offer would
  // show up in the count below.
  player.wait(200);
  player.launch();
  // The single upload is the one made by the earlier player in the fixture.
  EXPECT_EQ(server.received(paths::setData).size(), 1u);
  player.press("panelAutoRetrive/body/column/btnRestore");
  player.wait(2);
  EXPECT_EQ(player.scene(), "Main");
  EXPECT_FALSE(player.visible("panelAutoRetrive"));
  EXPECT_EQ(player.get(keys::maxLevel), 67);
  EXPECT_EQ(player.get(keys::starsLevel(41)), 3) << "the move of old saves must not run again";
  // The restore loads scenes again, and an audio object that outlives a scene must not be doubled
  // by that.
  EXPECT_EQ(player.game().findWithTag("MainAudio").size(), 1u);
}

// Leaving with Back isn't an answer. Unlike btnDecline, it must not be remembered, so the next
// launch offers the record again.
TEST_F(Reinstalled, BackDoesNotGiveTheRecordUp) {
  player.back();
  player.launch();
  EXPECT_TRUE(player.visible("panelAutoRetrive"));
}

TEST_F(Reinstalled, DecliningKeepsTheNewGameAndSavesIt) {
  player.press("panelAutoRetrive/body/column/btnDecline");
  player.launch();
  EXPECT_FALSE(player.visible("panelAutoRetrive"));
  EXPECT_EQ(player.get(keys::maxLevel), 1);
  // One upload from the earlier player and one of the new game. The second replaces the record,
  // which is right only once the player has declined it.
  EXPECT_EQ(server.received(paths::setData).size(), 2u);
}

// The answer to the account check is held back until the tutorial is already asking for a tap, an
// order that a server answering at once wouldn't produce.
TEST(CloudSave, TheFirstTutorialGivesWayToALateOfferAndComesBackWhenItIsDeclined) {
  HeldRequests network;
  Player player(network.device());
  // A new player's, who has yet to play the first level.
  for (const keys::Key key : {keys::help, keys::isSeenCoreHelpHyper1}) player.store().deleteKey(key);
  const auto beginTutorial = [&] {
    player.tapWhenReady("btnPlay");
    player.waitUntil([&] { return askedTap(player).has_value(); });
  };
  player.launch();
  beginTutorial();
  // A found account is answered with the record followed by "1". The player's own record will do,
  // since only the offer matters here.
  network.to(paths::checkAccount).at(0).answer(progressKeys(player.game()).GetData(player.store()) + "1");
  player.wait(1);
  // The tutorial must let go of the screen while the offer is up, or the two would compete for the
  // same taps.
  EXPECT_FALSE(askedTap(player));

  player.press("panelAutoRetrive/body/column/btnDecline");
  beginTutorial();
  followTutorial(player);
  EXPECT_EQ(player.get(keys::help), 4);
}

TEST(CloudSave, TheResetAsksFirstThenStartsANewGame) {
  StandIn server;
  Player player(server.device("mine"));
  giveProgress(player.store());
  player.launch();
  player.openFromSettings("btnReset");
  player.press("btnKeep");
  EXPECT_EQ(player.get(keys::maxLevel), 67);

  player.openFromSettings("btnReset");
  player.press("btnWipe");
  player.waitUntil([&] { return player.visible("panelAutoRetrive"); });
  EXPECT_EQ(player.get(keys::maxLevel), 1);
  EXPECT_EQ(player.get(keys::coin), 800);
  EXPECT_EQ(player.get(keys::starsLevel(5)), 0);
  // The reset wipes the device and not the server, so the old record is offered to the new game.
  EXPECT_EQ(player.number("panelAutoRetrive/body/column/level"), 67);
}

TEST(CloudSave, NoAnswerToARequestFromBeforeTheResetWritesIntoTheNewGame) {
  HeldRequests network;
  Player player(network.device());
  player.store().setString(keys::inviteCode, "9512345678");
  player.game().plainStore().setInt(keys::plain::isAccount, 0);
  player.launch();
  const std::size_t asked = network.to(paths::getCountInvitedStatus).size();
  // Without an open request the loops below would answer nothing, and the test would pass without
  // testing anything.
  ASSERT_GT(asked, 0u);
  player.openFromSettings("btnReset");
  // The answers come in the frame after the tap, while the loading screen is still to come.
  player.tap("btnWipe");
  // Counts that would be stored as countRewardReceived and bring up the reward panel if the old
  // game still listened.
  for (const auto& held : network.to(paths::getCountInvitedStatus))
    held.answer(R"({"countRewardReceived":{"count1":"4"},"countRewardNotReceived":{"count1":"2"}})");
  for (const auto& held : network.to(paths::time)) held.answer("2025,3,11,12,0,0");
  player.waitUntil([&] { return player.scene() == "Main"; });
  // Leaves time for a late effect to show after the new scene has loaded.
  player.wait(3);
  EXPECT_FALSE(player.store().hasKey(keys::countRewardReceived));
  EXPECT_FALSE(player.visible("panelMessageReward"));
  EXPECT_FALSE(player.store().hasKey(keys::inviteCode));
}

TEST(CloudSave, NoRequestOfAnyKindThatWasOpenAtTheResetIsHeardAfterIt) {
  // For each path, an answer that leaves a mark if it is heard. "0" from the account check would
  // set the account state to 0, and "1" from the upload would set isFirstSave.
  const std::map<std::string, std::string> answers{
      {paths::checkAccount, "0"},
      {paths::setData, "1"},
      {paths::getInvitedCodeNew, "9512345678"},
      {paths::getInfo, R"([[1,999,"new",1]])"},
      {paths::time, "2030,1,1,0,0,0"},
  };
  // The state decides what a launch asks: -1 leads to the account check and 0 to an upload. Both
  // are needed to have each kind of request open.
  for (const int accountState : {-1, 0}) {
    SCOPED_TRACE(accountState);
    HeldRequests network;
    Player player(network.device());
    player.store().setInt(keys::maxLevel, 25);
    player.game().plainStore().setInt(keys::plain::isAccount, accountState);
    player.launch();
    // Collected before the reset, because the new game sends requests to the same paths. Answering
    // those would rightly change the new game and spoil the checks.
    std::vector<HeldRequests::Held> open;
    for (const auto& [path, answer] : answers) {
      for (const auto& held : network.to(path)) open.push_back(held);
    }
    player.openFromSettings("btnReset");
    player.tap("btnWipe");
    for (const auto& held : open) {
      for (const auto& [path, answer] : answers) {
        if (held.url.ends_with(path)) held.answer(answer);
      }
    }
    player.waitUntil([&] { return player.scene() == "Main"; });
    player.wait(3);
    EXPECT_EQ(player.accountState(), -1);
    EXPECT_FALSE(player.game().plainStore().hasKey(keys::plain::isFirstSave));
    EXPECT_FALSE(player.store().hasKey(keys::inviteCode));
    EXPECT_FALSE(player.visible("panelUpdate"));
    EXPECT_EQ(player.get(keys::maxLevel), 1);
  }
}

TEST(CloudSave, EachWakeSavesOnceWhenItsTimeHasCome) {
  // One stored moment and the save it should lead to. Moments read as year, day of the year, hour,
  // minute and second, and savesAfter counts seconds from the start of the game.
  struct Case {
    const char* saveTime;
    double savesAfter;
    bool watchesAd = false;
    /// Seconds after which the player leaves the scene and comes back, and the next moment stored then.
    double leavesAfter = 0;
    // Noon plus the interval of three minutes. It counts from the wake and not from the save, so
    // it is the same when the save comes after 11 seconds.
    const char* next = "2025, 69,12,3,0";
  };
  // The clock stands at noon of day 69. A moment further ahead than one interval was stored by a clock that
  // has since been set back, and counts from the wake.
  for (const auto [saveTime, savesAfter, watchesAd, leavesAfter, next] :
       {Case{"", 0},
        {"2024, 300,12,0,0", 0},
        {"2025, 69,12,0,0", 0},
        {"nonsense", 0},
        {"2025, 69,12,0,10", 11},
        {"2025, 69,12,0,10", 11, true},
        {"2025, 69,13,0,0", 181},
        {"2025, 69,13,0,0", 181, false, 60, "2025, 69,12,4,0"},
        {"2025, 300,12,0,0", 181},
        {"2030, 20,12,0,0", 181}}) {
    SCOPED_TRACE(saveTime);
    HeldRequests network;
    Player player(network.device());
    player.game().plainStore().setInt(keys::plain::isAccount, 0);
    player.game().plainStore().setString(keys::plain::saveTime, saveTime);
    player.load("Main");
    // The wait follows the clock, which an ad doesn't hold up.
    if (watchesAd) player.tapWhenReady("btnFullAd");
    // The first wake swaps 13:00:00 for 12:03:00. The second, at 12:01:00, still waits for that
    // moment, so the save comes at 181 seconds and not at 241, while the next moment stored
    // becomes 12:04:00.
    if (leavesAfter > 0) {
      player.wait(leavesAfter);
      player.load("Main");
    }
    player.waitUntil([&] { return !network.to(paths::setData).empty(); }, 300);
    // A save comes one second past its moment: 10 seconds ahead gives 11, and a full interval of
    // 180 gives 181.
    EXPECT_NEAR(player.game().unscaledTime(), savesAfter, 0.1);
    EXPECT_EQ(player.game().plainStore().getString(keys::plain::saveTime), next);
    // Outlasts another interval to show that the scene doesn't save again until it is woken anew.
    player.wait(200);
    EXPECT_EQ(network.to(paths::setData).size(), 1u);
  }
}

TEST(CloudSave, OnlyASaveThatThePlayerAskedForTellsOfAFailure) {
  HeldRequests network;
  Player player(network.device());
  player.game().plainStore().setInt(keys::plain::isAccount, 0);
  player.launch();
  // Fails the newest request to a path and gives the message time to appear. The path must have
  // been asked before, as back() needs an element.
  const auto failLatest = [&](const char* path) {
    network.to(path).back().fail("offline");
    player.wait(0.4);
  };
  // The launch sent this save by itself, so the player hears nothing of it.
  failLatest(paths::setData);
  EXPECT_FALSE(player.visible("panelMessage"));

  player.registerAs(phone, password);
  failLatest(paths::updateInfo);
  player.expectMessage("ارتباط با سرور با خطا مواجه شده است.\nاينترنت خود را چک نماييد");
  player.registerAs(phone, password);
  // Accepting the registration starts the save that follows it, which needs the two frames to be
  // sent before it can be failed.
  network.to(paths::updateInfo).back().answer("0\n");
  player.frames(2);
  failLatest(paths::setData);
  // This text has no line break where the registration's has one, so the two checks also tell
  // which step spoke.
  player.expectMessage("ارتباط با سرور با خطا مواجه شده است.اينترنت خود را چک نماييد");

  // Only "1" is saved. A refusal, an empty page or any other text is told and leaves the button for another
  // try.
  for (const char* reply : {" 2\n", "", "Retry in 10", "<html>0", "1\n"}) {
    SCOPED_TRACE(reply);
    const bool saved = reply == std::string_view("1\n");
    player.press("btnOptionalSave");
    network.to(paths::setData).back().answer(reply);
    player.frames(2);
    EXPECT_EQ(player.game().plainStore().hasKey(keys::plain::isFirstSave), saved);
    if (!saved) player.expectMessage("ارتباط با سرور با خطا مواجه شده است.اينترنت خود را چک نماييد");
    EXPECT_EQ(player.canTap("btnOptionalSave"), !saved);
  }
}

TEST(CloudSave, TheAccountCheckTakesOnlyAWholeAnswer) {
  HeldRequests network;
  Player player(network.device());
  const std::string record = progressKeys(player.game()).GetData(player.store());
  // Each reply ends in the 0 or 1 of a real answer, or has one near it. The record is cut once
  // right after a ",0" and once in the middle with "1" added, so a check of the last character
  // alone would be fooled.
  for (const std::string& reply :
       {std::string("0 Retry"), std::string("Retry in 10"),
        std::string("<html><body>Busy</body></html>\n<!-- 0"),
        std::string("<html><body>Busy</body></html>\n<!-- 1"), record.substr(0, record.rfind(",0") + 2),
        record.substr(0, record.size() / 2) + "1"}) {
    SCOPED_TRACE(reply.substr(0, 40));
    player.launch();
    network.to(paths::checkAccount).back().answer(reply);
    // Also outlasts the interval between saves: while the account is unknown, nothing may be
    // uploaded over a record that might exist.
    player.wait(200);
    EXPECT_EQ(player.accountState(), -1);
    EXPECT_FALSE(player.visible("panelAutoRetrive"));
    EXPECT_TRUE(network.to(paths::setData).empty());
  }
  player.launch();
  // Blanks and a line end around the digit are allowed, and the upload follows at once.
  network.to(paths::checkAccount).back().answer(" 0\n");
  player.frames(2);
  EXPECT_EQ(player.accountState(), 0);
  EXPECT_EQ(network.to(paths::setData).size(), 1u);
}

// The stand-in keeps whatever fits its bound, and the game must be able to take all of it back.
TEST(CloudSave, TheLargestRecordThatTheStandInKeepsIsOffered) {
  StandIn server;
  Driver other;
  giveProgress(other.store());
  std::string record = progressKeys(other.game()).GetData(other.store());
  // Spaces after the opening bracket bring the record to exactly mostRecordBytes without changing
  // what it says. The record must be shorter than that to begin with, as the subtraction is
  // unsigned.
  record.insert(1, std::string(mostRecordBytes - record.size(), ' '));
  // Puts the record straight into the server under "mine02", the identifier of the device called
  // "mine". The "1" confirms that it was kept, so a failure below lies with the game.
  ASSERT_EQ(server.game.answer({true, paths::setData, {{deviceField, "mine02"}, {"gameData", record}}}).text,
            "1");
  Player player(server.device("mine"));
  player.launch();
  EXPECT_TRUE(player.visible("panelAutoRetrive"));
  EXPECT_TRUE(player.shows("67"));
}

// The first unreadable answer leaves the account state at -1, so nothing is saved over a record
// that may be fine next time. The same answer at the next launch sets it to 1, and the launch
// after that uploads.
TEST(CloudSave, ARecordThatCantBeReadIsLeftAloneOnceAndSavedOverWhenItComesAgain) {
  HeldRequests network;
  Player player(network.device());
  const std::string unreadable = "[[],[1,2],[]]1";
  const std::string own = progressKeys(player.game()).GetData(player.store());
  std::string negative = own;
  // The coins are the eighteenth number.
  std::size_t at = negative.find("],[") + 3;
  for (int i = 0; i < 17; ++i) at = negative.find(',', at) + 1;
  negative.replace(at, negative.find(',', at) - at, "-5");
  // Whole, but deeper or larger than any record.
  const std::string deep = "[" + std::string(40, '[') + std::string(40, ']') + "," + own.substr(1) + "1";
  const std::string large = "[" + std::string(mostRecordBytes, ' ') + own.substr(1) + "1";
  for (const std::string& reply : {unreadable, negative + "1", deep, large}) {
    SCOPED_TRACE(reply.substr(0, 40));
    // Forgets the account state and the earlier unreadable answer, so each reply is met as if for
    // the first time.
    player.game().plainStore().deleteAll();
    for (const bool again : {false, true}) {
      player.launch();
      network.to(paths::checkAccount).back().answer(reply);
      player.frames(2);
      EXPECT_FALSE(player.visible("panelAutoRetrive"));
      EXPECT_EQ(player.accountState(), again ? 1 : -1);
    }
    EXPECT_THAT(player.logs(), testing::Contains(testing::HasSubstr("can't be read again")));
    // Counted after both answers, so that the one more expected below belongs to the third launch
    // alone.
    const std::size_t saves = network.to(paths::setData).size();
    player.launch();
    EXPECT_EQ(network.to(paths::setData).size(), saves + 1);
  }
}

// A record is taken only whole: one value that play can't give its key, and none of it is offered.
TEST(CloudSave, ARecordWithAValueThatPlayCantGiveIsRefusedAndTheSaveStaysAsItWas) {
  // A single key to set to a bad value in an otherwise good record. The good record is tried too,
  // since without it the test would also pass if no record were ever offered.
  struct Spoilt {
    /// Empty for the good record.
    std::string key;
    Store::Value value;
  };
  HeldRequests network;
  Player player(network.device());
  giveProgress(player.store());
  for (const auto& [key, value] : {
           Spoilt{},
           Spoilt{std::string(keys::maxLevel), 5000},
           Spoilt{std::string(keys::nowLevel), 0},
           Spoilt{keys::starsLevel(12), 4},
           Spoilt{std::string(keys::life), -1},
           Spoilt{keys::level("palto"), 4},
           Spoilt{std::string(keys::coin), -1},
           Spoilt{std::string(keys::gem), mostHeld + 1},
           Spoilt{std::string(keys::countShokolat), -3},
           Spoilt{keys::mainAchvGet(3), 2},
           Spoilt{std::string(keys::assistantId), 99},
           Spoilt{"abSardKon", 99},
           Spoilt{std::string(keys::lastLog), "yesterday"},
           Spoilt{std::string(keys::upgradeProductList), "[1,2]"},
       }) {
    SCOPED_TRACE(key);
    Driver other;
    giveProgress(other.store());
    // Writes straight into the other game's store, past the rules of play, so that GetData carries
    // the bad value into the record.
    if (!key.empty()) other.store().set(key, value);
    const std::string record = progressKeys(other.game()).GetData(other.store());
    player.game().plainStore().deleteAll();
    // A copy from before the launch. It tells a key that was absent, and must stay so, from one
    // that must keep its value.
    const Store::Values before = player.store().values();
    player.launch();
    network.to(paths::checkAccount).back().answer(record + "1");
    player.frames(2);
    EXPECT_EQ(player.visible("panelAutoRetrive"), key.empty());
    if (key.empty()) continue;
    EXPECT_EQ(player.store().values().contains(key), before.contains(key));
    if (before.contains(key)) {
      EXPECT_EQ(player.store().values().at(key), before.at(key));
    }
  }
}

// No gift or reward takes a balance past what a restore takes, so the player's own record is always taken.
TEST(CloudSave, BalancesStayWithinWhatARestoreTakes) {
  HeldRequests network;
  Player player(network.device());
  // Coins begin 5000 above the bound and gems 30 below it. The reward of 100 gems would end 70
  // above, so it has to be cut short.
  player.store().setInt(keys::coin, mostHeld + 5000);
  player.store().setInt(keys::gem, mostHeld - 30);
  player.store().deleteKey(keys::cancelInvite);
  player.store().setInt(keys::help, 7);
  player.launch();
  EXPECT_EQ(player.get(keys::coin), mostHeld) << "a balance from before is brought within";

  player.fill("inputCode", "09512345678");
  player.press("btnSend");
  network.to(paths::setInvitedCode).at(0).answer("1");
  player.wait(0.5);
  player.expectMessage("شما برنده 100 الماس شديد");
  EXPECT_EQ(player.get(keys::gem), mostHeld);
  player.store().setInt(keys::coin, mostHeld - 1);
  player.openFromSettings("btnGiftCode");
  player.dial("1");
  // Two gifts parted by "---", which is why btnCollect is pressed twice. With the coins one short
  // of the bound, even a small gift of them would pass it.
  network.to(paths::gifts).at(0).answer("done\n-1\n50\n---\n-4\n50\n---");
  player.wait(0.5);
  player.press("gift/btnCollect");
  player.press("gift/btnCollect");
  EXPECT_EQ(player.get(keys::coin), mostHeld);
  EXPECT_EQ(player.get(keys::gem), mostHeld);

  const SnapshotKeys lists = progressKeys(player.game());
  // With both balances at the bound, the record that the game writes must still be accepted by its
  // own reader.
  EXPECT_TRUE(lists.read(lists.GetData(player.store())));
}

TEST(CloudSave, ARegistrationOrARecoveryThatGoesWrongSaysSo) {
  HeldRequests network;
  Player player(network.device());
  player.launch();
  const std::string offline = "ارتباط با سرور با خطا مواجه شده است.\nاينترنت خود را چک نماييد";
  // None of these is a whole answer, so each counts as a failed connection, and the password isn't
  // stored.
  for (const char* reply : {"<html>1", "Retry in 10", ""}) {
    player.registerAs(phone, password);
    network.to(paths::updateInfo).back().answer(reply);
    player.frames(2);
    player.expectMessage(offline);
    EXPECT_FALSE(player.store().hasKey(keys::pass));
  }
  player.recover(phone, password);
  network.to(paths::loadDataRetrive).back().fail("offline");
  player.frames(2);
  player.expectMessage(offline);
  player.recover(phone, password);
  network.to(paths::loadDataRetrive).back().answer("<html>4");
  player.frames(2);
  player.expectMessage(offline);
  player.recover(phone, password);
  // Only a bare "4" means wrong credentials. The same digit after other text was taken for a
  // connection failure above.
  network.to(paths::loadDataRetrive).back().answer("4\n");
  player.frames(2);
  player.expectMessage("اطلاعات وارد شده نامعتبر است");
  EXPECT_TRUE(player.visible("panelRecovery"));
}

TEST(CloudSave, ShortCredentialsAreMarkedAndNotSent) {
  HeldRequests network;
  Player player(network.device());
  player.launch();
  // Ten digits, one too few, so the phone is marked although the password is long enough.
  player.registerAs("0912123456", "1234");
  EXPECT_TRUE(player.visible("errorPhone"));
  // Three letters are too short even though they take six bytes in UTF-8, so the length counts
  // characters. Persian digits are accepted in the phone number.
  player.registerAs("۰۹۱۲۱۲۳۴۵۶۷", "رمز");
  EXPECT_FALSE(player.visible("errorPhone"));
  EXPECT_TRUE(player.visible("errorPass"));
  EXPECT_TRUE(network.to(paths::updateInfo).empty());

  // Makes the password four characters long, the shortest that is sent.
  player.type("1");
  player.press("btnUpdateInfo");
  EXPECT_TRUE(player.visible("panelWait"));
  EXPECT_THAT(network.to(paths::updateInfo).at(0).fields, testing::Contains(Pair("phone", phone)));
}

}  // namespace
}  // namespace kolvash
