// The tutorials of the level map, and the overview of the power-ups.
#include "engine/game.h"
#include "online/internet_storage_space.h"
#include "progression/powerup_engine.h"
#include "scenes/help/guide_overlay.h"
#include "scenes/help/help.h"
#include "scenes/help/pointers.h"
#include "scenes/main/main_scene.h"
#include "shell/level_controller.h"
#include "shell/settings.h"
#include "tutorial/main_help.h"

namespace kolvash {
namespace {

using namespace help;

// Puts two layers on each row: a well with the name and the level that opens the power-up, and
// over it a card with picture and description. Of these `help` gets only the card, so hiding it
// uncovers the well.
void addOverview(MainHelp& help, Object& overlay, const PowerupEngine& powerups) {
  Game& game = overlay.game();
  kit::Panel& panel = kit::addPanel(overlay, "powerUpOverview", game.text("help.overviewTitle"),
                                    {.size = {980, 620}, .closable = false, .layer = layers::Help});
  panel.object().order = Pages;
  help.powerUPHelpPanel = panel.object();
  for (int row = 0; row < 4; ++row) {
    // Texts, levels and sprites go by the power-up's own index, but the cards are stored by row,
    // in opening order.
    const int index = powerups::inOpeningOrder[row];
    // Rows lie 104 apart, at 192, 88, -16 and -120. Wells are 96 high and cards 8 more, so the
    // cards close the gaps.
    const Vec2 at{0, 192 - 104.f * row}, size{880, 96};
    Object& place = kit::addWell(*panel.body, "place", at, size);
    kit::addIcon(place, "lock", "icon/lock", {384, 0}, 52);
    // The name's column is wide enough for the longest name, and the description keeps clear of it.
    addLabel(place, "title", powerups.offers[index].strTitle, {226, 0},
             kit::noteText(28, {220, 80}, Align::Right));
    addLabel(place, "opens", game.text("help.overviewOpens") + shape(powerups::all[index].levelUnlock),
             {-155, 0}, kit::noteText(23, {510, 80}, Align::Left));
    Object& card = kit::addCard(*panel.body, "box" + std::to_string(row), at, size + Vec2{6, 8});
    addImage(card, "picture", "", {384, 2}).sprite = powerups.sprPowerup[index];
    addLabel(card, "title", powerups.offers[index].strTitle, {226, 3},
             kit::headingText(28, {220, 80}, Align::Right));
    addLabel(card, "description", powerups.offers[index].description, {-170, 3},
             kit::bodyText(21, {540, 80}, Align::Right));
    help.powerUpBoxesHelp[row] = card;
  }
  const kit::TextButton skip = kit::addButton(*panel.body, "skip", game.text("help.overviewSkip"), {0, -224},
                                              {}, [&help] { help.nextStep(); });
  // Tagged like the tap-anywhere button, since pressing it also goes on to the next step.
  skip.object.tag = helpGoOnTag;
  kit::pressOnBack(skip.button);
  help.skipPowerUpPanelButton = kit::popOnShow(skip.object.hide());
}

void addLevelField(MainHelp& help) {
  InputField& field = kit::addInputField(help.object(), "maxLevelField", help.game().text("help.maxLevel"),
                                         {0, -316}, {260, 64});
  field.object().layer = layers::Interface;
  field.onSubmit = [&help](const std::string& text) { help.SetMaxLevel(text); };
}

}  // namespace

// Wires the tutorial's controller and the level map to each other, then fills the controller's
// fields with hidden pages and copies. The level pages, the start button and the power-up choice
// must exist by now, because their parts are looked up and dereferenced here.
void buildMapHelp(MainScene& scene) {
  auto& help = scene.map.addChild("help").add<MainHelp>();
  LevelController& levels = *scene.levels;
  levels.mainHelp = help;
  help.levelController = levels;
  help.firstLevelView = levels.pages[0].content->position;
  // Only a builder: its objects stay in the scene under `scene.root`, and its action refers to
  // `help`, which lives on the map.
  const GuideOverlay overlay(scene.root, [&help] { help.nextStep(); });
  help.panelHelp = overlay.panel;
  help.btnHelp = overlay.goOn;
  help.tavrek = overlay.guide;
  // With the guide here, a page on its left has its middle at {120, -100}, and the power-ups'
  // pages, raised by 30, at {120, -70}.
  overlay.guide.position = {470, -270};

  help.stepHelpFirst = overlay.addPages("firstVisit");
  help.btnLevel1Help =
      overlay.addCopy("level1Help", *levels.pages[0].content->at("level1").get<Button>()).object();
  help.btnStartLevel = overlay.addCopy("startHelp", *levels.btnStart->get<Button>()).object();

  const PowerupEngine& choice = *scene.powerUpArea->getInChildren<PowerupEngine>();
  const auto powerUpHelp = [&](const std::string& name, int index) {
    return MainHelp::PowerUpHelp{
        overlay.addPages(name, GuideOverlay::Side::Left, 30),
        overlay.addCopy(name + "Help", *choice.buttons.at(index).btnPowerup).object()};
  };
  // The number picks the button from `choice.buttons`; the name is both the list of pages and the
  // start of the copy's name.
  help.shagerdSari = powerUpHelp("shagerdSari", 0);
  help.tahvilAuto = powerUpHelp("tahvilAuto", 1);
  help.anam2X = powerUpHelp("anam2X", 2);
  addOverview(help, overlay.panel, choice);

  // The offer of a saved game comes before any teaching.
  Ref account = scene.root.getInChildren<InternetStorageSpace>();
  account->panelHelp = overlay.panel;
  account->helpScript = help.object();
  if (scene.root.game().service<Settings>().console) addLevelField(help);
}

}  // namespace kolvash
