/*
 * Plays the game from its menus through level after level. `playNext` repeats `step` until a shop
 * is open, hands the level to a `Bot`, then returns to the map. Each `step` looks afresh at what
 * is visible and makes at most one move, so no place in the menus is remembered and an interrupted
 * purchase simply goes on. Wishes are worked out anew each time too, while `plays_` carries the
 * count of plays from one level to the next.
 */
#include "drive/campaign.h"

#include <fmt/core.h>

#include <algorithm>

#include "drive/pupil.h"
#include "progression/achivment_manager.h"
#include "progression/daily_achivment_manager.h"
#include "progression/product_eleman.h"
#include "progression/product_manager.h"
#include "shell/keys.h"
#include "shell/level_controller.h"
#include "tutorial/help_script.h"

namespace kolvash {
namespace {

/// Far more than the longest shopping tour takes.
constexpr int mostSteps = 1000;
/// Brings back every life, and ends any build.
constexpr std::chrono::hours breakTime{6};
/// Long enough on the finish panel for its stars, and for the ad that comes before them.
constexpr int stepsOnFinishPanel = 8;

/// The panels that open by themselves, and the buttons that send them away.
constexpr std::pair<const char*, const char*> unaskedPanels[] = {{"panelAd", "panelAd/body/close"},
                                                                 {"panelInvite", "btnCancel"},
                                                                 {"panelComment", "panelComment/body/close"}};

// The first row with a reward to collect, or null when no row has one.
const Object* collectButton(const GoalList& list) {
  const auto row =
      std::ranges::find_if(list.rows, [](const auto& each) { return each->objComplete->live(); });
  return row == list.rows.end() ? nullptr : (*row)->objComplete.get();
}

}  // namespace

std::string CampaignRow::heading() {
  return "level  income  stars  served  lost  seconds  coins  gems  left to buy";
}

std::string CampaignRow::text() const {
  // The widths are those of the words in `heading`, with two spaces between columns, so a change
  // to one needs the same change in the other.
  return fmt::format("{:5}  {:6}  {:5}  {:6}  {:4}  {:7.0f}  {:5}  {:4}  {:11}", level, result.income,
                     result.stars, result.served, result.lost, seconds, coins, gems, leftToBuy);
}

Campaign::Campaign(Driver& driver, CampaignOptions options) : driver_(driver), options_(options) {
  driver_.start();
}

bool Campaign::finished() const { return driver_.store().getInt(keys::maxLevel) > lastLevel; }

bool Campaign::inShop() const {
  return std::ranges::count(scenes::shops, driver_.scene(), &SceneId::name) > 0;
}

CampaignRow Campaign::playNext() {
  waitFor([this] { return inShop(); });
  const Store& store = driver_.store();
  // Read before the bot plays, because the level's income would change the balances.
  CampaignRow row{.level = store.getInt(keys::nowLevel),
                  .coins = store.getInt(keys::coin),
                  .gems = store.getInt(keys::gem)};
  row.leftToBuy = costOfList(driver_.game(), row.level);
  // Counted on entry, so a lost level counts as played too.
  ++plays_[row.level];

  const double begin = driver_.game().unscaledTime();
  row.result = Bot(driver_, options_.tapsPerSecond).play();
  row.seconds = driver_.game().unscaledTime() - begin;

  // At 2 taps a second these steps last about 4 seconds. They go through `step` rather than a
  // plain wait so that a panel that opens meanwhile is closed.
  for (int i = 0; i < stepsOnFinishPanel; ++i) step();
  driver_.tapWhenReady("finishPanel/body/btnMap");
  // Without this wait the next `playNext` could still find itself in the shop, and would set a bot
  // on the finished level.
  driver_.waitUntil([this] { return !inShop(); });
  return row;
}

// Gives up after `mostSteps` moves, and names the scene and all targets within reach to show where
// the way ended.
void Campaign::waitFor(const std::function<bool()>& arrived) {
  for (int steps = 0; !arrived(); ++steps) {
    if (steps == mostSteps) {
      std::string targets;
      for (const TapTarget& target : driver_.targets()) targets += " " + target.object->path();
      throw DriverError(fmt::format("the player is stuck in {}. Within reach:{}", driver_.scene(), targets));
    }
    step();
  }
}

// The order of the cases matters: a panel that opened by itself goes first, then a running
// tutorial, then the lack of lives, and only then the player's own plans. When no case fits, or
// the tutorial has no point to tap yet, only the pause passes.
void Campaign::step() {
  const auto* help = driver_.game().sceneRoot().getInChildren<HelpScript>();
  if (const Object* close = closeUnasked()) {
    press(*close);
  } else if (help && help->running()) {
    if (const auto point = askedTap(driver_)) driver_.tap(*point);
  } else if (driver_.visible("panelHeart")) {
    takeBreak();
  } else if (driver_.scene() == scenes::main.name) {
    press(*chooseInMain());
  } else if (driver_.visible("canvasUpgrade") || driver_.visible("canvasInterior")) {
    press(*chooseBeforeLevel());
  }
  // A level's clock runs from its first frame, so the pause ends with the scene.
  const std::string scene = driver_.scene();
  const double end = driver_.game().unscaledTime() + 1 / options_.tapsPerSecond;
  driver_.waitUntil([&] { return driver_.game().unscaledTime() >= end || driver_.scene() != scene; });
}

// A target out of reach costs this step a drag instead of a tap, and the next step chooses again.
void Campaign::press(const Object& target) {
  if (const auto point = driver_.game().input().reach(target)) return driver_.tap(*point);
  scrollTo(target);
}

// Drags the nearest enclosing scroll view so that the target moves towards its middle, and does
// nothing when there is no such view.
void Campaign::scrollTo(const Object& target) {
  const Object* view = target.parent();
  while (view && !view->get<ScrollView>()) view = view->parent();
  if (!view) return;
  const Vec2 middle = view->worldPosition();
  const Vec2 way = middle - target.worldPosition();
  // At most 200 units a drag: a target 500 away gives a factor of 0.4, one 50 away is dragged the
  // full 50. The inner `max` prevents a division by zero when the target is already in the middle.
  driver_.drag(middle, middle + way * std::min(1.f, 200 / std::max(1.f, way.length())));
}

void Campaign::takeBreak() {
  // The clock jumps between the restart and the start, so the game finds the hours gone when it
  // starts.
  driver_.restart();
  driver_.jumpClock(breakTime);
  driver_.start();
}

const Object* Campaign::closeUnasked() {
  for (const auto& [panel, button] : unaskedPanels) {
    if (driver_.visible(panel)) return &driver_.object(button);
  }
  return nullptr;
}

// Only assistants are bought here. Wishes for cards and interiors wait for the screens before the
// level.
const Object* Campaign::chooseInMain() {
  if (driver_.visible("panelLevel")) return &driver_.object("panelLevel/body/btnStart");
  if (const Object* reward = collectRewards()) return reward;

  const auto wish = purchase(levelToPlay());
  const bool hires = wish && wish->kind == Wish::Kind::Assistant;
  if (driver_.visible("panelShagerd"))
    return &driver_.object(hires ? wish->name + "/btnBuy" : "panelShagerd/body/close");
  return hires ? &driver_.object("btnShagerd") : chooseOnMap();
}

// Takes one reward a step while a panel is open and closes it when none is left. With both panels
// closed, the "new" labels decide which one to open.
const Object* Campaign::collectRewards() {
  const auto& achievements = driver_.find<AchivmentManager>();
  const auto& missions = driver_.find<DailyAchivmentManager>();
  if (driver_.visible("panelAchivment")) {
    const Object* collect = collectButton(achievements.list);
    return collect ? collect : &driver_.object("panelAchivment/body/close");
  }
  if (missions.panelDailyTask->live()) {
    if (const Object* collect = collectButton(missions.list)) return collect;
    const Button& bonus = *missions.btnGetGiftDay;
    return bonus.object().live() && bonus.interactable ? &bonus.object()
                                                       : &driver_.object("panelDailyTask/body/close");
  }
  if (achievements.lblNew->live()) return &driver_.object("btnAchievements");
  return missions.lblNew->live() ? &driver_.object("btnMissions") : nullptr;
}

const Object* Campaign::chooseOnMap() {
  if (!driver_.visible("map/pages")) return &driver_.object("home/btnPlay");
  const Object& button = driver_.object("level" + std::to_string(levelToPlay()));
  if (button.live()) return &button;
  return &driver_.object(driver_.visible("nextPage") ? "nextPage" : "previousPage");
}

// Cards are bought on the upgrade screen and furniture on the interior screen. A card wished for
// on the interior screen leads back to the first one.
const Object* Campaign::chooseBeforeLevel() {
  const auto wish = purchase(driver_.store().getInt(keys::nowLevel));
  const auto wants = [&](Wish::Kind kind) { return wish && wish->kind == kind; };
  if (driver_.visible("canvasUpgrade"))
    return wants(Wish::Kind::Card) ? buyCard(wish->name) : &driver_.object("canvasUpgrade/btnNext");
  if (wants(Wish::Kind::Interior)) return buyInterior(wish->name);
  return &driver_.object(wants(Wish::Kind::Card) ? "bar/btnBack" : "canvasInterior/btnPlay");
}

// A purchase takes up to three steps: the card's tab, the card itself, then the upgrade button.
// The clicked sprite tells that the card is already chosen.
const Object* Campaign::buyCard(const std::string& name) {
  const auto& card = driver_.find<ProductEleman>(name);
  const ProductManager& screen = card.productManager;
  if (!card.object().live()) return &driver_.object("tab" + std::to_string(card.indexCatSug));
  return card.imgBg->sprite == screen.sprClicked ? &screen.btnUpgrade->object() : &card.object();
}

// The same in three taps: the card, its buy button, then the price in the info panel.
const Object* Campaign::buyInterior(const std::string& name) {
  if (driver_.visible("panelInfo")) return &driver_.object("price/btnUpgrade");
  const Object& buy = driver_.object(name + "/card/btnBuy");
  return buy.live() ? &buy : &driver_.object(name + "/card");
}

int Campaign::levelToPlay() {
  const Store& store = driver_.store();
  const int newest = store.getInt(keys::maxLevel, 1);
  if (driver_.find<LevelController>().shopIsOpen(newest)) return newest;
  // The smallest tuple wins: levels short of three stars first, then the least played, then the
  // fewest stars. A level with 2 stars and 1 play, (false, 1, 2), goes before one with 1 star and
  // 2 plays, (false, 2, 1).
  const auto rank = [&](int level) {
    const int stars = store.getInt(keys::starsLevel(level));
    return std::tuple(stars == 3, plays_[level], stars);
  };
  int weakest = 1;
  // The newest level is left out since its shop is shut. On a tie the lower number stays.
  for (int level = 2; level < newest; ++level) {
    if (rank(level) < rank(weakest)) weakest = level;
  }
  return weakest;
}

std::optional<Wish> Campaign::purchase(int level) {
  return options_.buys ? nextPurchase(driver_.game(), level) : std::nullopt;
}

}  // namespace kolvash
