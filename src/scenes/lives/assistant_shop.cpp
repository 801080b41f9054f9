/*
 * Builds the assistants' panel, with a card for each entry of the table, and the round button that
 * opens it. A card's component first gets its shop and its assistant; then three helpers add the
 * picture, the abilities and the purchase, and store in the component the parts that change later.
 * Texts that start empty are left for the controllers. The life controller must already know its
 * UI controller, because the shop finds the panel controller through it.
 */
#include "progression/assistant_controller.h"
#include "scenes/figures/figures.h"
#include "scenes/kit/kit.h"
#include "scenes/lives/lives.h"
#include "shell/panel_controller.h"
#include "shell/ui_controller.h"

namespace kolvash {
namespace {

constexpr Vec2 cardSize{264, 530};
// Card centres lie 276 apart, which leaves 12 units between cards 264 wide. `priceY` serves both
// the price row and the words laid over it in the golden state.
constexpr float cardPitch = 276, priceY = -156;

void addIntroduction(AssistantPrefab& card) {
  Object& face = card.object();
  addAssistantInNiche(face.addChild("picture", {0, 138}), *card.assistant);
  card.txtName = kit::addSign(face, "name", "", {0, 8}, {232, 52}).label;
  addLabel(face, "motto", card.assistant->motto, {0, -36}, kit::noteText(21, {240, 32}));
}

void addAbilities(AssistantPrefab& card) {
  Object& face = card.object();
  for (int i = 0; i < heartSlots; ++i) {
    // Heart 0 lies at x = 84 and heart 4 at -84, so the row runs from right to left. The hearts
    // start hidden, each over a pale socket that stays.
    const Vec2 at{(2 - i) * 42.f, -74};
    kit::addIcon(face, "socket", "lives/socket", at, 36).color = kit::white.withAlpha(0.45f);
    card.imgEnergy.push_back(
        &kit::addIcon(face, "life" + std::to_string(i), "lives/heart", at, 38).object().hide());
  }
  Object& pace = face.addChild("pace", {0, -113});
  addLabel(pace, "before", face.game().text("lives.refillTime"), {-28, 0},
           kit::bodyText(21, {}, Align::Left));
  card.txtTime = addLabel(pace, "time", "", {-44, 0}, kit::headingText(26));
  // Its rule keeps plain digits, but it is read inside the Persian sentence around it.
  card.txtTime->style.persianDigits = true;
  addLabel(pace, "after", face.game().text("lives.seconds"), {-60, 0}, kit::bodyText(21, {}, Align::Right));
}

void addPurchase(AssistantPrefab& card) {
  Object& face = card.object();
  Game& game = face.game();
  card.imgCost = kit::addWell(face, "cost", {0, priceY}, {232, 48});
  // The coins read first, and each icon lies on the left of its figure, as on every counter.
  kit::addIcon(*card.imgCost, "coinIcon", "icon/coin", {24, 0}, 36);
  card.txtCoin = addLabel(*card.imgCost, "coin", "", {46, 0}, kit::bodyText(24, {}, Align::Left));
  kit::addIcon(*card.imgCost, "gemIcon", "icon/gem", {-78, 0}, 36);
  card.txtGem = addLabel(*card.imgCost, "gem", "", {-56, 0}, kit::bodyText(24, {}, Align::Left));

  const auto buy = kit::addButton(face, "btnBuy", game.text("lives.hire"), {0, -218}, {.size = {232, 66}});
  card.btnBuyAssistant = buy.button;
  card.txtBtnShagerd = buy.label;
  buy.label.style.outlineColor = kit::ink;

  // Lies between the button's face and its label, and turns the button golden.
  card.objActive = buy.icon.object().hide();
  // The button was given no icon, so its icon slot is reused: as large as the face and moved to
  // its centre, it covers the face while shown.
  buy.icon.setSprite(kit::toned("ui/button", kit::Tone::Saffron)).size = buy.face.size;
  card.objActive->position = {};
  // Offsets here count from the button at y = -218: 62 puts the words at -156, on the price row,
  // and 356 puts the sparkles at 138, around the picture. As children of `objActive`, they show
  // and hide with it.
  addLabel(*card.objActive, "text", game.text("lives.atWork"), {0, priceY + 218}, kit::headingText(24));
  kit::addSparkles(*card.objActive, "sparkles", {0, 356}, {200, 180});
  kit::addBurst(*card.objActive, "burst", {0, 356}, 120);

  card.objOwned = face.addChild("owned", {0, -196}).hide();
  kit::addIcon(*card.objOwned, "check", "icon/check", {0, 22}, 52).color = kit::leaf;
  addLabel(*card.objOwned, "text", game.text("lives.owned"), {0, -28}, kit::noteText(23));
}

}  // namespace

void addAssistantInNiche(Object& parent, const AssistantInfo& assistant) {
  // Ids count from 1, pictures and figures from 0: assistant 3 uses niche 2. Its phase of 1.4
  // keeps it out of step with its neighbours.
  const int index = assistant.id - 1;
  addImage(parent, "niche", "lives/niche/" + std::to_string(index));
  Skeleton& figure = buildAssistantFigure(parent, "figure", index, Facing::Front);
  figure.object().setScale(0.62f).position = {0, -97};
  figure.phase = 0.7f * static_cast<float>(index);
}

void buildAssistantShop(Object& root, LifeController& lives, Object& buttonParent, Vec2 buttonAt) {
  Game& game = root.game();
  kit::Panel& panel =
      kit::addPanel(root, "panelShagerd", game.text("lives.assistants"), {.size = {1180, 640}});
  auto& shop = root.addChild("assistantShop").add<AssistantController>();
  shop.lifeController = lives;
  shop.panelController = lives.uiContorller->object().get<PanelController>();
  shop.animPanelShagerd = panel.animator;

  const auto& table = assistants(game);
  for (const AssistantInfo& assistant : table) {
    const int index = assistant.id - 1;
    // Centres the row and runs it from right to left: of four cards, the first lies at 1.5 * 276 =
    // 414 and the last at -414. This relies on ids that run from 1 without gaps.
    const Vec2 at{(static_cast<float>(table.size() - 1) / 2 - index) * cardPitch, -8};
    auto& card = kit::addCard(*panel.body, "assistant" + std::to_string(assistant.id), at, cardSize)
                     .add<AssistantPrefab>();
    card.shop = shop;
    // Must be set before the helpers below, which read the assistant's motto and id.
    card.assistant = assistant;
    card.sprBtnAssistant = game.sprite("figures/assistant/" + std::to_string(index) + "/portrait");
    addIntroduction(card);
    addAbilities(card);
    addPurchase(card);
    shop.assistnatPrefab.push_back(&card);
  }

  const auto button = kit::addRoundButton(buttonParent, "btnShagerd", "figures/assistant/0/portrait",
                                          buttonAt, kit::Tone::Saffron, [&panel] { panel.open(); });
  button.icon.fitInto({76, 76});
  kit::addCaption(button, game.text("lives.assistant"));
  shop.imgBtnShagerd.push_back(&button.icon);
}

}  // namespace kolvash
