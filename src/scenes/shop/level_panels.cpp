/*
 * Builds the pause panel and the finish panel of a level and wires them to the shell, which
 * receives the parts it shows, fills or plays later. The panels share their way out: a restart
 * button, whose action the caller supplies, and a map button. Their button actions hold the shell
 * by reference, so it must outlive them. Titles are read once, while building, so the customer
 * book must already know its level.
 */
#include "scenes/shop/level_panels.h"

#include "engine/audio.h"
#include "engine/unicode.h"
#include "level/customer_fruit.h"
#include "level/main_class_core.h"
#include "scenes/figures/figures.h"
#include "scenes/kit/kit.h"
#include "shell/scene_ids.h"

namespace kolvash {
namespace {

// The object serves only to reach the game. Keys are looked up under "level.", so "map" becomes
// "level.map".
std::string textOf(const Object& object, const std::string& key) {
  return object.game().text("level." + key);
}

std::string levelTitle(const CoreControllerFruit& hub) {
  // The parts are joined as they are, so a space between them has to come from the text.
  return textOf(hub.object(), "level") + shape(hub.customerFruit->levelNumber());
}

void addWaysOut(MainClassCore& shell, Object& body, float y, kit::Tone mapTone, Button::Action restart) {
  kit::addButton(body, "btnRestart", textOf(body, "restart"), {120, y},
                 {.tone = kit::Tone::Saffron, .icon = "icon/restart"}, std::move(restart));
  kit::addButton(body, "btnMap", textOf(body, "map"), {-120, y}, {.tone = mapTone, .icon = "icon/map"},
                 [&shell] { shell.go(std::string(scenes::main.name)); });
}

void addFinishStars(MainClassCore& shell, Object& body) {
  for (int index = 0; index < 3; ++index) {
    const std::string name = "star" + std::to_string(index + 1);
    // Lit from the right, like the targets on the level panel.
    Object& place = body.addChild(name, {140.f * (1 - index), index == 1 ? 150.f : 132.f});
    place.rotation = 12.f * (index - 1);
    const float side = index == 1 ? 136 : 116;
    kit::addIcon(place, "grey", "ui/big-star-grey", {}, side);
    // The lit star is an object of its own, so its clip can grow, spin and fade it while the grey
    // one beneath stays still.
    Object& lit = place.addChild("lit").hide();
    kit::addIcon(lit, "picture", "ui/big-star", {}, side);
    auto& animator = lit.add<Animator>();
    animator.decorative = true;
    // The star shrinks from three times its size to 0.9 while it turns upright, then settles at 1.
    // The clip bears the star's own name, "star1" to "star3".
    animator.add(name, Clip()
                           .scale("", {{0, 3}, {0.5f, 0.9f, Ease::In}, {0.65f, 1}})
                           .rotate("", {{0, 140}, {0.5f, 0, Ease::In}})
                           .alpha("", {{0, 0}, {0.3f, 1}}));
    shell.stars[index] = {animator, kit::addBurst(place, "burst", {}, 120).hide(),
                          addAudioSource(shell.object(), name, "level/" + name)};
  }
}

// The name serves twice, as the object's name and as the caption's text key. Only the number is
// returned, since the rest stays as built.
Label& addResult(Object& body, const std::string& name, std::string_view icon, float x) {
  Object& well = kit::addWell(body, name, {x, -62}, {184, 116});
  kit::addIcon(well, "icon", icon, {46, 18}, 56);
  Label& number = addLabel(well, "number", amount(0), {-30, 18}, kit::bodyText(38, {104, 60}));
  addLabel(well, "caption", textOf(body, name), {0, -32}, kit::noteText(23));
  return number;
}

/// Two customers beside the stars, who show and hide with the verdict.
void addOnlookers(Object& verdict, std::string_view mood) {
  for (const auto& [character, x] : {std::pair{3, 256.f}, std::pair{4, -256.f}}) {
    Skeleton& figure = buildCustomerFigure(verdict, "onlooker", character);
    figure.play(mood);
    // The place is counted from the verdict's label, which lies at 40, so the feet's height in the
    // body is 66.
    figure.object().setScale(0.52f).position = {x, 26};
  }
}

void addLevelGift(MainClassCore& shell, Object& body) {
  // The card lies outside the finish panel: its right edge is at −474 + 95 = −379, while a panel
  // 690 wide ends at −345.
  Object& gift = body.addChild("levelGift", {-474, 0}).hide();
  kit::addGlow(gift, "glow", {}, 330);
  Object& card = kit::addCard(gift, "card", {}, {190, 220});
  kit::sway(kit::addIcon(card, "box", "icon/gift", {0, 50}, 92).object());
  shell.txtGift = addLabel(card, "coins", "", {-20, -24}, kit::bodyText(32));
  kit::addIcon(card, "coin", "icon/coin", {48, -24}, 42);
  addLabel(card, "caption", textOf(body, "gift"), {0, -72}, kit::headingText(24));
  // The outer object is kept, so glow and card appear as one.
  shell.objGift = kit::popOnShow(gift);
}

}  // namespace

void buildPausePanel(CoreControllerFruit& hub, Object& root, Object& hud) {
  MainClassCore& shell = *hub.mainRef;
  kit::Panel& panel = kit::addPanel(root, "pausePanel", textOf(root, "paused"),
                                    {.size = {600, 390}, .layer = layers::LevelPanel});
  shell.pausePanel = panel.object();
  const auto pause = [&shell] { shell.pauseGame(); };
  const auto resume = [&shell] { shell.resumeGame(); };
  const kit::RoundButton button =
      kit::addRoundButton(hud, "btnPause", "icon/pause", {-592, 312}, kit::Tone::Turquoise, pause);
  // The button is a child of the display but is put on the panels' layer.
  button.object.layer = layers::LevelPanel;
  // This and the next call are given the same button, so its action stays the one place where a
  // pause is asked for.
  kit::pressOnBack(button.button);
  kit::pressWhenAway(button.button);

  // Closing the panel must resume the game just as the large button does. The panel has a close
  // button here because it isn't built with `closable` off.
  panel.closeButton->onClick = resume;
  addLabel(*panel.body, "level", levelTitle(hub), {0, 96}, kit::headingText());
  kit::addButton(*panel.body, "btnResume", textOf(root, "resume"), {0, 10},
                 {.size = {460, 88}, .icon = "icon/play"}, resume);
  addWaysOut(shell, *panel.body, -94, kit::Tone::Lapis, [&shell] { shell.restartBtn(); });
}

void buildFinishPanel(CoreControllerFruit& hub, Object& root, Button::Action retry) {
  MainClassCore& shell = *hub.mainRef;
  // With no close button, the panel offers only restart and map as ways on.
  kit::Panel& panel = kit::addPanel(root, "finishPanel", levelTitle(hub),
                                    {.size = {690, 560}, .closable = false, .layer = layers::LevelPanel});
  Object& body = *panel.body;
  addFinishStars(shell, body);
  // The two verdicts lie on the same spot, each with its onlookers as children, so just one of
  // them may be visible at a time.
  shell.txtWin = addLabel(body, "txtWin", textOf(root, "won"), {0, 40}, kit::headingText(36)).object();
  TextStyle regret = kit::headingText(32);
  regret.color = kit::pomegranate;
  shell.txtLose = addLabel(body, "txtLose", textOf(root, "lost"), {0, 40}, regret).object();
  addOnlookers(*shell.txtWin, "khoshhali");
  addOnlookers(*shell.txtLose, "narahat");
  shell.totalIncomeTxt = addResult(body, "income", "icon/coin", 198);
  shell.customerSatisfiedCountTxt = addResult(body, "satisfied", "icon/happy", 0);
  shell.customerUnsatisfiedCountTxt = addResult(body, "unsatisfied", "icon/angry", -198);
  // The action is moved on, so `retry` must not be used after this line.
  addWaysOut(shell, body, -184, kit::Tone::Green, std::move(retry));
  addLevelGift(shell, body);

  shell.finishPanel = panel.object();
  shell.conffeti = kit::addConfetti(panel.object()).hide();
  // One source serves both verdicts; the two sounds are fetched now and kept beside it, ready for
  // either result.
  shell.winLoseAudioSource = addAudioSource(shell.object(), "result", "");
  shell.winSound = root.game().sound("level/win");
  shell.loseSound = root.game().sound("level/lose");
}

}  // namespace kolvash
