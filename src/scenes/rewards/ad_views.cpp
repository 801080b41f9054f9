// The card that every ad shows on, the home view's ads and the finish gift's button.
#include "engine/data.h"
#include "online/house_ads.h"
#include "online/video_ads_controller.h"
#include "progression/finish_gift.h"
#include "progression/life_controller.h"
#include "scenes/main/main_scene.h"
#include "scenes/rewards/rewards.h"

namespace kolvash {
namespace {

using namespace kit;

// The poster, title and text start empty and the ads object gets hold of each, so one card serves
// every poster. A second call for the same HouseAds would rebind it to a new card and leave the
// first one unused.
void addAdCard(Object& root, HouseAds& ads) {
  Game& game = root.game();
  Panel& panel =
      addPanel(root, "panelAd", game.text("rewards.ad"), {.size = {940, 560}, .layer = layers::Message});
  // The notices in shared.cpp use the Message layer too, and they set no order of their own.
  panel.object().order = 10;
  panel.closeButton->onClick = [&ads] { ads.closeEarly(); };
  ads.card = panel.object();

  Object& body = *panel.body;
  addGlow(body, "glow", {-240, 24}, 440);
  ads.imgPoster = addImage(body, "poster", "", {-240, 20});
  bob(ads.imgPoster->object());
  ads.txtTitle = addLabel(body, "name", "", {170, 130}, headingText(44, {480, 80}));
  addImage(body, "divider", "ui/divider", {170, 70});
  ads.txtText = addLabel(body, "text", "", {170, -36}, bodyText(36, {400, 160}));
  // It fills from the right, as every bar of the game reads, starting by its clock.
  ads.imgProgress = addProgressBar(body, "progress", {-36, -204}, {740, 34}, Tone::Saffron).fill;
  ads.imgProgress->fill = Image::Fill::FromRight;
  // The bar is 740 wide around -36 and so ends at 334; the clock, 68 wide around 384, begins at
  // 350, just past the end from which the bar fills.
  Object& clock =
      addImage(body, "countdown", toned("ui/round", Tone::Lapis), {384, -202}, Vec2{68, 68}).object();
  ads.txtCountdown = addLabel(clock, "seconds", "", {0, 3}, outlinedText(32));
}

// Both components sit on one object, and the controller reaches the posters through `network`.
// Each call reads the posters and builds a card again, so a scene should come through here once.
VideoAdsController& buildAds(Object& root, UIController& ui) {
  Object& owner = root.addChild("ads");
  auto& network = owner.add<HouseAds>();
  for (const DataNode& ad : root.game().data("house_ads.json").items()) {
    network.posters.push_back(
        {"rewards/poster/" + ad["picture"].text(), ad["title"].text(), ad["text"].text()});
  }
  addAdCard(root, network);

  auto& ads = owner.add<VideoAdsController>();
  ads.network = network;
  ads.uiController = ui;
  return ads;
}

}  // namespace

VideoAdsController& buildMenuAds(Object& root, UIController& ui) {
  VideoAdsController& ads = buildAds(root, ui);
  ads.isMain = true;
  // The button is looked up now and not at the click, so ui.lifeController has to be set before
  // this runs.
  ui.lifeController->btnVideo->onClick = [&ads] { ads.BtnLife(); };
  return ads;
}

void addHomeAds(MainScene& scene, VideoAdsController& ads) {
  ads.btnFullMain = scene.addButton(MenuButton::FullAd, [&ads] { ads.showFullMainAd(); }).object;

  constexpr Vec2 boardSize{304, 112};
  Object& board =
      addImage(scene.home, "panelNative", "town/notice-board", MainScene::noticeBoardPlace).object().hide();
  board.layer = layers::Interface;
  board.add<Button>(boardSize, [&ads] { ads.ShowNativeMain(); });
  popOnShow(board, 0.8f);
  ads.panelNative = board;
  // The icon covers 67 to 137 across and the text box -138 to 66, so widening either one makes
  // them overlap.
  ads.iconTablo = addImage(board, "icon", "", {102, 0}, Vec2{70, 70});
  ads.txtNative = addLabel(board, "text", "", {-36, 2}, {.size = 20, .color = cream, .box = {204, 84}});
}

FinishGift& buildFinishGift(Object& root, UIController& ui, Object& finishPanel, Vec2 at) {
  VideoAdsController& ads = buildAds(root, ui);
  ads.isCore = true;
  // The gift joins the object that holds the ads, so the two live and go together.
  auto& gift = ads.object().add<FinishGift>();
  ui.finishGift = gift;
  gift.gifts = readFinishGifts(root.game());
  gift.videoAdsController = ads;
  gift.uiController = ui;

  Object& button = finishPanel.addChild("btnGift", at).hide();
  gift.btnGift = button.add<Button>(Vec2{150, 190});
  gift.btnGift->clickSound = "";
  popOnShow(button);
  addGlow(button, "glow", {0, 30}, 240);
  sway(addIcon(button, "box", "icon/gift", {0, 34}, 112).object(), 6, 1.2f);
  addIcon(button, "video", "icon/video", {48, 0}, 52);
  const Labelled amount = addCounter(button, "amount", "icon/coin", {4, -58}, 150);
  gift.txtValue = amount.label;
  gift.imgCoin = amount.object.at("icon");
  // The gem takes the place of the counter's own coin icon, and both belong to the one label.
  // Moving the coin moves the gem with it, as the position is read from it.
  gift.imgGem = addIcon(amount.object, "gem", "icon/gem", gift.imgCoin->position, 60).object();
  return gift;
}

}  // namespace kolvash
