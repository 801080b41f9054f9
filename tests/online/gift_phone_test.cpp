/*
 * Plays the gift phone through the whole game: a code is dialled, the gift service answers, and
 * the gifts are taken one at a time in the gifts window. StandIn gives the answers of a running
 * server, while HeldRequests leaves it to the test when and how a request ends. Payment is read
 * from the stored gem and coin counts, which begin at 80 and 800 here. Category -4 pays gems and
 * -1 pays coins, so gifts of 50 and 700 bring them to 130 and 1500.
 */
#include "online/gift_phone.h"

#include "engine/label.h"
#include "engine/typesetter.h"
#include "online/online_support.h"
#include "online/progress_keys.h"

namespace kolvash {
namespace {

constexpr const char* collect = "gift/btnCollect";
constexpr const char* closeWindow = "giftsWindow/body/close";

TEST(GiftPhone, ACodePaysItsGiftsOneAfterTheOtherAndOnlyOnce) {
  StandIn server;
  Player player(server.device("mine"));
  player.launch();
  // The panel of the first scene must not be paid as well.
  player.load("Main");
  player.openFromSettings("btnGiftCode");
  player.dial("*12#");
  // Both gifts come from the offers that StandIn writes. The window shows the first with its
  // amount and its two-line reason, and can't be closed while a gift waits.
  EXPECT_TRUE(player.shows("50 الماس"));
  EXPECT_TRUE(player.shows("یک\nدو"));
  EXPECT_FALSE(player.canTap(closeWindow));
  player.press(collect);
  player.press(collect);
  EXPECT_EQ(player.get(keys::gem), 130);
  EXPECT_EQ(player.get(keys::coin), 1500);
  EXPECT_TRUE(player.shows("1500"));

  // With an empty code only the dial button is pressed, and the phone's screen is as the first
  // call left it. This call must bring no gifts.
  player.dial("");
  EXPECT_TRUE(player.visible("noGifts"));
  player.press(closeWindow);
  player.press("phone/body/close");
  EXPECT_FALSE(player.visible("phone"));
}

TEST(GiftPhone, GrantedGiftsAreOfferedAtEachStartUntilCollectedAndOnlyPlausibleAmountsAtAll) {
  HeldRequests network;
  Player player(network.device());
  player.launch();
  player.openFromSettings("btnGiftCode");
  player.dial("1");
  // Four gifts, each a category, an amount and sometimes a reason, closed by a line of dashes. The
  // amounts -50 and 2147483647 are implausible and dropped; the other two must be offered in the
  // order sent.
  network.to(paths::gifts)
      .at(0)
      .answer("done\n-4\n-50\n---\n-1\n2147483647\n---\n-4\n50\nیک\n---\n-1\n700\nدو\n---");
  player.frames(2);
  // The answer is kept in the frame in which it arrives, however the game ends next.
  player.launch();
  EXPECT_TRUE(player.shows("یک"));
  EXPECT_FALSE(player.canTap(closeWindow));
  EXPECT_EQ(player.get(keys::gem), 80);
  player.press(collect);
  EXPECT_EQ(player.get(keys::gem), 130);
  EXPECT_TRUE(player.shows("دو"));
  // A restart between the two collections: the first gift must not come back, and the second must
  // not be lost with it.
  player.launch();
  EXPECT_TRUE(player.shows("دو"));
  EXPECT_EQ(player.get(keys::gem), 130);
  player.press(collect);
  EXPECT_EQ(player.get(keys::coin), 1500);
  EXPECT_FALSE(player.visible("giftsWindow"));
  player.launch();
  EXPECT_FALSE(player.visible("giftsWindow"));
  EXPECT_EQ(player.get(keys::gem), 130);
  EXPECT_EQ(player.get(keys::coin), 1500);
}

// Only the start of a reason is shown, and a long one must not crowd the gifts out of the store.
TEST(GiftPhone, GiftsWithLongReasonsAreKeptAndPaid) {
  HeldRequests network;
  Player player(network.device());
  player.launch();
  player.openFromSettings("btnGiftCode");
  player.dial("1");
  // Two of these make 80,000 characters in one answer. The restart before the collection means
  // that the gifts can only come from the store.
  const std::string reason(40'000, 'x');
  network.to(paths::gifts).at(0).answer("done\n-4\n50\n" + reason + "\n---\n-1\n700\n" + reason + "\n---");
  player.frames(2);
  player.launch();
  player.press(collect);
  player.press(collect);
  EXPECT_EQ(player.get(keys::gem), 130);
  EXPECT_EQ(player.get(keys::coin), 1500);
}

// The offer of a saved game comes unasked and lies over the ringing phone. Taking it or giving it up begins
// the game anew, which must not drop the answer that the gift service is about to send.
TEST(GiftPhone, AGiftOnItsWayOutlivesTheOfferOfASavedGame) {
  for (const char* choice : {"btnRestore", "btnDecline"}) {
    SCOPED_TRACE(choice);
    HeldRequests network;
    Player player(network.device());
    player.launch();
    player.openFromSettings("btnGiftCode");
    player.dial("1");
    // The record is made while the store holds 90 gems, and the store is then set back to 80. The
    // final count so tells which state the game went on with: 90 + 50 = 140 after a restore, 80 +
    // 50 = 130 after declining.
    player.store().setInt(keys::gem, 90);
    const std::string record = progressKeys(player.game()).GetData(player.store());
    player.store().setInt(keys::gem, 80);
    network.to(paths::checkAccount).at(0).answer(record + "1");
    player.press(choice);
    player.wait(1);
    network.to(paths::gifts).at(0).answer("done\n-4\n50\n---");
    player.wait(3);
    player.waitUntil([&] { return player.scene() == "Main"; });
    player.wait(1.5);
    player.press(collect);
    EXPECT_EQ(player.get(keys::gem), (choice == std::string("btnRestore") ? 90 : 80) + 50);
  }
}

// Begins each test with the phone open and every request held. The network is declared before the
// player, whose platform refers to it, and is therefore destroyed after it.
class OpenPhone : public testing::Test {
protected:
  OpenPhone() {
    player.launch();
    player.openFromSettings("btnGiftCode");
  }
  // Press and release are pushed as separate events so that a test can choose the time between
  // them.
  void holdScreen(double seconds) {
    const Vec2 screen = player.object("phone/body/screen").worldPosition();
    player.game().input().push({InputEvent::Kind::PointerDown, screen});
    player.wait(seconds);
    player.game().input().push({InputEvent::Kind::PointerUp, screen});
    player.wait(1);
  }
  std::string screen() { return player.text("phone/body/screen"); }

  HeldRequests network;
  Player player{network.device()};
};

TEST_F(OpenPhone, TheKeysStopAtTwentyButAPasteDoesNot) {
  // The twenty-first key is ignored, so one backspace leaves nineteen sevens, not twenty.
  for (int i = 0; i < 21; ++i) player.tap("key7");
  player.tap("btnBackSpace");
  EXPECT_EQ(screen(), std::string(19, '7'));

  // The Persian, Arabic and full-width digits become 1, 2 and 3; star and hash stay; letters,
  // punctuation and the broken byte are dropped. The screen then holds 19 + 5 = 24 characters,
  // past the limit of the keys.
  player.device().clipboard = "کد: ۱٢-３a*#\xff";
  holdScreen(0.7);
  EXPECT_FALSE(player.visible("btnPaste"));
  holdScreen(0.8);
  player.press("btnPaste");
  EXPECT_EQ(screen(), std::string(19, '7') + "123*#");
  player.tap("phone/body/btnReset");
  EXPECT_EQ(screen(), "");
}

TEST_F(OpenPhone, AFailureIsNamedAndCanBeRetried) {
  player.dial("5");
  // Each retry must send a new request with the same number, which back() finds as the newest in
  // the next round.
  for (const auto& [error, text] : {std::pair{"Couldn't resolve host name", "online.noInternet"},
                                    {"Couldn't connect to server", "online.serverNotAvailable"},
                                    {"HTTP status 404 Not Found", "online.serverNotAvailable"},
                                    {"Timeout was reached", "online.generalError"}}) {
    EXPECT_FALSE(player.canTap(closeWindow));
    EXPECT_EQ(network.to(paths::gifts).back().fields, (FormFields{{"email", "5"}}));
    network.to(paths::gifts).back().fail(error);
    player.frames(2);
    EXPECT_TRUE(player.shows(player.game().text(text))) << error;
    player.press("btnRetry");
  }
}

TEST_F(OpenPhone, AReplyCountsOnlyForTheRequestThatIsAwaited) {
  player.dial("1");
  // Replaces the request that is still open, so the answer to the first one must leave the window
  // waiting.
  player.find<Tornelo::GiftsWindow>().Activate("2");
  network.to(paths::gifts).at(0).answer("done\n-4\n50\n---");
  player.wait(1);
  EXPECT_TRUE(player.visible("waiting"));

  network.to(paths::gifts).at(1).answer("done\n9\n50\n---");
  player.press(collect);
  EXPECT_FALSE(player.visible("giftsWindow"));
  EXPECT_EQ(player.get(keys::gem), 80) << "an unknown category pays nothing";
}

// The gift's amount is the game's to write; the codes and numbers in the server's reason are read as they
// are sent.
TEST_F(OpenPhone, TheAmountOfAGiftIsGroupedButNotTheCodesAndNumbersOfItsReason) {
  player.dial("1");
  network.to(paths::gifts).at(0).answer("done\n-1\n25000\nکد پیگیری 4837261، پشتیبانی 02188776655\n---");
  player.frames(2);
  ASSERT_TRUE(player.visible("gift/reason"));
  // Joins the lines that the typesetter makes of a label, because the digits are checked as they
  // are drawn, not as the label stores them.
  const auto drawn = [&](std::string_view path) {
    const Label& label = player.find<Label>(path);
    std::string text;
    for (const std::string& line : player.game().service<Typesetter>().lines(label.text(), label.style).lines)
      text += (text.empty() ? "" : " ") + line;
    return text;
  };
  // 25000 is grouped in threes. The numbers in the reason only change to Persian digits, and the
  // second keeps its leading zero.
  EXPECT_EQ(drawn("gift/name"), "۲۵٬۰۰۰ سکه");
  EXPECT_EQ(drawn("gift/reason"), "کد پیگیری ۴۸۳۷۲۶۱، پشتیبانی ۰۲۱۸۸۷۷۶۶۵۵");
}

}  // namespace
}  // namespace kolvash
