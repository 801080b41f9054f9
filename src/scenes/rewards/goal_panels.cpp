// The mission panel and the achievement panel, which share their rows.
#include "engine/data.h"
#include "progression/achivment_manager.h"
#include "progression/daily_achivment_manager.h"
#include "scenes/main/main_scene.h"
#include "scenes/rewards/rewards.h"

namespace kolvash {
namespace {

using namespace kit;

// Both panels use this size. The missions set their rows 133 apart, which leaves 13 units between
// them; a taller row has to fit that step and the step of the scroll list.
constexpr Vec2 rowSize{850, 120};

/// An icon with its amount to the right, which grows away from the icon however many digits it has.
Labelled addAmount(Object& parent, Currency currency, Vec2 at, TextStyle style) {
  Object& amount = parent.addChild(currency == Currency::Coin ? "coins" : "gems", at);
  addIcon(amount, "icon", iconOf(currency), {-42, 0}, 48);
  // The style came by value, so aligning it here leaves the caller's own style as it was.
  style.align = Align::Left;
  return {amount, addLabel(amount, "value", "", {-4, 1}, style)};
}

Object& addTick(Object& parent, std::string name, Vec2 at) {
  Object& seal = addImage(parent, std::move(name), toned("ui/round", Tone::Green), at, Vec2{76, 76}).object();
  addIcon(seal, "tick", "icon/check", {0, 3}, 46);
  return popOnShow(seal);
}

// Both amounts start on the same spot, and it is the row that moves them apart. At this scale 62
// units become about 42, and y = 12 lands at 12 * 0.68 - 5, about 3, near the middle of the
// parent.
AchivmentPrefab::RewardView addRewardView(Object& parent, float x, const TextStyle& style) {
  // The row puts the amounts around y = 12 and 62 units apart; this centres them and draws them closer.
  Object& holder = parent.addChild("reward", {x, -5}).setScale(0.68f);
  const Labelled coins = addAmount(holder, Currency::Coin, {}, style);
  const Labelled gems = addAmount(holder, Currency::Gem, {}, style);
  // The order is coin object, gem object, coin label, gem label. Each pair has one type, so a swap
  // would still compile and show coins as gems.
  return {coins.object, gems.object, coins.label, gems.label};
}

// Builds the parts for every state of a row at once: the locked well, the collect button and the
// tick share one place, and the row holds a reference to each. The row itself is made at the
// origin, and its place comes from the list that its caller fills.
AchivmentPrefab& addRow(Object& parent, std::string name, UIController& ui, std::string_view icon) {
  Game& game = parent.game();
  Image& back = addImage(parent, std::move(name), "rewards/row/open", {}, rowSize);
  Object& object = back.object();
  auto& row = object.add<AchivmentPrefab>();
  row.uiController = ui;
  row.imgBack = back;
  // These are kept by position: complete, open, collected. The back above starts with the open
  // picture.
  row.looks = {{{game.sprite("rewards/row/complete"), ink},
                {game.sprite("rewards/row/open"), ink},
                {game.sprite("rewards/row/collected"), Color::hex(0x5f8552)}}};
  addIcon(addImage(object, "medal", "rewards/medal", {364, 3}).object(), "icon", icon, {}, 50);
  row.txtTitle = addLabel(object, "title", "", {58, 22}, bodyText(26, {500, 46}, Align::Right));
  const ProgressBar bar = addProgressBar(object, "progress", {58, -29}, {500, 32});
  bar.fill.fill = Image::Fill::FromRight;
  row.imgSlider = bar.fill;
  row.objProgress = bar.object;
  row.txtSlider = bar.label;

  // The row has three columns: the reward from -409 to -203, the title and bar from -192 to 308,
  // and the medal around 364. A wider reward would run into the text after 11 units.
  const Vec2 rewardAt{-306, 3}, rewardSize{206, 96};
  row.objLock = addWell(object, "open", rewardAt, rewardSize);
  addIcon(*row.objLock, "lock", "icon/lock", {58, 0}, 46);
  row.promised = addRewardView(*row.objLock, -36, bodyText(34));

  const TextButton collect = addButton(object, "btnCollect", game.text("rewards.collect"), rewardAt,
                                       {.size = rewardSize}, [&row] { row.GetGift(); });
  collect.button.clickSound = "";
  // The word moves right to make room for the amounts, which are centred at -40 on the same
  // button.
  collect.label.object().position.x = 54;
  pulse(collect.object, 0.03f);
  row.objComplete = collect.object;
  // The amounts are built a second time because the promised ones are children of the locked well;
  // whatever sets a reward has to fill both views.
  row.offered = addRewardView(collect.object, -40, outlinedText(34));

  row.objDone = addTick(object, "done", rewardAt);
  row.audioSource = addAudioSource(object, "sound", "ui/reward");
  return row;
}

Object& addNewBadge(const RoundButton& button) {
  return addBadge(button.object, "badge", {30, 30}).object.hide();
}

// The collect button and the tick lie on the same spot, and the tick starts hidden. The manager
// holds both, so it can put one in place of the other.
void addDayBonus(DailyAchivmentManager& missions, Object& body) {
  Game& game = body.game();
  Object& card = addWell(body, "bonus", {-436, -22}, {216, 440});
  addLabel(card, "heading", game.text("rewards.dayBonus"), {0, 184}, headingText(30));
  addGlow(card, "glow", {0, 84}, 210);
  sway(addImage(card, "chest", "rewards/chest", {0, 84}).object(), 2.5f);
  missions.txtCoinDay = addAmount(card, Currency::Coin, {4, -26}, bodyText(30)).label;
  missions.txtGemDay = addAmount(card, Currency::Gem, {4, -82}, bodyText(30)).label;
  const TextButton take = addButton(card, "btnGetGiftDay", game.text("rewards.collect"), {0, -166},
                                    {.size = {176, 72}}, [&missions] { missions.GetGiftDay(); });
  take.button.clickSound = "ui/reward";
  missions.btnGetGiftDay = take.button;
  missions.imgTik = addTick(card, "taken", {0, -166}).hide();
}

}  // namespace

void buildMissions(MainScene& scene) {
  Object& root = scene.root;
  UIController& ui = scene.ui;
  Game& game = root.game();
  auto& missions = root.addChild("missions").add<DailyAchivmentManager>();
  ui.dailyAchivmentManager = missions;
  missions.uiController = ui;
  missions.dailyAchivments = readMissions(game);
  // The click is bound before the panel and the rows exist, so nothing may call OpenPanel until
  // this function has ended.
  missions.lblNew = addNewBadge(scene.addButton(MenuButton::Missions, [&missions] { missions.OpenPanel(); }));

  Panel& panel = addPanel(root, "panelDailyTask", game.text("rewards.missions"), {.size = {1170, 570}});
  missions.panelDailyTask = panel.object();
  Object& body = *panel.body;
  addLabel(body, "hint", game.text("rewards.dayBonusHint"), {116, 178}, noteText(26, {850, 50}));
  // The number of rows is fixed at three, whatever readMissions returns. They stand at y = 84, -49
  // and -182.
  for (int i = 0; i < 3; ++i) {
    missions.list.rows.push_back(addRow(body, "task" + std::to_string(i + 1), ui, "icon/missions"));
    // Rows and places are added in pairs, so the same index means the same row in both lists.
    missions.list.places.push_back({116, 84.f - i * 133});
  }
  addDayBonus(missions, body);
}

void buildAchievements(MainScene& scene) {
  Object& root = scene.root;
  UIController& ui = scene.ui;
  Game& game = root.game();
  auto& manager = root.addChild("achievements").add<AchivmentManager>();
  ui.achivmentManager = manager;
  manager.uiController = ui;
  manager.achivments = readAchievements(game);

  Panel& panel = addPanel(root, "panelAchivment", game.text("rewards.achievements"), {.size = {970, 620}});
  const int count = static_cast<int>(manager.achivments.size());
  const ScrollList list = addScrollList(*panel.body, "list", {8, -14}, {rowSize.x + 6, 516}, count, 128);
  const DataNode table = game.data("achievements.json");
  for (int i = 0; i < count; ++i) {
    // The icon is taken from the table by the index of the achievement, so readAchievements has to
    // keep the order and the number of the file's entries; otherwise rows would show the icons of
    // others.
    const std::string icon = "icon/" + table.item(i)["icon"].text();
    manager.list.rows.push_back(addRow(list.content, "achievement" + std::to_string(i + 1), ui, icon));
    manager.list.places.push_back(list.row(i));
  }
  // `view` is bound to the scroll view itself because `list` is a local that ends with this
  // function, while the click comes later.
  const auto open = [&manager, &panel, &view = list.view] {
    manager.OpenPanel();
    // The position is set at every opening, so the place where the player left the list is not
    // kept.
    view.setVerticalPosition(1);
    panel.open();
  };
  manager.lblNew = addNewBadge(scene.addButton(MenuButton::Achievements, open));
}

}  // namespace kolvash
