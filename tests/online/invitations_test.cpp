/*
 * Checks inviting friends from both sides: the guest enters a code and gets 100 gems, and the host
 * collects a reward for each friend who did. The host's game asks the server how many friends are
 * paid for and how many wait, pays in tiers, and reports the collected count, which stays in
 * countReward until the server has confirmed it. Much here is about answers that are late, lost or
 * doubled, none of which may pay twice. The sharing tests follow the invitation's text and picture
 * to the clipboard, to other apps and onto the panel that shows where the picture lies.
 */
#include <fmt/core.h>

#include "engine/image.h"
#include "engine/label.h"
#include "engine/unicode.h"
#include "online/online_support.h"

namespace kolvash {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

// The JSON answer to a status question, with the friends already paid for first and those still
// waiting second. The doubled braces are literal ones to fmt.
std::string status(int received, int waiting) {
  return fmt::format(
      R"({{"countRewardReceived":{{"count1":"{}"}},"countRewardNotReceived":{{"count1":"{}"}}}})", received,
      waiting);
}

/// The lines of a label's text, each of which must read left to right, run together.
std::string leftToRight(const std::string& text) {
  // The two marks open and close a left-to-right isolate. Each takes three bytes in UTF-8, hence
  // the 3 and the 6. For the last line find gives npos, which min turns into the size of the text,
  // and the step past it ends the loop.
  std::string joined;
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = std::min(text.find('\n', begin), text.size());
    const std::string line = text.substr(begin, end - begin);
    EXPECT_TRUE(line.starts_with("\u2066") && line.ends_with("\u2069")) << line;
    joined += line.substr(3, line.size() - 6);
    begin = end + 1;
  }
  return joined;
}

TEST(Invitations, BothSidesArePaidOnce) {
  StandIn server;
  Player host(server.device("host"));
  host.launch();
  host.press("btnInvite");
  host.press("btnCopy");
  const std::string code = host.device().clipboard;
  // The card shows the eleven digits in groups of four, three and four, while the clipboard gets
  // them without spaces.
  EXPECT_EQ(host.text("card/code"), code.substr(0, 4) + "  " + code.substr(4, 3) + "  " + code.substr(7));

  Player guest(server.device("guest"));
  // Each guest who enters a code here first has this key removed, so that the start offers the
  // panel for it.
  guest.store().deleteKey(keys::cancelInvite);
  guest.launch();
  // Can be called again and again on the same panel, as fill empties the field first and
  // expectMessage closes the message.
  const auto enter = [&](const std::string& text, const char* answer) {
    guest.fill("inputCode", text);
    guest.press("btnSend");
    guest.expectMessage(answer);
  };
  // One without its leading zero, one with a prefix that no code has, and one too short. The game
  // must refuse them itself, so no request may reach the server.
  for (const std::string& malformed : {code.substr(1), "091" + code.substr(3), std::string("09")}) {
    enter(malformed, "لطفا کد را به درستي وارد کنيد");
  }
  EXPECT_TRUE(server.received(paths::setInvitedCode).empty());
  // The store keeps a code without its leading zero. The guest's own code has the right form and
  // so gets a different refusal.
  enter("0" + guest.store().getString(keys::inviteCode), "کد وارد شده صحيح نمي باشد");
  enter(code, "شما برنده 100 الماس شديد");
  // ElementsAre allows no further field and fixes the order. The code travels without its zero.
  EXPECT_THAT(server.received(paths::setInvitedCode).back().fields,
              ElementsAre(Pair("uniqcode", "guest"), Pair("invitedCode", code.substr(1))));
  guest.launch();
  EXPECT_FALSE(guest.visible("panelInvite"));
  EXPECT_EQ(guest.get(keys::gem), 180);

  host.launch();
  host.press("panelMessageReward/body/btnCollect");
  EXPECT_EQ(host.get(keys::gem), 110);
  // Three more seconds give a second reward time to appear, if the server still counted the friend
  // as waiting.
  host.launch();
  host.wait(3);
  EXPECT_FALSE(host.visible("panelMessageReward"));
  EXPECT_EQ(host.get(keys::countRewardReceived), 1);
}

