/*
 * Supplies the two kinds of server that the online tests play against, and the player who drives
 * the game. StandIn answers over a real connection and records what it received; HeldRequests
 * swaps the platform's network for one that sends nothing and leaves each request open until the
 * test ends it. Either gives out DriverOptions for a Player and must outlive that player. The
 * methods of Player bundle taps with the waits that they need, so that a test reads as a list of
 * actions.
 */
#include "online/online_support.h"

#include <fmt/core.h>

#include "support/tutorials.h"

namespace kolvash {
namespace {

// Writes into the list of the HeldRequests that made it, so the requests of a game stay there in
// order, across its restarts too.
class HoldingNetwork : public Network {
public:
  explicit HoldingNetwork(std::vector<HeldRequests::Held>& held) : held_(held) {}
  bool reachable() const override { return false; }
  std::shared_ptr<const WebRequest> get(const std::string& url) override { return post(url, {}); }
  std::shared_ptr<const WebRequest> post(const std::string& url, const FormFields& fields) override {
    held_.push_back({url, fields});
    return held_.back().request;
  }
  // Nothing progresses by itself: a request ends when the test answers or fails it.
  void poll() override {}

private:
  std::vector<HeldRequests::Held>& held_;
};

}  // namespace

StandIn::StandIn(server::Listener::Handler instead)
    : listener_(certificate_, 0, [this, instead](const server::Request& request) {
        // Recorded before it is answered, so a test finds the request whatever becomes of the
        // answer. A handler given by the test runs under the lock, and its calls therefore come
        // one at a time.
        std::unique_lock lock(mutex_);
        received_.push_back(request);
        if (instead) return instead(request);
        // The real server takes several requests at once.
        lock.unlock();
        return game.answer(request);
      }) {
  offer(1, false);
}

DriverOptions StandIn::device(const std::string& id) const {
  return {.server = listener_.url(), .caFile = certificate_.certificate, .deviceId = id};
}

void StandIn::offer(int latestVersion, bool forced) {
  writeContents(
      folder.file("offers.json"),
      fmt::format(R"({{"latest": {{"code": {}, "name": "new", "forced": {}}}, "giftCodes": {{"*12#": [
                    {{"category": -4, "amount": 50, "reason": "یک\nدو"}},
                    {{"category": -1, "amount": 700, "reason": "سه"}}]}}}})",
                  latestVersion, forced));
}

std::vector<server::Request> StandIn::received(const std::string& path) {
  const std::lock_guard lock(mutex_);
  // Copied under the lock, as the listener may be adding requests meanwhile.
  auto matching = received_;
  std::erase_if(matching, [&](const server::Request& request) { return request.target != path; });
  return matching;
}

DriverOptions HeldRequests::device() {
  return {.adjustPlatform = [this](Platform& platform) {
    platform.network = std::make_unique<HoldingNetwork>(held_);
  }};
}

std::vector<HeldRequests::Held> HeldRequests::to(const std::string& path) const {
  // Copies in the order of sending, so at(0) is the oldest and back() the newest. Answering a copy
  // still reaches the game's request.
  auto matching = held_;
  std::erase_if(matching, [&](const Held& held) { return !held.url.ends_with(path); });
  return matching;
}

Player::Player(DriverOptions options) : Driver(std::move(options)) {
  markTutorialsSeen(store());
  // The count stays at this odd number, so the invitation panel never opens unasked.
  store().setInt(keys::showInvitePanelCount, std::numeric_limits<int>::max());
}

void Player::launch() {
  // No scene means that the game has not run yet. Otherwise this is a restart on the same store,
  // which is how tests check what was kept.
  if (!scene().empty()) restart();
  start();
  waitUntil([this] { return scene() == "Main"; });
  wait(1.1);
}

void Player::press(std::string_view path) {
  // Waits for the target to become ready and then for the game to react. Tests that need two
  // actions close together use tap instead.
  tapWhenReady(path, 5);
  wait(0.4);
}

void Player::openFromSettings(std::string_view row) {
  // The row can already be tapped when the settings are open, and the button is then left alone.
  if (!canTap(row)) press("btnSettings");
  press(row);
}

void Player::fill(std::string_view field, std::string_view text) {
  press(field);
  // Sixteen backspaces clear what an earlier attempt left, enough for an eleven-digit number.
  type(std::string(16, '\b').append(text));
}

void Player::registerAs(std::string_view phone, std::string_view password) {
  if (!visible("panelSave")) press("btnAccount");
  fill("inputPhone", phone);
  fill("inputPass", password);
  press("btnUpdateInfo");
}

void Player::recover(std::string_view phone, std::string_view password) {
  // The recovery panel is reached through the save panel, so only the steps still missing are
  // taken.
  if (!visible("panelRecovery")) {
    if (!visible("panelSave")) press("btnAccount");
    press("btnRecovery");
  }
  fill("inputPhone", phone);
  fill("inputPass", password);
  press("btnLoad");
}

void Player::dial(std::string_view code) {
  // "*12#" taps keyStar, key1, key2 and keyHash. An empty code taps no key and leaves the phone's
  // screen as it is.
  for (const char key : code) tap(key == '*' ? "keyStar" : key == '#' ? "keyHash" : std::string("key") + key);
  press("btnDial");
}

void Player::expectMessage(std::string_view text) {
  // A failure here returns from this function only, and the calling test goes on. On success the
  // message is closed, so that it doesn't cover the next step.
  ASSERT_TRUE(visible("panelMessage")) << text;
  EXPECT_TRUE(shows(text)) << text;
  press("panelMessage/body/ok");
}

}  // namespace kolvash
