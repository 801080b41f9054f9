// Whatever a server says or fails to say, every request ends quietly and no progress is lost.
#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "online/online_support.h"
#include "online/progress_keys.h"
#include "online/request.h"
#include "online/snapshot.h"
#include "platform/desktop/https.h"
#include "support/dead_port.h"
#include "support/slow_peer.h"

namespace kolvash {
namespace {

// Ways in which the connection itself fails. With None the server is reached and its text is what
// is bad.
enum class Trouble { None, Refused, Silent, Untrusted };

struct BadAnswer {
  const char* name;
  Trouble trouble = Trouble::None;
  /// From the path and a good record of another game.
  std::string (*text)(const std::string& path, const std::string& record) = nullptr;
  int status = 200;
};

// The printed name becomes the last part of the test's name, so it has to be unique and made of
// letters, digits and underscores.
void PrintTo(const BadAnswer& answer, std::ostream* out) { *out << answer.name; }

std::string hugeNumbers(const std::string& path, const std::string& record) {
  const std::string huge = "99999999999999999999999999999999999999999";
  std::string spoilt = record;
  // Goes in as a new first element of the second list, turning [["a"],[5]] into [["a"],[huge,5]],
  // so each value after it also moves one place. The record must contain "],[" for this to work.
  spoilt.insert(spoilt.find("],[") + 3, huge + ",");
  const std::map<std::string, std::string> replies{
      {paths::checkAccount, spoilt + "1"},
      {paths::loadDataRetrive, spoilt},
      {paths::getInfo, "[[1," + huge + ",\"x\",1e999]]"},
      {paths::gifts, "done\n-4\n" + huge + "\n---\n"},
      {paths::time, huge + ",1,1,1,1,1"},
      {paths::getCountInvitedStatus,
       R"({"countRewardReceived":{"count1":"0"},"countRewardNotReceived":{"count1":")" + huge + "\"}}"},
  };
  // Paths without an entry of their own get the bare number.
  return replies.contains(path) ? replies.at(path) : huge;
}

/// Every amount of every answer is `amount`, in answers that are otherwise good.
template <int amount>
std::string amounts(const std::string& path, const std::string& record) {
  // The record is parsed and written again, so that it stays well formed and differs in the two
  // amounts alone.
  nlohmann::ordered_json lists = nlohmann::ordered_json::parse(record);
  lists[1][Snapshot::coinPosition] = amount;
  lists[1][Snapshot::gemPosition] = amount;
  const std::map<std::string, std::string> replies{
      // Ten digits are a code, not an amount.
      {paths::getInvitedCodeNew, "4"},
      {paths::checkAccount, lists.dump() + "1"},
      {paths::loadDataRetrive, lists.dump()},
      {paths::gifts, fmt::format("done\n-4\n{0}\n---\n-1\n{0}\n---\n", amount)},
      {paths::getCountInvitedStatus,
       fmt::format(
           R"({{"countRewardReceived":{{"count1":"{0}"}},"countRewardNotReceived":{{"count1":"{0}"}}}})",
           amount)},
  };
  // For the other paths the whole answer is the number. With 2147483647 that would be ten digits,
  // which is why the invitation code has its own entry above.
  return replies.contains(path) ? replies.at(path) : std::to_string(amount);
}

using Text = const std::string&;
// A good account answer is a record with a digit behind it, and other answers are a single digit.
// Several rows therefore end in 0 or 1 without being an answer, such as an HTML page or a record
// cut off right after such a digit.
const BadAnswer badAnswers[] = {
    {.name = "ZeroAndText",
     .text = [](Text, Text) { return std::string("0\nWarning: the database is busy"); }},
    {.name = "RetryIn10", .text = [](Text, Text) { return std::string("Retry in 10"); }},
    {.name = "HtmlEndingInZero",
     .text = [](Text, Text) { return std::string("<html><body>Service busy</body></html>\n<!-- 0"); }},
    {.name = "HtmlEndingInOne",
     .text = [](Text, Text) { return std::string("<html><body>Service busy</body></html>\n<!-- 1"); }},
    {.name = "NegativeAmounts", .text = amounts<-50>},
    {.name = "LargestAmounts", .text = amounts<2147483647>},
    {"Refused", Trouble::Refused},
    {"Silent", Trouble::Silent},
    {"Untrusted", Trouble::Untrusted},
    {.name = "ErrorStatus", .text = [](Text, Text record) { return record + "1"; }, .status = 500},
    {.name = "Empty", .text = [](Text, Text) { return std::string(); }},
    {.name = "Html",
     .text = [](Text, Text) { return std::string("<html><body>Sign in to the hotspot</body></html>"); }},
    {.name = "CutOffAfterAZero",
     .text = [](Text, Text record) { return record.substr(0, record.rfind(",0") + 2); }},
    {.name = "CutOffAfterAOne",
     .text = [](Text, Text record) { return record.substr(0, record.rfind(",1") + 2); }},
    {.name = "DeeplyNested",
     .text = [](Text, Text) { return std::string(30'000, '[') + std::string(30'000, ']') + "1"; }},
    {.name = "HugeNumbers", .text = hugeNumbers},
    {.name = "InvalidUtf8",
     .text =
         [](Text path, Text record) {
           if (path == paths::gifts) return std::string("done\n0\n1\n\xff\xc3(\xed\xa0\x80\n---");
           // Puts the bad bytes inside the record's first string: substr(3) drops the opening [["
           // that has just been written in front. The account check also needs its closing 1, so
           // that the text is the only thing wrong.
           return "[[\"\xff\xc3(" + record.substr(3) + (path == paths::checkAccount ? "1" : "");
         }},
    {.name = "ManyMegabytes", .text = [](Text, Text) { return std::string(12'000'000, '0'); }},
};

class BadAnswers : public testing::TestWithParam<BadAnswer> {};

TEST_P(BadAnswers, LeaveTheGamePlayableAndTheProgressWhole) {
  const BadAnswer& bad = GetParam();
  // The record comes from a different game, so that taking any of it over would change the
  // progress compared at the end.
  Driver other;
  const std::string record = progressKeys(other.game()).GetData(other.store());
  StandIn server([&](const server::Request& request) {
    return server::Reply{bad.text(request.target, record), bad.status};
  });
  const DeadPort dead(bad.trouble == Trouble::Silent);
  // Refused and Silent point the game at a dead port instead of the server. Untrusted keeps the
  // real server but takes away the certificate file by which the game would accept it.
  DriverOptions options = server.device("mine");
  if (bad.trouble == Trouble::Refused || bad.trouble == Trouble::Silent)
    options.server = "https://" + dead.host;
  // A silent peer holds each request for the whole timeout, so a short one keeps the test quick.
  if (bad.trouble == Trouble::Silent) options.requestTimeout = std::chrono::milliseconds(20);
  if (bad.trouble == Trouble::Untrusted) options.caFile.clear();

  Player player(options);
  const Store::Values progress{
      {"maxLevel", 16}, {"coin", 4321}, {"gem", 65}, {"starsLevel15", 3}, {"countRewardReceived", 2}};
  for (const auto& [key, value] : progress) player.store().set(key, value);
  // Run after each request: the wait must be over, a message is closed before the panel under it,
  // and the panel is closed only if it is still open, since some answers may have closed it
  // already.
  const auto settle = [&](const char* closeButton) {
    SCOPED_TRACE(closeButton);
    player.game().draw();
    EXPECT_FALSE(player.visible("panelWait"));
    if (player.visible("panelMessage")) player.press("panelMessage/body/ok");
    player.wait(0.5);
    if (player.canTap(closeButton)) player.press(closeButton);
  };

  // A new install: the account check, the code, the version and the time, then each request by hand.
  player.store().deleteKey(keys::cancelInvite);
  player.store().deleteKey(keys::comment);
  player.launch();
  EXPECT_EQ(player.accountState(), -1);
  // After a failed account check the game can't know whether the server holds a better record, so
  // it must not have sent its own.
  EXPECT_TRUE(server.received(paths::setData).empty());
  player.press("btnWrite");
  player.press("btnSendComment");
  settle("panelSendMessage/body/close");
  player.fill("inputCode", "09512345678");
  player.press("btnSend");
  settle("btnCancel");
  player.registerAs("09121234567", "sesame");
  settle("panelSave/body/close");
  player.recover("09121234567", "sesame");
  EXPECT_FALSE(player.visible("panelConfirmRecovery"));
  settle("panelRecovery/body/close");
  player.openFromSettings("btnGiftCode");
  player.dial("1");
  // Some answers may still show a gift and others an error, and each has its own way out. Whatever
  // is collected here must leave coins and gems alone, as both are compared at the end.
  settle(player.visible("giftsWindow/body/gift") ? "gift/btnCollect" : "giftsWindow/body/close");
  EXPECT_FALSE(player.visible("giftsWindow"));
  // Neither an invitation code nor a password may be kept from an answer that was no good.
  EXPECT_FALSE(player.store().hasKey(keys::inviteCode));
  EXPECT_FALSE(player.store().hasKey(keys::pass));

  // A known player: the timed save, the save by hand, the invitations' status and then their report.
  player.game().plainStore().setInt(keys::plain::isAccount, 1);
  player.store().setString(keys::phoneNumber, "09121234567");
  player.store().setString(keys::inviteCode, "9512345678");
  player.launch();
  player.press("btnAccount");
  player.press("btnOptionalSave");
  settle("panelSave/body/close");
  EXPECT_FALSE(player.visible("panelMessageReward"));
  player.store().setInt(keys::countReward, 2);
  player.launch();
  // The report of the two rewards failed, so the count has to stay at 2 and not be cleared as if
  // it had been delivered.
  EXPECT_EQ(player.get(keys::countReward), 2);
  EXPECT_TRUE(player.canTap("btnSettings"));
  for (const auto& [key, value] : progress) EXPECT_EQ(player.store().values().at(key), value) << key;

  for (const char* path :
       {paths::checkAccount, paths::setData, paths::updateInfo, paths::loadDataRetrive,
        paths::getInvitedCodeNew, paths::setInvitedCode, paths::getCountInvitedStatus,
        paths::changeInvitedStatus, paths::getInfo, paths::insertComment, paths::gifts, paths::time}) {
    // Shows that the steps above really sent each kind of request. With a broken connection none
    // may arrive, not even with an untrusted certificate, where the connection ends before the
    // request is sent.
    EXPECT_EQ(server.received(path).empty(), bad.trouble != Trouble::None) << path;
  }
}

INSTANTIATE_TEST_SUITE_P(, BadAnswers, testing::ValuesIn(badAnswers), testing::PrintToStringParamName());

// Servers whose scripts are saved with a byte-order mark send it, once for each file, before every answer;
// others end their lines with a carriage return. Neither is part of the answer.
TEST(WellMeantAnswers, WithByteOrderMarksAndCarriageReturnsAreUnderstood) {
  // The handler holds a reference to the object being built, which is fine as long as it is called
  // only after the construction is done.
  StandIn standIn([&standIn](const server::Request& request) {
    server::Reply reply = standIn.game.answer(request);
    std::string text = "\xEF\xBB\xBF\xEF\xBB\xBF";
    for (const char c : reply.text) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    reply.text = text + "\r\n";
    return reply;
  });
  Player host(standIn.device("host"));
  host.launch();
  EXPECT_EQ(host.accountState(), 0);
  // The first save was confirmed, so the server's short answer was understood despite the marks
  // around it.
  EXPECT_EQ(host.game().plainStore().getInt(keys::plain::isFirstSave), 1);
  const std::string code = host.store().getString(keys::inviteCode);
  EXPECT_THAT(code, testing::MatchesRegex("[0-9]{10}"));

  Player guest(standIn.device("guest"));
  guest.store().deleteKey(keys::cancelInvite);
  guest.launch();
  // The code is ten digits, and the player types it with a 0 in front, as with a phone number.
  guest.fill("inputCode", "0" + code);
  guest.press("btnSend");
  guest.expectMessage("شما برنده 100 الماس شديد");
  guest.openFromSettings("btnGiftCode");
  guest.dial("*12#");
  guest.press("gift/btnCollect");
  guest.press("gift/btnCollect");
  // 80 gems to begin with, 100 for the invitation and 50 from the gift code, whose second gift
  // adds 700 coins to the first 800. Hence the two presses of btnCollect.
  EXPECT_EQ(guest.get(keys::gem), 80 + 100 + 50);
  EXPECT_EQ(guest.get(keys::coin), 800 + 700);
}

// Real time: a byte a second for 20 s, beyond the 15 s after which a silent server is given up.
TEST(SlowAnswers, AreWaitedForAndTaken) {
  StandIn server;
  // The peer's handler writes `asked` while the test reads it, so both take this lock. Both are
  // declared before the peer, which has to be destroyed first.
  std::mutex mutex;
  std::vector<std::string> asked;
  const SlowPeer peer(
      server::ensureCertificate(server.folder.path()),
      [&](const server::Request& request) {
        const std::lock_guard lock(mutex);
        asked.push_back(request.target);
        return server.game.answer(request);
      },
      std::chrono::seconds(20));
  DriverOptions options = server.device("mine");
  // The device already trusts the certificate in the server's folder, and the peer uses the same
  // one, so changing the address is enough.
  options.server = peer.url();
  Player player(options);
  player.store().setInt(keys::coin, 4321);
  player.start();
  // Each frame waits for the requests in flight, so this takes the time of two or three such answers.
  const auto answered = [&] {
    const std::lock_guard lock(mutex);
    // Waits for the account check, the invitation code and exactly one save to have been asked
    // for.
    return player.accountState() == 0 && !player.store().getString(keys::inviteCode).empty() &&
           std::ranges::count(asked, paths::setData) == 1;
  };
  player.waitUntil(answered, 60);
  EXPECT_EQ(player.store().getString(keys::inviteCode).size(), 10u);
  EXPECT_EQ(player.get(keys::coin), 4321);
}

// Real time: a byte every 100 ms for 30 s into every answer, as a captive portal or a hostile program may
// send. Each request is given up after 1 s in all, and then fails like any other.
TEST(EndlessAnswers, AreGivenUpAndEveryWaitEnds) {
  StandIn server;
  const SlowPeer peer(
      server::ensureCertificate(server.folder.path()),
      [&](const server::Request& request) { return server.game.answer(request); }, std::chrono::seconds(30),
      std::chrono::milliseconds(100));
  DriverOptions options = server.device("mine");
  options.server = peer.url();
  // With a byte every 100 ms the peer is never silent for 3 s, so this timeout can't end a
  // request. The limit of 1 s on the whole request does.
  options.requestTimeout = std::chrono::seconds(3);
  options.requestLimit = std::chrono::seconds(1);
  Player player(options);
  player.store().deleteKey(keys::cancelInvite);
  player.launch();
  EXPECT_EQ(player.accountState(), -1);

  player.fill("inputCode", "09512345678");
  player.press("btnSend");
  player.wait(0.5);
  EXPECT_FALSE(player.visible("panelWait"));
  // The player who waited is told that the code didn't reach the server.
  EXPECT_TRUE(player.shows(networkFailureText()));
  // Closes the message but not the invitation panel under it, where btnCancel can be tapped again.
  player.back();
  player.wait(0.5);
  EXPECT_TRUE(player.canTap("btnCancel"));
  player.press("btnCancel");

  player.openFromSettings("btnGiftCode");
  player.dial("1");
  player.wait(0.5);
  EXPECT_TRUE(player.visible("giftsWindow/body/error"));
  EXPECT_TRUE(player.shows("خط‌ها شلوغ است! دوباره امتحان کن."));
  player.back();
  player.wait(0.5);
  EXPECT_FALSE(player.visible("giftsWindow"));
  // The phone was opened from the settings, so one more Back is needed to reach the menu and
  // another one to quit.
  player.back();
  player.wait(0.5);
  EXPECT_TRUE(player.canTap("btnPlay"));
  EXPECT_FALSE(player.game().quitting());
  player.back();
  EXPECT_TRUE(player.game().quitting());
}

/// Sends the gift codes to a real peer, and holds every other request.
class GiftsToAPeer : public Network {
public:
  GiftsToAPeer(std::unique_ptr<Network> held, std::unique_ptr<Network> real, std::string peer)
      : held_(std::move(held)), real_(std::move(real)), peer_(std::move(peer)) {}

  bool reachable() const override { return true; }
  std::shared_ptr<const WebRequest> get(const std::string& url) override { return held_->get(url); }
  std::shared_ptr<const WebRequest> post(const std::string& url, const FormFields& fields) override {
    // The game's own address is dropped for gift codes: the peer's address and the path make up
    // the new one.
    return url.ends_with(paths::gifts) ? real_->post(peer_ + paths::gifts, fields) : held_->post(url, fields);
  }
  // The held requests are answered by hand from the test, so the real network alone needs polling.
  void poll() override { real_->poll(); }

private:
  std::unique_ptr<Network> held_, real_;
  std::string peer_;
};

// Real time: a restore waits for a gift that is on its way, and that wait ends with the request's bound.
TEST(EndlessAnswers, HoldUpARestoreNoLongerThanTheirBound) {
  using std::chrono::milliseconds, std::chrono::steady_clock;
  using Seconds = std::chrono::seconds;
  const TemporaryFolder folder;
  const server::CertificateFiles certificate = server::ensureCertificate(folder.path());
  const SlowPeer peer(
      certificate, [](const server::Request&) { return server::Reply{"done\n-4\n50\n---"}; }, Seconds(60),
      milliseconds(100));
  HeldRequests network;
  DriverOptions options = network.device();
  // `hold` copies the old function before the assignment replaces it. It has to run first, since
  // it installs the held network that is then moved into the new one. The peer and the certificate
  // are held by reference and must outlive the player.
  options.adjustPlatform = [hold = options.adjustPlatform, &peer, &certificate](Platform& platform) {
    hold(platform);
    auto real = openHttps({.caFile = certificate.certificate, .timeout = Seconds(3), .limit = Seconds(1)});
    platform.network =
        std::make_unique<GiftsToAPeer>(std::move(platform.network), std::move(real), peer.url());
  };
  Player player(options);
  player.launch();
  player.openFromSettings("btnGiftCode");
  player.dial("1");
  ASSERT_TRUE(player.visible("giftsWindow/body/waiting"));

  Driver other;
  other.store().setInt(keys::maxLevel, 25);
  // The newest account check gets a record at level 25, which is how the restore is recognised
  // further down.
  network.to(paths::checkAccount).back().answer(progressKeys(other.game()).GetData(other.store()) + "1");
  player.frames(2);
  player.press("panelAutoRetrive/body/column/btnRestore");
  // The gift code is still on its way, so the restore has to wait instead of replacing the save at
  // once.
  EXPECT_TRUE(player.visible("panelWait"));
  // Far longer than the bound, and far shorter than the peer would go on.
  for (const auto begun = steady_clock::now();
       player.get(keys::maxLevel) != 25 && steady_clock::now() < begun + Seconds(20);) {
    player.frames();
    // The request's limit runs in real time, while frames pass as fast as they can be computed.
    // The pause keeps the loop from spinning until the limit is reached.
    std::this_thread::sleep_for(milliseconds(5));
  }
  EXPECT_EQ(player.get(keys::maxLevel), 25);
}

}  // namespace
}  // namespace kolvash