// The answer to a report can be lost on the way, and the game then sends the same report again.
TEST(Invitations, AReportWhoseAnswerWasLostEndsAndALaterFriendIsPaid) {
  StandIn server;
  Player host(server.device("host"));
  host.launch();
  const std::string code = host.store().getString(keys::inviteCode);
  // The guest lives only as long as this call, so each friend is a new device with a store of its
  // own.
  const auto join = [&](const char* device) {
    Player guest(server.device(device));
    guest.store().deleteKey(keys::cancelInvite);
    guest.launch();
    guest.fill("inputCode", "0" + code);
    guest.press("btnSend");
    guest.expectMessage("شما برنده 100 الماس شديد");
  };
  join("first");
  host.launch();
  host.press("panelMessageReward/body/btnCollect");
  host.wait(1);
  ASSERT_EQ(host.get(keys::countReward), 0);
  // Puts the store back to how a lost answer leaves it: the server has marked the friend, but the
  // game still holds the report as unsent.
  host.store().setInt(keys::countReward, 1);

  host.launch();
  EXPECT_EQ(host.get(keys::countReward), 0) << "the server has nothing more to mark";
  join("second");
  host.launch();
  host.press("panelMessageReward/body/btnCollect");
  // Had the old report not ended, it could have stood in the way of the second friend's reward.
  EXPECT_EQ(host.get(keys::gem), 100 + 10 + 40) << "the first two tiers pay 10 and 40 gems";
  EXPECT_EQ(host.get(keys::countRewardReceived), 2);
}

TEST(Invitations, ASlowServerHoldsTheScreenUntilItAnswersAndALateOnePaysOnce) {
  HeldRequests network;
  Player guest(network.device());
  guest.store().deleteKey(keys::cancelInvite);
  guest.game().plainStore().setInt(keys::plain::isAccount, 0);
  guest.launch();
  guest.fill("inputCode", "09812345678");
  guest.tap("btnSend");
  // A save must have been sent by now, or back() below would find no held request. The
  // invitation's own request stays open all this time.
  guest.wait(12);
  // The answer of the timed save hides the shared wait panel too.
  network.to(paths::setData).back().answer("1");
  guest.frames(2);
  // Leaving the scene, or the game, would lose a "1" that the server has already counted.
  EXPECT_TRUE(guest.visible("panelWait"));
  EXPECT_FALSE(guest.canTap("btnPlay"));
  // Going back must not end the game while the answer is outstanding.
  guest.back();
  guest.frames(2);
  EXPECT_FALSE(guest.game().quitting());

  network.to(paths::setInvitedCode).at(0).answer("1");
  guest.frames(2);
  guest.expectMessage("شما برنده 100 الماس شديد");
  EXPECT_EQ(guest.get(keys::gem), 180);
  // The prize is already in the store, so a new start neither pays it again nor asks for a code
  // again.
  guest.launch();
  EXPECT_EQ(guest.get(keys::gem), 180);
  EXPECT_FALSE(guest.visible("panelInvite"));
}

TEST(Invitations, BackAsTheAnswerArrivesNeitherEndsTheGameNorHidesThePrize) {
  HeldRequests network;
  Player guest(network.device());
  guest.store().deleteKey(keys::cancelInvite);
  guest.launch();
  guest.fill("inputCode", "09812345678");
  guest.tap("btnSend");
  // The first press of back falls into the wait, the second into the frame that brings the answer;
  // the game must survive both.
  guest.back();
  EXPECT_FALSE(guest.game().quitting());
  network.to(paths::setInvitedCode).at(0).answer("1");
  // Read in the same frame as the answer.
  guest.back();
  EXPECT_FALSE(guest.game().quitting());
  guest.expectMessage("شما برنده 100 الماس شديد");
  EXPECT_EQ(guest.get(keys::gem), 180);
}

