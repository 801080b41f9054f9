/*
 * Builds the panels that deal with the app store, namely the request for a rating, the letter and
 * the update notice, and the panel of free rewards for visiting social pages. The first three
 * share one component and the rewards have their own; each gets its panels and controls as they
 * are built. The buttons only call these components, and some close their panel too.
 */
#include "engine/unicode.h"
#include "scenes/figures/figures.h"
#include "scenes/online/parts.h"
#include "scenes/online/pieces.h"
#include "shell/panel_controller.h"
#include "shell/settings.h"

namespace kolvash {
namespace {

using kit::Tone;

void buildPrompt(Object& group, CafeIntent& cafe) {
  const PicturePanel made = addPicturePanel(group, "panelComment", {"rateTitle", "rateHint"});
  cafe.panelComment = made.panel.object();
  Skeleton& fan = buildCustomerFigure(made.picture, "figure", 3);
  fan.object().position = {0, -142};
  fan.play("khoshhali");
  for (int star = 0; star < 5; ++star) {
    // The last argument runs from 1.4 to 1.8 over the five stars, so they do not bob in step.
    kit::bob(kit::addIcon(made.column, "star", "ui/big-star", {(star - 2) * 76.f, -4}, 66).object(), 5,
             1.4f + star * 0.1f);
  }
  // Copied into both buttons below. It refers to the panel itself and not to the local `made`, so
  // it can outlive this function.
  const auto close = [&panel = made.panel] { panel.close(); };
  addOnlineButton(made.column, "btnRate", "rate", {108, -120}, {Tone::Green, {224, 76}}, [&cafe] {
    cafe.btnAre();
  }).button.alsoOnClick(close);
  addOnlineButton(made.column, "btnWrite", "write", {-120, -120}, {Tone::Turquoise, {200, 76}}, [&cafe] {
    cafe.openPanelSendMessage();
  }).button.alsoOnClick(close);
}

void buildLetter(Object& group, CafeIntent& cafe) {
  const PicturePanel made =
      addPicturePanel(group, "panelSendMessage", {"commentTitle", "", "online/letter", 500});
  cafe.panelSendMessage = made.panel.animator;
  // The field spans -91 to 179 in the column. A hint in this panel of height 500 would be at 128,
  // right across it, which is why the look leaves the hint empty and the placeholder does the
  // explaining.
  cafe.inputComment = kit::addInputField(made.column, "inputComment", onlineText(group, "commentPlaceholder"),
                                         {0, 44}, {440, 270});
  cafe.inputComment->characterLimit = 250;
  addOnlineButton(made.column, "btnSendComment", "send", {0, -158},
                  {Tone::Green, {260, 76}, "icon/paper-plane"}, [&cafe] { cafe.btnSendComment(); });
}

void buildUpdate(Object& group, CafeIntent& cafe) {
  // Over the tutorials too, since a forced update allows nothing else.
  const PicturePanel made = addPicturePanel(
      group, "panelUpdate",
      {.title = "update", .hint = "updateHint", .sprite = "online/new-shop", .layer = layers::LevelPanel});
  cafe.panelUpdate = made.panel.object();
  // The panel keeps the default of being closable, so that there is a close button to hand over;
  // the component can then take it away or bring it back.
  cafe.btnClosePanelUpdate = made.panel.closeButton->object();
  kit::bob(kit::addIcon(made.column, "arrow", "icon/upgrade", {0, -4}, 76).object(), 6, 1);
  addOnlineButton(made.column, "btnUpdate", "updateNow", {0, -120}, {Tone::Green, {300, 76}},
                  [&cafe] { cafe.OpenAPP(cafe.game().service<Settings>().applicationId); });
}

struct SocialPage {
  std::string name;
  const char* icon;
  Color colour;
  const char* prize;
  std::string amount;
};

// Returns the label of the join button, not the one with the amount, so that the rewards component
// can change what the button says. The page's name serves twice, as the card's object name and as
// the name of its title text, so it must match a field of the online texts.
Label& addSocialCard(Object& body, const SocialPage& page, float x, Button::Action join) {
  Object& card = kit::addCard(body, page.name, {x, -14}, {340, 400});
  kit::addPlate(card, "banner", page.colour, {0, 146}, {308, 76});
  kit::addIcon(card, "icon", page.icon, {114, 146}, 52);
  addLabel(card, "title", onlineText(body, page.name), {-32, 146}, kit::outlinedText(22, {226, 70}));
  kit::addGlow(card, "glow", {0, 22}, 190);
  kit::bob(addImage(card, "prize", page.prize, {0, 28}).object(), 4);
  addLabel(card, "amount", page.amount, {0, -70}, kit::headingText(32));
  return addOnlineButton(card, "btnJoin", "visit", {0, -140}, {Tone::Green, {250, 72}}, std::move(join))
      .label;
}

}  // namespace

CafeIntent& buildStorePanels(Object& root, UIController& ui) {
  Object& group = root.addChild("appStore");
  auto& cafe = group.add<CafeIntent>();
  cafe.uiController = ui;
  // The panel controller is taken from the object that carries `ui`, so the two are expected to
  // sit together.
  cafe.panelController = ui.object().get<PanelController>();
  buildPrompt(group, cafe);
  buildLetter(group, cafe);
  buildUpdate(group, cafe);
  return cafe;
}

IAPPanel& buildFreeRewards(Object& root, UIController& ui) {
  Object& group = root.addChild("freeRewards");
  auto& rewards = group.add<IAPPanel>();
  kit::Panel& panel = kit::addPanel(group, "panelFree", onlineText(root, "freeTitle"), {.size = {810, 530}});
  rewards.uiController = ui;
  rewards.panelFree = panel.object();
  const auto amount = [&](int count, const char* unit) {
    // The qualified name is needed because the lambda's own name hides the function it calls.
    return kolvash::amount(count) + " " + onlineText(root, unit);
  };
  // The number on the card comes from the component's own constant, so the two cannot drift apart.
  rewards.txtJoinInsta = addSocialCard(
      *panel.body,
      {"instagram", "icon/camera", kit::plum, "online/gems/1", amount(IAPPanel::instaGems, "gems")}, 180,
      [&rewards] { rewards.JoinInsta(); });
  rewards.txtJoinTele = addSocialCard(
      *panel.body,
      {"telegram", "icon/paper-plane", kit::lapis, "online/coins", amount(IAPPanel::telegramCoins, "coins")},
      -180, [&rewards] { rewards.JoinTelegram(); });
  return rewards;
}

}  // namespace kolvash
