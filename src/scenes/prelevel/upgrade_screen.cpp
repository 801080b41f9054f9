/*
 * Builds the upgrade screen: tabs with lists of cards on the right and the chosen item's details
 * on the left. planTabs first decides what each tab holds, then addCategory turns a plan into a
 * page and adds its cards to the manager's one flat list. A tap on a card goes to its Select and a
 * tap on a tab to BtnCategroy with the tab's index. The details, prices and success effect exist
 * once and are handed to the ProductManager, which fills them for the chosen card.
 */
#include "scenes/prelevel/upgrade_screen.h"

#include <algorithm>

#include "engine/data.h"
#include "progression/product_eleman.h"
#include "scenes/prelevel/pieces.h"
#include "scenes/shared/goods.h"

namespace kolvash {
namespace {

using namespace prelevel;

constexpr Vec2 listCentre{246, -30}, listSize{700, 420};
// Cards are 3 lower than a row, which leaves the gap between them.
constexpr float rowHeight = 105;

/// What an upgrade improves.
struct Property {
  const char* text;
  const char* icon;
};
constexpr Property income{"prelevel.income", "icon/coin"}, workingTime{"prelevel.time", "icon/clock"},
    capacity{"prelevel.capacity", "prelevel/capacity"};

// Points into the ShopInfo and owns nothing, so the shop must not change or go away while the plan
// is in use.
struct CardPlan {
  const Upgradable* item;
  Property property;
};

struct TabPlan {
  std::string title;
  /// The daily missions' number for it.
  int category = 0;
  std::vector<CardPlan> cards;
};

TabPlan productsTab(const StationInfo& station) {
  // Protein is 3, and so on to the fruit shop's 5 and 6 and the boutique's 7 and 8.
  TabPlan tab{station.title, 3 + static_cast<int>(station.kind)};
  for (const Upgradable& product : station.products) tab.cards.push_back({&product, income});
  // Products that open earlier come first, and those that open at the same level keep the
  // catalog's order. Levels 3, 1, 3 become 1, 3, 3, with the first 3 still ahead of the second.
  std::ranges::stable_sort(tab.cards, {}, [](const CardPlan& card) { return card.item->levelUnlock; });
  return tab;
}

// The first two tabs are the stations' products and the third is the equipment, which keeps
// category 0. The swap touches only the first two, so tabs[2] stays the equipment.
std::vector<TabPlan> planTabs(Game& game, const ShopInfo& shop) {
  std::vector tabs{productsTab(shop.stations[0]), productsTab(shop.stations[1]),
                   TabPlan{game.text("prelevel.equipment")}};
  // The tutorial upgrades the chips as the second card of the first tab.
  if (shop.stations[1].kind == StationKind::Packaged) std::swap(tabs[0], tabs[1]);
  // Both machines come before both crates, in the shop's order of stations even when the product
  // tabs were swapped. This tab isn't sorted by level.
  for (const StationInfo& station : shop.stations) tabs[2].cards.push_back({&station.machine, workingTime});
  for (const StationInfo& station : shop.stations) tabs[2].cards.push_back({&station.crate, capacity});
  return tabs;
}

Object& addTag(Object& parent, std::string name, const std::string& text, Color color, Vec2 at) {
  Object& tag = kit::addPlate(parent, std::move(name), color, at, {100, 30}).object().hide();
  addLabel(tag, "label", text, {0, 2}, {.size = 21, .color = kit::white});
  return kit::pulse(tag, 0.05f);
}

// The card's component is made first, since the tap refers to it; its pictures and labels are
// attached afterwards. The new and suggested tags start hidden.
ProductEleman& addCard(Object& list, Vec2 at, ProductManager& manager, const CardPlan& plan) {
  Game& game = list.game();
  const Upgradable& item = *plan.item;
  const Vec2 size{listSize.x - 4, rowHeight - 3};
  Image& face = addImage(list, item.name, "prelevel/card/open", at, size);
  Object& object = face.object();
  auto& card = object.add<ProductEleman>(manager, item);
  object.add<Button>(size, [&card] { card.Select(); }).pressedScale = 0.985f;

  card.imgBg = face;
  // Level n's picture lies at n - 1, and spriteBgLevel follows the same rule, so one index serves
  // both.
  for (int level = 1; level <= topUpgradeLevel; ++level) {
    card.spriteLevel.push_back(game.sprite(goodsSprite(item, "whole", level)));
  }
  card.spriteBgLevel = levelSprites(game, "prelevel/stand/", topUpgradeLevel);
  card.sprProperty = game.sprite(plan.property.icon);
  card.property = game.text(plan.property.text);
  card.pictureBox = {220, 165};

  kit::addPlate(object, "mat", kit::wall.withAlpha(0.4f), {272, 3}, {124, 80});
  card.imgPicture =
      addImage(object, "picture", goodsSprite(item, "whole", topUpgradeLevel), {272, 3}).fitInto({110, 76});
  card.txtName = addLabel(object, "name", "", {62, 4}, kit::bodyText(29, {270, 60}, Align::Right));
  card.objNew = addTag(object, "new", game.text("prelevel.new"), kit::pomegranate, {-150, 38});
  card.objSug = addTag(object, "suggested", game.text("prelevel.suggested"), kit::plum, {-42, 38});

  const Pips pips = addPips(object, "levels", {-150, -3}, topUpgradeLevel, 42);
  card.objLevels = pips.object;
  card.imgLevels = pips.lit;
  // The value hangs under the pips' object, so hiding objLevels for a locked card takes the value
  // away too.
  card.txtValue = addAmount(pips.object, "property", plan.property.icon, {-156, 5}, 29).label;
  const Amount lock = addAmount(object, "lock", "icon/lock", {-306, 4}, 26, kit::softInk);
  lock.label.setText(shape(game.text("prelevel.level") + std::to_string(item.levelUnlock)));
  card.objLock = lock.icon.object();

  // Items that the data doesn't mention keep levelSug as it was.
  if (const DataNode suggestions = game.data("suggestions.json"); suggestions.has(item.name)) {
    card.levelSug = suggestions[item.name].integers();
  }
  return card;
}

// The tab's number is the count of categories so far, so tabs must be added in the order of the
// plan. Pages start hidden.
void addCategory(ProductManager& manager, const TabPlan& plan) {
  Object& screen = manager.object();
  const int index = std::ssize(manager.categories);
  const std::string number = std::to_string(index);
  // Tabs run from right to left: x = 482, 236 and -10.
  const Vec2 tabAt{listCentre.x - 10 + (1 - index) * 246, 224};
  const kit::TextButton tab = kit::addTab(screen, "tab" + number, plan.title, tabAt,
                                          [&manager, index] { manager.BtnCategroy(index); }, {238, 68});
  tab.label.style.outlineColor = kit::ink;

  Object& page = screen.addChild("category" + number).hide();
  const kit::ScrollList list =
      kit::addScrollList(page, "list", listCentre, listSize, std::ssize(plan.cards), rowHeight);
  // The flat list holds the cards of every tab, so this is where the tab's own begin. With tabs of
  // 8, 6 and 4 cards it is 0, 8 and 14.
  const int first = std::ssize(manager.productEleman);
  for (int row = 0; row < std::ssize(plan.cards); ++row) {
    ProductEleman& card = addCard(list.content, list.row(row), manager, plan.cards[row]);
    // Two numbers that are easy to mix up: this one is the daily missions' category, the next is
    // the tab's position on this screen.
    card.indexCategory = plan.category;
    card.indexCatSug = index;
    manager.productEleman.push_back(&card);
  }

  // Counted within the tab, unlike `first`. The scroll step for one row is 1 / last, so 8 cards
  // give 1/7. The max keeps a tab with a single card from dividing by zero.
  const int last = std::ssize(plan.cards) - 1;
  manager.categories.push_back(
      {.objPanelScroll = page,
       .srcPanel = list.view,
       .imgBtn = tab.face,
       .objTagSugPanel = kit::addBadge(tab.object, "suggested", {-100, 22}).object.hide(),
       .indexSelectPanel = first,
       .suggestedProductIndex = first,
       .indexIf = last,
       .vertNormalPanel = 1.f / std::max(1, last)});
}

// Before and after stand on either side of the arrows and read from right to left. The full value
// lies between them, over the arrows, so it is for an item with nothing left to upgrade and not to
// be shown along with them.
void addValues(ProductManager& manager, Object& parent) {
  Object& well = kit::addWell(parent, "values", {0, -94}, {368, 92});
  manager.txtProperty = addLabel(well, "property", "", {0, 25}, kit::noteText(22));
  const Color better = Color::hex(0x3f8f3a);
  const Amount before = addAmount(well, "before", "icon/coin", {76, -14});
  const Amount after = addAmount(well, "after", "icon/coin", {-130, -14}, 30, better);
  const Amount full = addAmount(well, "full", "icon/coin", {-26, -14}, 30, better);
  manager.imgBeforeProperty = before.icon;
  manager.txtBeforeProperty = before.label;
  manager.imgAfterProperty = after.icon;
  manager.txtAfterProperty = after.label;
  manager.imgFullProperty = full.icon;
  manager.txtFullProperty = full.label;
  manager.objArrows = addImage(well, "arrows", "prelevel/arrows", {0, -14}).object();
  // A child of the full value's icon, so it comes and goes with that value.
  addLabel(full.icon.object(), "top", parent.game().text("prelevel.top"), {26, -74}, kit::headingText(28));
}

// Makes two forms of the price at one place: coins alone, or coins above gems. Only one of objCoin
// and objCoinGem should be in view.
void addPrice(ProductManager& manager, Object& parent) {
  const kit::TextButton upgrade = kit::addButton(parent, "btnUpgrade", parent.game().text("prelevel.upgrade"),
                                                 {84, -184}, {kit::Tone::Green, {200, 76}, "icon/upgrade"});
  upgrade.button.clickSound = "";
  manager.btnUpgrade = upgrade.button;

  const Amount single = addAmount(parent, "priceCoin", "icon/coin", {-148, -182}, 32);
  manager.objCoin = single.icon.object();
  manager.textCoinSingle = single.label;
  Object& both = parent.addChild("priceCoinGem", {-148, -182});
  manager.objCoinGem = both;
  manager.txtCoin = addAmount(both, "coin", "icon/coin", {0, 19}, 26).label;
  manager.txtGem = addAmount(both, "gem", "icon/gem", {0, -19}, 26).label;
}

// Makes two faces for the panel, an active one and a hidden one for locked items. The title and
// the effect belong to the panel itself, so they serve both.
void addInfoPanel(ProductManager& manager) {
  Object& panel = addImage(manager.object(), "info", "ui/panel", {-396, -6}, Vec2{460, 516}).object();
  // Shared by both faces, so the picture doesn't jump when one takes the other's place.
  const Vec2 standAt{0, 82}, pictureAt{0, 86};

  Object& active = panel.addChild("active");
  manager.acitvePanelInfo = active;
  manager.imgBgEleman = addImage(active, "stand", "prelevel/stand/1", standAt);
  manager.imgEleman = addImage(active, "picture", "", pictureAt);
  kit::bob(manager.imgEleman->object(), 4, 2.6f);
  addValues(manager, active);
  addPrice(manager, active);

  Object& inactive = panel.addChild("inactive").hide();
  manager.inactivePanelInfo = inactive;
  addImage(inactive, "stand", "prelevel/stand/1", standAt);
  manager.imgInactive = addImage(inactive, "picture", "", pictureAt);
  // Reads the manager's colour now, so buildUpgradeScreen has to set clrLocked before it calls
  // addInfoPanel.
  manager.imgInactive->color = manager.clrLocked;
  kit::addIcon(inactive, "lock", "icon/lock", {0, -30}, 84);
  manager.txtInactive = addLabel(inactive, "text", "", {0, -142}, kit::bodyText(30, {350, 130}));

  manager.txtTitle = kit::addRibbon(panel, "title", "", {0, 238}, 340);
  manager.particleUpgrade = addCelebration(panel, "effect", pictureAt, 130);
}

}  // namespace

// This screen isn't hidden, unlike the interior one, so it is the first that the player sees. The
// manager gets its sprites and colours before any card or panel is made with it.
ProductManager& buildUpgradeScreen(Object& root, UIController& ui, const ShopInfo& shop) {
  Game& game = root.game();
  Object& screen = root.addChild("canvasUpgrade");
  addImage(screen, "backdrop", "prelevel/storeroom");
  auto& manager = screen.add<ProductManager>();
  manager.uiController = ui;
  manager.sprClicked = game.sprite("prelevel/card/chosen");
  manager.sprActive = game.sprite("prelevel/card/open");
  manager.sprDeActive = game.sprite("prelevel/card/locked");
  manager.clrLocked = {0.45f, 0.38f, 0.36f, 0.55f};
  manager.sprBtnSelect = game.sprite(kit::toned("ui/button", kit::Tone::Saffron));
  manager.sprBtnUnselect = game.sprite(kit::toned("ui/button", kit::Tone::Turquoise));

  addImage(screen, "board", "ui/sign", listCentre - Vec2{10, 2}, listSize + Vec2{64, 44});
  // The plans last only for this loop. The items that they point to belong to the shop, so the
  // cards may go on referring to them.
  for (const TabPlan& tab : planTabs(game, shop)) addCategory(manager, tab);
  addInfoPanel(manager);
  return manager;
}

}  // namespace kolvash