class Inviter : public testing::Test {
protected:
  /// On this start the progress panel opens by itself, and asks the server a second time.
  Inviter() {
    // A code in the store from the start lets the tests compare the report and the shared text
    // with known digits. The count of 1 replaces the huge one that Player sets to keep the panel
    // shut.
    player.store().setString(keys::inviteCode, "9512345678");
    player.store().setInt(keys::showInvitePanelCount, 1);
  }
  void collect() { player.press("panelMessageReward/body/btnCollect"); }

  HeldRequests network;
  Player player{network.device()};
};

TEST_F(Inviter, OverlappingRepliesAndADoubleTapPayEachFriendOnce) {
  player.launch();
  // Both questions are open at once, and both get the same answer, one before and one after the
  // first collection. Adding up the answers would pay some friends twice.
  const auto asked = network.to(paths::getCountInvitedStatus);
  ASSERT_EQ(asked.size(), 2u);
  asked[0].answer(status(4, 3));
  player.wait(2.5);
  // The place is looked up once, so that both taps fall on the same spot with no wait between
  // them, whatever the first one does to the button. Together they may collect only one reward,
  // which leaves two for the calls below.
  const Vec2 button = player.object("panelMessageReward/body/btnCollect").worldPosition();
  player.tap(button);
  player.tap(button);
  asked[1].answer(status(4, 3));
  collect();
  collect();
  player.wait(3);
  EXPECT_FALSE(player.visible("panelMessageReward"));
  // Four friends were paid for before, so the three waiting are the fifth, sixth and seventh,
  // worth 80, 100 and 100 gems. With the first 80 in the store that makes 360.
  EXPECT_EQ(player.get(keys::gem), 80 + 80 + 100 + 100);

  const auto reports = network.to(paths::changeInvitedStatus);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0].fields, ElementsAre(Pair("inviteCode", "9512345678"), Pair("count", "3")));
  // A "2" doesn't settle the report, so the next start holds back its status question until the
  // report is answered. The "3" settles it and empties the count.
  reports[0].answer("2");
  player.launch();
  EXPECT_EQ(network.to(paths::getCountInvitedStatus).size(), 2u) << "the report comes first";
  network.to(paths::changeInvitedStatus).back().answer("3");
  player.frames(2);
  EXPECT_EQ(player.get(keys::countReward), 0);
}

TEST_F(Inviter, AnUnreportedCollectionIsReportedOnce) {
  // Two friends were collected without a confirmed report. The start must send that report once,
  // although the panel opens by itself on this start too.
  player.store().setInt(keys::countReward, 2);
  player.store().setInt(keys::countRewardReceived, 7);
  player.launch();
  EXPECT_EQ(network.to(paths::changeInvitedStatus).size(), 1u);
  EXPECT_TRUE(player.shows("جايزه دعوت از نفر بعدي: 100"));
}

