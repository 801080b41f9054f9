/*
 * Builds the lives: a controller, its panel with hearts, refill clock and offers, and on request a
 * counter with a second row of hearts. `addLives` is the common core; in a level it uses another
 * layer and shows the chosen assistant where the other scenes offer a video. The widgets are
 * stored in the controller, and each heart row joins its `rows`, so one controller can serve
 * several. A level also gets a manager, with a message panel that leads on to the lives.
 */
#include "scenes/lives/lives.h"

#include "scenes/kit/kit.h"
#include "shell/ui_controller.h"

namespace kolvash {
namespace {

/// The width of a heart's sprite.
constexpr float heartSide = 96;

/// Five slots, from right to left, and the golden heart of an unlimited period.
void addHeartRow(LifeController& lives, Object& parent, float pitch) {
  // Makes a heart 92% of the pitch wide: the sprite's 96 units become 92 at pitch 100 and about 42
  // at pitch 46.
  const float scale = pitch * 0.92f / heartSide;
  LifeController::HeartRow row;
  row.heart = parent.addChild("heart");
  for (int i = 0; i < heartSlots; ++i) {
    Object& place = row.heart->addChild("slot" + std::to_string(i), {(2 - i) * pitch, 1});
    Object& pictures = place.addChild("pictures").setScale(scale);
    // The slot keeps no reference to this picture; it is what remains to be seen when the socket
    // and the heart are both hidden.
    addImage(pictures, "locked", "lives/no-socket");
    LifeController::HeartSlot& slot = row.slots[i];
    slot.heartBg = addImage(pictures, "socket", "lives/socket").object();
    slot.heart = addImage(pictures, "full", "lives/heart");
    slot.heart->fill = Image::Fill::FromBottom;
    // A child of `place` and not of `pictures`, so it stays 76 by 30 whatever the pitch. At pitch
    // 46 it lies about 41 below the slot's centre, which hangs it from the lower edge of a pill 52
    // high.
    slot.objTimeLife =
        kit::addPlate(place, "clock", kit::ink, {0, -pitch * 0.42f - 22}, {76, 30}).object().hide();
    slot.txtTimeLife = addLabel(*slot.objTimeLife, "time", "", {}, {.size = 21, .color = kit::cream});
  }
  row.heartLimit = parent.addChild("heartLimit").hide();
  kit::pulse(addImage(*row.heartLimit, "gold", "lives/heart-gold", {-1.7f * pitch, 1})
                 .object()
                 .setScale(scale * 1.3f));
  row.txtTimeLimitLife = addLabel(*row.heartLimit, "time", "", {pitch / 2, 2}, kit::bodyText(pitch * 0.62f));
  // The row is copied in as it stands, so its parts must all be set before this line.
  lives.rows.push_back(row);
}

void addRefillClock(LifeController& lives, Object& body, Vec2 at) {
  Game& game = body.game();
  lives.objRefilling = body.addChild("refilling", at);
  addLabel(*lives.objRefilling, "caption", game.text("lives.next"), {220, 1}, kit::bodyText(26));
  const auto bar = kit::addProgressBar(*lives.objRefilling, "bar", {-80, 0}, {390, 40}, kit::Tone::Red);
  kit::addIcon(bar.object, "clock", "icon/clock", {-195, 1}, 52);
  lives.imgSliderPanel = bar.fill;
  lives.txtTimeRemainLifePanel = bar.label;

  // Lies at the same point as the refilling group, so only one of the two can be shown at a time;
  // this one starts hidden.
  lives.objFull = kit::popOnShow(body.addChild("full", at)).hide();
  addLabel(*lives.objFull, "text", game.text("lives.full"), {}, kit::headingText(32));
  kit::addSparkles(*lives.objFull, "sparkles", {0, 90}, {560, 120});
}

Object& addOffer(Object& body, std::string name, float x, std::string_view textKey) {
  Object& card = kit::addCard(body, std::move(name), {x, -130}, {300, 226});
  addLabel(card, "text", body.game().text(textKey), {0, 6}, kit::bodyText(25, {270, 40}));
  return card;
}

constexpr Vec2 offerButtonAt{0, -60}, offerButtonSize{250, 70};

void addGemOffer(LifeController& lives, Object& body, float x) {
  Object& card = addOffer(body, "gemOffer", x, "lives.refill");
  // Goes from the outside in, so that the middle heart is added last and lies on top. Place -2
  // gives x = -80, y = 56, side 48 and rotation 22; the middle one gets y = 68, side 64 and no
  // rotation.
  for (const float place : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
    const Vec2 at{place * 40, 68 - place * place * 3};
    kit::addIcon(card, "heart", "lives/heart", at, 64 - std::abs(place) * 8).object().rotation = place * -11;
  }
  lives.btnBuyHeart = kit::addPriceButton(
                          card, "btnBuyHeart", Currency::Gem, LifeController::refillPrice, offerButtonAt,
                          [&lives] { lives.BuyHeart(); }, offerButtonSize)
                          .button;
}

void addVideoOffer(LifeController& lives, Object& body, float x) {
  Object& card = addOffer(body, "videoOffer", x, "lives.gift");
  kit::addIcon(card, "heart", "lives/heart", {-20, 68}, 66);
  kit::sway(kit::addIcon(card, "clock", "icon/clock", {24, 60}, 56).object(), 10, 1.2f);
  // Only this offer sets `btnVideo`, so code that uses it must allow for a level, where it stays
  // unset.
  lives.btnVideo = kit::addButton(card, "btnLifeVideo", body.game().text("lives.watch"), offerButtonAt,
                                  {kit::Tone::Turquoise, offerButtonSize, "icon/video"})
                       .button;
}

void addWaitingAssistant(Object& body, float x) {
  addAssistantInNiche(body.addChild("assistant", {x, -128}), chosenAssistant(body.game()));
}

LifeController& addLives(Object& root, UIController& ui, bool inLevel) {
  auto& lives = root.addChild("lives").add<LifeController>();
  // Linked both ways before the panel is built. The assistant shop later reaches the panel
  // controller through this link.
  lives.uiContorller = ui;
  ui.lifeController = lives;

  const int layer = inLevel ? layers::LevelPanel : layers::Panel;
  kit::Panel& panel = kit::addPanel(root, "panelHeart", root.game().text("lives.title"),
                                    {.size = {740, 590}, .layer = layer});
  // Over the panels that lead to it.
  panel.object().order = 50;
  lives.panelHeart = panel.object();

  Object& well = kit::addWell(*panel.body, "hearts", {0, 154}, {620, 150});
  addHeartRow(lives, well.addChild("row", {0, 12}), 100);
  addRefillClock(lives, *panel.body, {0, 30});
  addGemOffer(lives, *panel.body, 160);
  if (inLevel) {
    // A level loads no life video.
    addWaitingAssistant(*panel.body, -160);
  } else {
    addVideoOffer(lives, *panel.body, -160);
  }
  return lives;
}

}  // namespace

LifeController& buildLives(Object& root, UIController& ui) { return addLives(root, ui, false); }

Object& addHeartsCounter(LifeController& lives, Object& parent, Vec2 at) {
  Object& pill = addImage(parent, "btnHearts", "ui/pill", at, Vec2{270, 52}).object();
  // The tap area is 64 high against the picture's 52, which adds 6 units above and below.
  pill.add<Button>(Vec2{270, 64}, [&lives] { lives.OpenPanelHeart(); });
  addHeartRow(lives, pill, 46);
  return pill;
}

CoreLifeManager& buildLevelLives(Object& root, UIController& ui, GoToScene& loader,
                                 std::string_view sceneName) {
  LifeController& lives = addLives(root, ui, true);
  // Sits on the life controller's own object, so the two exist for the same time.
  auto& manager = lives.object().add<CoreLifeManager>();
  manager.lifeController = lives;
  manager.gotoSence = loader;
  manager.strCoreName = sceneName;

  // The title and the text start empty; the manager holds both labels, to word the message when it
  // is needed.
  kit::Panel& panel = kit::addPanel(root, "panelNoLives", "", {.size = {620, 420}, .layer = layers::Message});
  manager.panelMessage = panel.object();
  manager.txtTitlePanelMessage = panel.title;
  kit::sway(kit::addIcon(*panel.body, "heart", "lives/socket", {0, 80}, 110).object(), 7);
  manager.txtPanelMessage = addLabel(*panel.body, "text", "", {0, -16}, kit::bodyText(30, {520, 70}));
  kit::addButton(*panel.body, "btnGetLives", root.game().text("lives.getLives"), {0, -115},
                 {.size = {250, 76}, .icon = "icon/heart"}, [&manager] { manager.openPanelLife(); });
  return manager;
}

}  // namespace kolvash
