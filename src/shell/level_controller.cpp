/*
 * Runs the level map: it opens or shuts the gated shops, puts the right page in view, fills the
 * panels and leaves for the chosen level. The start sets activeStore in the gates, and the later
 * checks read that flag without counting stars again. A level passes from openPanelLevel through
 * levelStart to StartLevel, which stores it, and the next start of the map scrolls to the stored
 * level.
 */
#include "shell/level_controller.h"

#include "engine/game.h"
#include "engine/unicode.h"
#include "shell/catalog.h"
#include "shell/go_to_scene.h"
#include "shell/keys.h"
#include "shell/level_table.h"
#include "shell/main_audio.h"

namespace kolvash {
namespace {

constexpr int secondPageBegin = 61;

/// Where a page lies to show the levels from `firstLevel` on. Below them all it stays where it is.
constexpr struct {
  int firstLevel;
  Vec2 position;
} pagePositions[] = {{77, {-247, -155}}, {68, {400, -76}}, {61, {947, -50}},
                     {46, {-1120, 115}}, {38, {-583, 43}}, {29, {-172, -231}},
                     {22, {455, -261}},  {15, {571, -76}}, {8, {723, 197}}};

/// By the number of goods − 1.
constexpr float dishHeights[][LevelController::mostNewGoods] = {
    {0}, {100, -100}, {0, -150, 150}, {200, -200, 65, -65}};

}  // namespace

void LevelController::start() {
  const int maxLevel = store().getInt(keys::maxLevel, 1);
  for (Gate& gate : gates) {
    const int sumStar = starsBefore(gate.levelBegin);
    // Stars alone don't open a shop: the player must also have reached its first level.
    gate.activeStore = maxLevel >= gate.levelBegin && sumStar >= gate.starLimit;
    if (gate.activeStore) gate.imgStore->sprite = gate.sprStoreActive;
    gate.lock->setShown(!gate.activeStore);
    gate.txtSumStar->setText(amount(sumStar));
  }
  btnNextMap->interactable = maxLevel >= secondPageBegin;
  SetMapPosition(store().getInt(keys::nowLevel));

  if (const auto found = game().findWithTag(MainAudio::id); !found.empty()) {
    if (const Ref music = found.front()->get<AudioSource>(); !music->isPlaying()) music->play();
  }
}

// The level itself isn't counted, so a gate that begins at 31 adds up the levels below 31, with at
// most three stars from each.
int LevelController::starsBefore(int level) const {
  int sum = 0;
  for (int each = 0; each < level; ++each) sum += starsOf(store(), each);
  return sum;
}

void LevelController::SetMapPosition(int level) {
  const bool second = level >= secondPageBegin;
  // The comparison serves as the index: level 60 takes pages[0] and level 61 takes pages[1].
  const Page& page = pages[second];
  pages[!second].content->hide();
  page.content->show();
  srPanelMap->content = page.content;
  srPanelMap->contentSize = page.size;
  srPanelMap->stopGliding();
  // The rows run from the highest level down and the first that fits wins: level 50 passes 77, 68
  // and 61 and stops at 46. In rising order, any level from 8 on would stop at 8.
  for (const auto& [firstLevel, position] : pagePositions) {
    if (level < firstLevel) continue;
    page.content->position = position;
    break;
  }
}

bool LevelController::shopIsOpen(int level) const {
  bool open = true;
  for (const Gate& gate : gates) {
    // The last gate at or below the level decides, which needs the gates in level order. With
    // gates at 31 and 61, level 70 depends on the second alone; a level before the first gate
    // stays open.
    if (level >= gate.levelBegin) open = gate.activeStore;
  }
  return open;
}

void LevelController::showNewGoods(int level) {
  const auto goods = level >= 2 ? newGoods(level) : std::vector<GoodsArray>();
  panelNewGoods->setShown(!goods.empty());
  for (std::size_t k = 0; k < newGoodViews.size(); ++k) {
    const NewGoodView& view = newGoodViews[k];
    Object& dish = view.imgNewGoods->object().setShown(k < goods.size());
    // Also keeps the lines below from reading past the goods, or a row of heights at -1 when there
    // are none.
    if (!dish.shown()) continue;
    const GoodsArray& good = goods[k];
    // The row is chosen by the number of goods and the column by the view: two goods lie at 100
    // and -100. A fifth good would have no row.
    dish.setScale(good.satl ? 0.5f : 1).position = {0, dishHeights[goods.size() - 1][k]};
    view.imgNewGoods->sprite = sprZarf;
    // Turns off just the dish's picture, because hiding its object would hide the tag and the name
    // under it too.
    view.imgNewGoods->setEnabled(good.satl);
    view.imgTag->sprite = good.sprGoods;
    view.imgTag->object().scale = good.scale;
    view.imgTag->object().position = good.position;
    view.txtNewGoods->setText(good.name).object().setShown(!good.satl);
  }
}

void LevelController::openPanelLevel(int level) {
  showNewGoods(level);
  panelLevel->show();
  levelStart = level;
  txtTitlePanel->setText(shape("مرحله " + std::to_string(level)));
  const auto& targets = game().service<LevelTable>().level(level).starCoinNeeded;
  for (std::size_t star = 0; star < txtStar.size(); ++star) txtStar[star]->setText(amount(targets[star]));
}

// Expects openPanelLevel to have set levelStart, which is otherwise still 1.
void LevelController::StartLevel() {
  store().setInt(keys::nowLevel, levelStart);
  game().service<MapVisit>().leftForLevel = true;
  goToScene->btnGoToScene(scenes::preLevel[game().service<Catalog>().shopOfLevel(levelStart).index].name);
}

void LevelController::OpenPanelNewStore(int gateIndex) {
  const Gate& gate = gates.at(gateIndex);
  if (gate.activeStore) return;
  panelNewStore->show();
  const std::string limit = amount(gate.starLimit);
  txtPanelNewStore->setText("براي باز شدن اين فروشگاه بايد از مراحل قبلي بازي حداقل" + limit +
                            " ستاره کسب کنيد.");
  txtTitlePanelNewStore->setText(gate.strTitlePanelNewStore);
  txtStarLimit->setText(limit);
  imgPanelNewStore->sprite = gate.sprPanelNewStore;
  txtStarNow->setText(amount(starsBefore(gate.levelBegin)));
}

}  // namespace kolvash