TEST_F(Inviter, SharingLeavesThePictureAndTheTextAndSaysSo) {
  player.launch();
  player.press("btnShare");
  // Written with Arabic yeh, the text leaves with the Persian letters that our labels draw.
  EXPECT_EQ(player.device().clipboard,
            "کلواش رو نصب کن \n https://store.example.com/app/com.example.kolvash \nکد زیر رو وارد کن \n"
            " 100 تا الماس جایزه بگیر \nدوستای دیگتم دعوت کن \n0951  234  5678");
  ASSERT_EQ(player.device().intents.size(), 1u);
  EXPECT_THAT(player.device().intents[0], AllOf(HasSubstr("\nکلواش رو نصب کن\n"), Not(HasSubstr("ي"))));
  // These are the first bytes of the PNG signature, so a real picture was written and not just an
  // empty file.
  EXPECT_TRUE(contentsOf(player.game().platform().cacheDir + "/sharedimg.png").starts_with("\x89PNG"));
  ASSERT_TRUE(player.visible("panelShared"));
  EXPECT_EQ(leftToRight(player.text("panelShared/body/column/path")),
            player.game().platform().cacheDir + "/sharedimg.png");
  player.press("panelShared/body/column/ok");
  EXPECT_FALSE(player.visible("panelShared"));

  // A file where the cache folder should be: the text goes without the picture, and the player is told.
  const std::string text = player.device().clipboard;
  // Emptied so that the comparison below proves that the second share copied the text again.
  player.device().clipboard.clear();
  // A reference, so the assignment inside the next call changes the game's own cache folder. The
  // same call creates a plain file at that path, and no picture can then be written beneath it.
  std::string& cache = player.game().platform().cacheDir;
  writeContents(cache = player.game().platform().dataDir + "/not-a-folder", "");
  player.press("btnShare");
  ASSERT_EQ(player.device().intents.size(), 2u);
  // The picture's path would stand before the line break; here that place is empty.
  EXPECT_THAT(player.device().intents[1], testing::StartsWith("share \n"));
  EXPECT_EQ(player.device().clipboard, text);
  player.expectMessage("عکس صفحه را نتوانستیم ذخیره کنیم");
}

/// Where a label's text lies on the stage.
Rect textArea(const Label& label) {
  const Vec2 size = label.textSize();
  // The part of the text's width that lies left of the anchor: none, all or half of it. For a box
  // 200 wide and a text 80 wide, right alignment puts the anchor at 100 and the text from 20 to
  // 100, while centring puts it from -40 to 40.
  const float share = label.style.align == Align::Left ? 0 : label.style.align == Align::Right ? 1 : 0.5f;
  const float anchor = (share - 0.5f) * label.style.box.x;
  return label.object().worldTransform().bounds(
      {{anchor - share * size.x, -size.y / 2}, {anchor + (1 - share) * size.x, size.y / 2}});
}

// For objects without an image to measure: the caller gives the size, which is laid around the
// object's own position.
Rect areaOf(Driver& d, std::string_view path, Vec2 size) {
  return d.object(path).worldTransform().bounds(Rect::around({}, size));
}

Rect pictureOf(Driver& d, std::string_view path) {
  const Image& picture = d.find<Image>(path);
  return picture.object().worldTransform().bounds(picture.frame());
}

// Touching edges count as inside. The comparison is exact, with no tolerance.
bool inside(const Rect& outer, const Rect& inner) { return outer.intersection(inner) == inner; }

TEST(Sharing, ThePicturesPathStaysOnItsPlateHoweverLongAndItsButtonOpensItsFolder) {
  const TemporaryFolder home;
  // Persian letters would turn a line of the path around, were it not set left to right.
  const std::string start = home.path() + "/بازی‌های من ";
  // A folder of 150 characters is shown with a run from its middle left out.
  const std::size_t startLength = toCodePoints(start).size();
  for (const auto& [length, whole] : {std::pair{startLength + 1, true}, {std::size_t{150}, false}}) {
    SCOPED_TRACE(length);
    const std::string folder = start + std::string(length - startLength, 'a');
    Player player({.dataDir = folder});
    player.launch();
    player.press("btnShare");
    player.wait(1);
    ASSERT_TRUE(player.visible("panelShared"));

    const std::string picture = folder + "/cache/sharedimg.png";
    const std::string shown = leftToRight(player.text("panelShared/body/column/path"));
    // Both ends must survive the shortening, so that the player can still tell where the folder
    // lies and what the file is called.
    EXPECT_TRUE(shown.starts_with(home.path()) && shown.ends_with("/cache/sharedimg.png")) << shown;
    EXPECT_EQ(shown == picture, whole);
    const Rect plate = pictureOf(player, "panelShared/body/column/plate");
    // The panel measures 860 by 440. Taking 60 off each dimension leaves a margin of 30 on every
    // side, within which the hint must stay clear of the picture's niche.
    const Rect frame = areaOf(player, "panelShared/body", Vec2{860, 440} - Vec2{60, 60});
    const Rect picturesWell = pictureOf(player, "panelShared/body/niche");
    EXPECT_TRUE(inside(plate, textArea(player.find<Label>("panelShared/body/column/path"))));
    const Rect words = textArea(player.find<Label>("panelShared/body/column/hint"));
    EXPECT_TRUE(inside(frame, words) && words.intersection(picturesWell).empty());
    EXPECT_TRUE(player.shows("متن دعوت کپی شد"));

    player.press("panelShared/body/column/btnOpenFolder");
    // Only the Persian part is put through escapeUrl, because the slashes between the folders must
    // stay as they are. The button opens the folder, not the picture.
    const std::string escaped =
        "file://" + home.path() + "/" + escapeUrl("بازی‌های من ") + folder.substr(start.size());
    EXPECT_EQ(player.device().intents.back(), escaped + "/cache");
  }
}

