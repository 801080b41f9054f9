/*
 * Builds the parts that scenes have in common: the interface hub with its wait and message panels,
 * the balance counters with their flying coins and gems, the loading screen, and the notices for
 * saving and leaving. Most builders create objects under a given root and hand references to a
 * component, which then shows, hides and fills them. buildUiController has to come before
 * addBalanceCounters, which takes the hub and enters the counters and flights in it.
 */
#include "scenes/shared/shared.h"

#include "engine/data.h"
#include "online/request.h"
#include "scenes/kit/kit.h"
#include "scenes/shared/title.h"
#include "shell/audio_setting.h"
#include "shell/get_date_time.h"
#include "shell/move_coin_and_gem.h"
#include "shell/save_notice.h"

namespace kolvash {
namespace {

/// It closes at once, so that a message which follows on its heels is not closed with it.
kit::Panel& addNotice(Object& root, std::string name, Vec2 size) {
  // The title is left empty here; a caller sets it or passes the label on to the hub.
  kit::Panel& panel = kit::addPanel(root, std::move(name), "", {.size = size, .layer = layers::Message});
  const auto close = [&panel] { panel.object().hide(); };
  panel.closeButton->onClick = close;
  // The button keeps 86 units above the lower edge whatever the size: a height of 440 puts it at
  // -134, where the edge is at -220.
  kit::addButton(*panel.body, "ok", root.game().text("shared.ok"), {0, 86 - size.y / 2}, {}, close);
  return panel;
}

void addMessagePanels(UIController& ui, Object& root) {
  Game& game = root.game();
  Object& wait = root.addChild("panelWait").hide();
  wait.layer = layers::Message;
  kit::addDimmer(wait);
  kit::addCard(wait, "card", {0, -4}, {290, 210});
  kit::spin(addImage(wait, "spinner", "ui/spinner", {0, 30}).object(), 2.2f);
  addLabel(wait, "text", game.text("shared.wait"), {0, -50}, kit::bodyText(30));
  // It has no close button: the answer that it waits for closes it, and every request ends.
  kit::holdBack(wait);
  ui.panelWait = wait;

  kit::Panel& lack = addNotice(root, "panelGoToShop", {680, 440});
  kit::addIcon(*lack.body, "coin", "icon/coin", {-84, 108}, 58);
  kit::addIcon(*lack.body, "gem", "icon/gem", {84, 108}, 58);
  kit::pulse(kit::addIcon(*lack.body, "warning", "icon/warning", {0, 116}, 78).object());
  ui.panelGoToShop = lack.object();
  ui.txtTitlePanelGoToShop = lack.title;
  ui.txtPanelGoToShop = addLabel(*lack.body, "text", "", {0, 32}, kit::bodyText(30, {560, 70}));
  addLabel(*lack.body, "hint", game.text("shared.earnMore"), {0, -44}, kit::noteText(22, {560, 76}));

  kit::Panel& message = addNotice(root, "panelMessage", {820, 420});
  Object& well = kit::addWell(*message.body, "guide", {-256, -12}, {210, 290});
  kit::addGlow(well, "glow", {}, 230);
  kit::sway(kit::addIcon(well, "face", "figures/guide/portrait", {}, 170).object(), 3);
  // The button moves under the text, which shares its centre. The well ends at -151 and the text
  // begins at -123, so the two columns stay apart.
  message.body->at("ok").position.x = 112;
  message.title->setText("توجه");
  ui.panelMessage = message.object();
  ui.txtTitlePanelMessage = message.title;
  ui.txtPanelMessage = addLabel(*message.body, "text", "", {112, 36}, kit::bodyText(29, {470, 220}));
  // The server's words are shown here too.
  ui.txtPanelMessage->foreign = true;
}

/// Shows the notice while the game, told to end, waits for an answer that pays or for a registration.
class LeavingNotice : public Component {
public:
  LeavingNotice(Object& notice, Label& text) : notice_(notice), text_(text) {}

protected:
  void update() override {
    // The state is read anew in every update, so the notice also goes away by itself once the quit
    // is no longer held.
    notice_.setShown(game().quitHeld());
    if (!notice_.shown()) return;
    const AwaitedRequests& awaited = game().service<AwaitedRequests>();
    // The registration text needs every open request to be a registration: 2 of 2 gives it, 2 of 3
    // gives the general one. Without the first test, no open requests would count as registering,
    // since 0 equals 0.
    const bool registering = awaited.open > 0 && awaited.registering == awaited.open;
    text_.setText(game().text(registering ? "shared.leavingRegistering" : "shared.leaving"));
  }

private:
  Object& notice_;
  Label& text_;
};

// The delay lengthens the clip and doesn't postpone its start. The amount pops up within 0.25 in
// either case; with a delay of 0.2 it begins to fade at 1.4 and is gone at 1.8, against 1.2 and
// 1.6 without.
Clip rise(float delay) {
  return Clip()
      .y("amount", {{0, -96}, {delay + 1.6f, -52, Ease::Out}})
      .scale("amount", {{0, 0.4f}, {0.25f, 1, Ease::Overshoot}})
      .alpha("amount", {{0, 1}, {delay + 1.2f, 1}, {delay + 1.6f, 0}});
}

/// Plays a sound whenever its object is shown.
class Chime : public Component {
public:
  explicit Chime(std::string sound) : sound_(std::move(sound)) {}

protected:
  void onEnable() override { game().playSound(sound_); }

private:
  std::string sound_;
};

/// `parent` is placed so that the flight's fixed target is the counter's icon.
MoveCoinAndGem& addFlyIn(UIController& ui, Object& parent, Currency currency) {
  // Makes two hidden siblings: the flier, which carries the flight, and the arrival, with its
  // burst, its sound and the rising amount. The sound needs no call, as it plays when the arrival
  // is shown.
  const bool gems = currency == Currency::Gem;
  parent.layer = layers::Effects;
  Object& arrival = parent.addChild("arrival").hide();
  arrival.add<Chime>(gems ? "ui/gem" : "ui/coin");
  kit::addBurst(arrival, "burst", {}, 70);
  // The clips of `rise` find this child by the name "amount", so the name has to be the same in
  // both places.
  Object& amount = arrival.addChild("amount", {40, 0});
  addLabel(amount, "plus", "+", {-22, 0}, kit::outlinedText(34));

  Object& flier = parent.addChild("flier").hide();
  addImage(flier, "light", "ui/glow").color = Color::hex(0xfff3b0);
  kit::pulse(kit::addIcon(flier, "icon", kit::iconOf(currency), {}, 66).object(), 0.2f, 0.3f);
  auto& flight = flier.add<MoveCoinAndGem>();
  flight.uiController = ui;
  flight.isGem = gems;
  flight.txtValue = addLabel(amount, "value", "", {-8, 0}, kit::outlinedText(34, {}, Align::Left));
  // Each currency has a clip for coming alone and a longer one for both together. The animator
  // sits on the arrival, above the child that the clips move.
  flight.goUpAnimator = arrival.add<Animator>()
                            .add(gems ? "GetGem" : "GetCoin", rise(0))
                            .add(gems ? "getBothGem" : "getBothCoin", rise(0.2f));
  return flight;
}

}  // namespace

// The component has an object of its own beside the hidden panel, so hiding the panel leaves it
// alone. The blocker goes on the panel and comes into sight with it.
GoToScene& buildLoadingScreen(Object& root) {
  auto& go = root.addChild("goToScene").add<GoToScene>();
  Object& panel = root.addChild("loading").hide();
  panel.layer = layers::Loading;
  panel.add<Blocker>();
  addTitlePicture(panel);
  go.objScenePanel = panel;
  go.txtTip = addLabel(panel, "tip", "", {0, -308}, kit::outlinedText(28, {960, 90}));
  go.strTips = root.game().data("texts/shared.json")["tips"].texts();
  return go;
}

void buildSaveWarning(Object& root) {
  auto& warning = root.addChild("saveWarning").add<SaveWarning>();
  warning.object().layer = layers::Warning;
  // At the foot of the screen, where no panel has its close button or its title.
  const kit::Labelled box =
      kit::addSpeechBox(warning.object(), "banner", "", {0, -308}, {940, 100}, kit::Tail::None);
  warning.banner = box.object;
  warning.text = box.label;
}

// The hub isn't complete after this: txtCoin, txtGem, moveCoin and moveGem are set by
// addBalanceCounters, so nothing may use them before that call.
UIController& buildUiController(Object& root) {
  Object& hub = root.addChild("uiController");
  auto& ui = hub.add<UIController>();
  hub.add<PanelController>();
  ui.getDataTime = hub.add<GetDateTime>();
  ui.audioSetting = hub.add<AudioSetting>();
  ui.click = addAudioSource(hub, "click", "ui/click");
  ui.upgrade = addAudioSource(hub, "upgrade", "ui/upgrade");
  addMessagePanels(ui, root);
  return ui;
}

Object& addBalanceCounters(UIController& ui, Object& parent, Vec2 at) {
  Object& balances = parent.addChild("balances", at);
  balances.layer = layers::Interface;
  const kit::Labelled coins = kit::addCounter(balances, "coins", "icon/coin", {-86, 0}, 176);
  const kit::Labelled gems = kit::addCounter(balances, "gems", "icon/gem", {102, 0}, 152);
  // Adds the icon's place in its counter to the counter's place, which gives it in the coordinates
  // of `balances`, where the flights are added.
  const auto iconOf = [](const kit::Labelled& counter) {
    return counter.object.position + counter.object.at("icon").position;
  };
  ui.txtCoin = coins.label;
  ui.txtGem = gems.label;
  // Taking the target away makes it land on the icon: with an icon at -150 and a target at 400,
  // the flight's parent stands at -550, and -550 + 400 is -150 again.
  ui.moveCoin = addFlyIn(ui, balances.addChild("coinFlight", iconOf(coins) - MoveCoinAndGem::coinTarget),
                         Currency::Coin);
  ui.moveGem =
      addFlyIn(ui, balances.addChild("gemFlight", iconOf(gems) - MoveCoinAndGem::gemTarget), Currency::Gem);
  return balances;
}

void buildLeavingNotice(Object& root) {
  Object& holder = root.addChild("leaving");
  Object& notice = holder.addChild("notice").hide();
  notice.layer = layers::Loading;
  kit::addDimmer(notice);
  kit::addCard(notice, "card", {0, -4}, {520, 210});
  kit::spin(addImage(notice, "spinner", "ui/spinner", {0, 30}).object(), 2.2f);
  Label& text =
      addLabel(notice, "text", root.game().text("shared.leaving"), {0, -50}, kit::bodyText(30, {470, 60}));
  // The component sits on the holder, which stays shown, and not on the notice that it hides and
  // shows. The text set above is only a start, as the component writes it again while the notice
  // is shown.
  holder.add<LeavingNotice>(notice, text);
}

}  // namespace kolvash
