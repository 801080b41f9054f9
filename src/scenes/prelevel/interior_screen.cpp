/*
 * Builds a shop's interior screen around one InteriorManager. The front and its shelves come
 * first, then addItem makes each item's picture, offer button, card and building site, and last
 * comes the info panel that they share. Taps on a picture or card go to the item's Click, and the
 * build buttons go to OpenPanel. Running work shows in two places, a timer strip over the item's
 * card and a timer in the info panel, both made by addTimer. Pictures and components come from the
 * same functions that a level uses.
 */
#include "scenes/prelevel/interior_screen.h"

#include "engine/art.h"
#include "engine/unicode.h"
#include "scenes/prelevel/interior_places.h"
#include "scenes/prelevel/pieces.h"
#include "scenes/shared/goods.h"
#include "scenes/shop/shop_front.h"

namespace kolvash {
namespace {

using namespace prelevel;

constexpr Vec2 cardSize{236, 160};
/// Over all the things of the shop.
constexpr int siteOrder = 20, cardOrder = 30;

// Joins the parts that aren't zero and puts the closing word after them. Customers 2, patience 0
// and tip 5 give the 2 with its unit, "and", the 5 with its unit, then the ending. The joiner goes
// in only when text is already there, so a skipped first part leaves no stray "and".
std::string benefitOf(Game& game, const InteriorStep& step) {
  std::string text;
  const auto add = [&](int amount, const char* unit) {
    if (amount == 0) return;
    if (!text.empty()) text += game.text("prelevel.and");
    text += kolvash::amount(amount) + game.text(unit);
  };
  add(step.addCustomer, "prelevel.customers");
  add(step.addTime, "prelevel.patience");
  add(step.addTipAmount, "prelevel.tip");
  return text + game.text("prelevel.more");
}

// `group` is what gets hidden and shown as the timer, and `parent` is where the bar and button are
// drawn. They differ for a card, whose group also holds the building site, and are one object in
// the info panel. The price starts at 0 and the button has no action of its own yet.
BuildTimer addTimer(Object& group, Object& parent, Vec2 barAt, Vec2 barSize, Vec2 buttonAt, Vec2 buttonSize) {
  const kit::ProgressBar bar = kit::addProgressBar(parent, "time", barAt, barSize, kit::Tone::Saffron);
  const kit::TextButton finish =
      kit::addPriceButton(parent, "btnFinish", Currency::Gem, 0, buttonAt, {}, buttonSize);
  return {group.hide(), bar.label, bar.fill, finish.button, finish.label};
}

/// A barrier and a busy hammer in front of the item.
void addBuildingSite(Object& parent, Vec2 at) {
  Object& site = parent.addChild("site", at);
  site.order = siteOrder;
  addImage(site, "barrier", "prelevel/barrier", {0, -26}).object().setScale(0.8f);
  // The grip is turned, not the hammer, so the icon swings about a point beside its centre. The
  // blow falls from -25 to 30 degrees by 0.16, and the slower way back lasts until 0.6.
  Object& grip = site.addChild("grip", {34, 0});
  kit::addIcon(grip, "hammer", "icon/hammer", {-14, 26}, 64);
  kit::decorate(grip, Clip().loop().rotate("", {{0, -25}, {0.16f, 30, Ease::In}, {0.6f, -25}}));
}

// Everything that belongs to one item hangs under an object with its name, apart from the shared
// info panel. The component has to exist first, since each button's handler refers to it.
void addItem(InteriorManager& manager, const InteriorInfo& info, const ShopInfo& shop, Vec2 cardAt) {
  Game& game = manager.game();
  Object& object = manager.object().addChild(info.name);
  InteriorItem& item = addInteriorItem(object, info, shop);
  item.interiorManager = manager;
  item.clrDeactive = {0.5f, 0.5f, 0.58f, 0.6f};
  // addInteriorItem returns the common base, so the casts find out which of the manager's two
  // lists the item belongs in.
  if (auto* single = dynamic_cast<InteriorEleman*>(&item)) manager.interiorEleman.push_back(single);
  if (auto* multi = dynamic_cast<InteriorElemanLvls*>(&item)) manager.interiorElemanLvl.push_back(multi);

  Image& picture = addInteriorPicture(object, info);
  // The picture came with the item's name, which its parent already bears.
  picture.object().name = "picture";
  // Both halves of a paired item can be tapped. For the others find gives null, and the loop skips
  // it.
  for (Object* part : {&picture.object(), picture.object().find("twin")}) {
    // The size comes from the top level's sprite because the picture itself may have none yet.
    // This needs at least one level in sprLevels.
    if (part)
      part->add<Button>(item.sprLevels.back()->ink.size(), [&item] { item.Click(); }).pressedScale = 1;
  }
  item.elemanSprite = picture;
  const Vec2 place = picture.object().position;
  // Does in one tap what the card takes two for: choosing the item, then opening its panel.
  const auto openOffer = [&item] {
    item.Click();
    item.OpenPanel();
  };
  Object& offer = kit::addRoundButton(object, "btnOffer", "icon/hammer", place + Vec2{34, -18},
                                      kit::Tone::Green, openOffer, 48)
                      .object;
  kit::pulse(offer, 0.1f).order = siteOrder;
  item.objForSale = offer;
  item.particleFinish = addCelebration(object, "effectFinish", place, 110);
  item.particleUpgrade = addCelebration(object, "effectUpgrade", place, 110);
  item.particleFinish->order = item.particleUpgrade->order = siteOrder;

  Object& card = addImage(object, "card", "prelevel/card/open", cardAt, cardSize).object();
  card.order = cardOrder;
  card.add<Button>(cardSize, [&item] { item.Click(); }).pressedScale = 0.98f;
  Image& thumbnail = addImage(card, "picture", "", {68, 34});
  // The thumbnail is fitted with the top level's sprite and only then given the current one, which
  // may be null. Its scale is thus settled for the finished item, whatever it shows at first.
  thumbnail.sprite = item.sprLevels.back();
  thumbnail.fitInto({76, 72}).sprite = picture.sprite;
  item.imgEleman = thumbnail;
  addLabel(card, "name", info.nameFarsi, {-39, 52}, kit::bodyText(22, {132, 36}));
  item.imgLevels = addPips(card, "levels", {-39, 16}, info.topLevel(), 28).lit;
  // One text for each step, then a last one for the finished item, so an item with two steps has
  // three texts: 0 and 1 tell what the next step brings and 2 says that it is built.
  for (const InteriorStep& step : info.steps) item.strBenefits.push_back(benefitOf(game, step));
  item.strBenefits.push_back(game.text("prelevel.built"));
  item.txtBenefit = addLabel(card, "benefit", "", {0, -37}, kit::headingText(21, {190, 66}));

  // The button, the benefit text and the timer strip all lie over the lower part of the card, so
  // only one of them can be read at a time.
  const kit::TextButton buy =
      kit::addButton(card, "btnBuy", game.text("prelevel.build"), {0, -38},
                     {kit::Tone::Green, {212, 66}, "icon/hammer"}, [&item] { item.OpenPanel(); });
  kit::popOnShow(buy.object, 0.7f);
  item.btnBuy = buy.button;

  // The site stands at the item and the strip over its card, yet both hang under this object, so
  // hiding the timer hides both. That is why the strip adds cardAt itself and isn't a child of the
  // card.
  Object& building = object.addChild("timer");
  addBuildingSite(building, place);
  Object& strip =
      kit::addPlate(building, "strip", Color::hex(0xfffdf6), cardAt + Vec2{0, -37}, {220, 66}).object();
  strip.order = cardOrder;
  item.timer = addTimer(building, strip, {50, 0}, {120, 36}, {-60, -1}, {100, 64});
  item.timer.btnFinish->onClick = [&item] { item.BtnFinish(); };
}

/// A station's whole range, as a backdrop.
void addShelves(Object& front, const StationInfo& station, Vec2 at) {
  // Spreads the products over two rows, or three when there are more than 12. The whole-number
  // division leaves no product out: 13 products start their rows at 0, 4 and 8, which gives 4, 4
  // and 5. A single product goes on the lower of two boards, and a station with none gets bare
  // boards.
  Object& shelves = front.addChild("shelves", at);
  shelves.order = 2;
  const int count = std::ssize(station.products);
  const int rows = count > 12 ? 3 : 2;
  const float height = 200.f / rows;
  for (int row = 0; row < rows; ++row) {
    const float foot = 100 - (row + 1) * height + 10;
    const int first = row * count / rows, across = (row + 1) * count / rows - first;
    kit::addPlate(shelves, "board", kit::wood, {0, foot - 5}, {392, 12});
    for (int i = 0; i < across; ++i) {
      const Upgradable& product = station.products[first + i];
      const float width = 380.f / across;
      // Clothes go through the numbers 1, 2, 3 and start again, counted over the whole station and
      // not per row.
      const std::string sprite = station.kind == StationKind::Clothes
                                     ? goodsSprite(product, "flat", 1, (first + i) % 3 + 1)
                                     : goodsSprite(product, "whole", 1);
      Image& picture = addImage(shelves, "goods", sprite);
      Object& object = picture.fitInto({width - 6, height - 18}).object();
      // Goods run from right to left. Taking off the scaled lower edge of the ink stands each one
      // on the board, whatever blank margin its sprite has.
      object.position = {190 - (i + 0.5f) * width, foot - picture.sprite->ink.min.y * object.scale.y};
    }
  }
}

void addInfoPanel(InteriorManager& manager) {
  Game& game = manager.game();
  kit::Panel& panel = kit::addPanel(manager.object(), "panelInfo", "", {.size = {820, 470}});
  Object& body = *panel.body;
  // Added to the panel's own close action, which still runs.
  panel.closeButton->alsoOnClick([&manager] { manager.closePanel(); });
  manager.panelInfo = panel.object();
  manager.txtName = panel.title;

  Object& well = kit::addWell(body, "well", {205, -12}, {310, 340});
  kit::addGlow(well, "glow", {0, 26}, 280);
  manager.imgEleman = addImage(well, "picture", "", {0, 24});
  manager.pictureBox = {270, 226};
  // The row's spacing depends on its count, so there is one row for three levels and one for two.
  // They lie at the same spot, and only one should be in view.
  const Pips three = addPips(well, "threeLevels", {0, -136}, 3, 44);
  const Pips two = addPips(well, "twoLevels", {0, -136}, 2, 44);
  manager.obj3Levels = three.object;
  manager.imgElemanLvls = three.lit;
  manager.obj2Levels = two.object;
  manager.imgEleman2Lvls = two.lit;

  Object& column = body.addChild("column", {-160, 0});
  manager.txtMaziyat = addLabel(column, "maziyat", "", {0, 110}, kit::bodyText(26, {380, 100}));
  kit::addPlate(column, "plate", Color::hex(0xd9f3ef), {0, 26}, {380, 54});
  manager.txtBenefit = addLabel(column, "benefit", "", {0, 28}, kit::headingText(27, {360, 50}));

  Object& price = column.addChild("price");
  manager.objCoinGem = price;
  manager.txtCoin = addAmount(price, "coin", "icon/coin", {-168, -52}, 28).label;
  manager.txtGem = addAmount(price, "gem", "icon/gem", {-48, -52}, 28).label;
  manager.txtBuildTime = addAmount(price, "duration", "icon/clock", {50, -52}, 26).label;
  const kit::TextButton upgrade = kit::addButton(price, "btnUpgrade", game.text("prelevel.build"), {0, -138},
                                                 {kit::Tone::Green, {260, 80}, "icon/hammer"});
  upgrade.button.clickSound = "";
  manager.btnUpgrade = upgrade.button;

  // Takes up the same part of the column as the price, and addTimer hides it at the start.
  Object& timer = column.addChild("timer");
  addLabel(timer, "finish", game.text("prelevel.finish"), {0, -88}, kit::noteText(22));
  manager.Timer = addTimer(timer, timer, {0, -42}, {360, 46}, {0, -148}, {200, 72});
}

}  // namespace

// The shop's first station fills the right-hand shelves and its second the left.
InteriorManager& buildInteriorScreen(Object& root, UIController& ui, const ShopInfo& shop) {
  Object& screen = root.addChild("canvasInterior").hide();
  auto& manager = screen.add<InteriorManager>();
  manager.uiController = ui;
  Object& front = addFrontPicture(screen, shop);
  addShelves(front, shop.stations[0], {250, 138});
  addShelves(front, shop.stations[1], {-250, 138});

  const auto& items = root.game().service<InteriorTable>().items(shop.index);
  // Cards go from right to left, 240 apart: x = 328, 88, -152, -392.
  for (int i = 0; i < std::ssize(items); ++i) {
    addItem(manager, items[i], shop, {328 - i * (cardSize.x + 4), -274});
  }
  addInfoPanel(manager);
  return manager;
}

}  // namespace kolvash