/// A device with a share sheet, which opens for whatever it is given.
class WithShareSheet : public OtherApps {
public:
  explicit WithShareSheet(std::unique_ptr<OtherApps> apps) : apps_(std::move(apps)) {}
  void startActivity(const Intent& intent) override { apps_->startActivity(intent); }
  void openUrl(const std::string& url) override { apps_->openUrl(url); }
  void openSupport(const std::string& device) override { apps_->openSupport(device); }
  bool openShareSheet(const Share& share) override {
    apps_->openShareSheet(share);
    return true;
  }
  std::string clipboard() override { return apps_->clipboard(); }
  void setClipboard(const std::string& text) override { apps_->setClipboard(text); }

private:
  std::unique_ptr<OtherApps> apps_;
};

TEST(Sharing, ASheetTakesTheTextAloneWhenThePictureCantBeWrittenAndThePlayerIsTold) {
  HeldRequests network;
  DriverOptions options = network.device();
  // The earlier adjustment is copied into the lambda before the assignment replaces it, and runs
  // first so that the requests are still held. Reading it from options at the time of the call
  // would make the lambda call itself.
  options.adjustPlatform = [held = options.adjustPlatform](Platform& platform) {
    held(platform);
    platform.otherApps = std::make_unique<WithShareSheet>(std::move(platform.otherApps));
  };
  Player player(options);
  player.launch();
  player.press("btnShare");
  player.wait(0.5);
  ASSERT_EQ(player.device().intents.size(), 1u);
  EXPECT_THAT(player.device().intents[0], HasSubstr("sharedimg.png\n"));
  // With the picture written there is nothing to tell. This is the contrast to the second share,
  // which goes without one and must say so.
  EXPECT_FALSE(player.visible("panelMessage"));

  std::string& cache = player.game().platform().cacheDir;
  writeContents(cache = player.game().platform().dataDir + "/not-a-folder", "");
  player.press("btnShare");
  ASSERT_EQ(player.device().intents.size(), 2u);
  EXPECT_THAT(player.device().intents[1], testing::StartsWith("share \nکلواش رو نصب کن\n"));
  player.expectMessage("متن دعوت بدون عکس می‌رود");
}

// Saves can outlive the identifier that they were made under, and then keep that one for the cloud save.
TEST(Invitations, SpeakOfTheSameDeviceAsTheCloudSave) {
  StandIn server;
  Player player(server.device("made-afresh"));
  // The stored identifier must win over the one that the device reports. The cloud save sends it
  // whole, and the invitation sends it without its last two characters.
  player.store().setString(keys::deviceUniqueIdentifier, "from-before02");
  player.launch();
  EXPECT_THAT(server.received(paths::checkAccount).at(0).fields,
              testing::Contains(Pair(deviceField, "from-before02")));
  EXPECT_THAT(server.received(paths::getInvitedCodeNew).at(0).fields,
              ElementsAre(Pair("uniqcode", "from-before")));
}

}  // namespace
}  // namespace kolvash
