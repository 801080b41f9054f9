/*
 * Puts the main scene together: a home view and a map, of which one is shown at a time, and a hud
 * that stays over both. The UI controller and the loading screen come first, because the features
 * built later are handed references to them through `MainScene`. Navigation decides which view
 * opens, depending on whether the player comes back from a level, and supplies the curtain and the
 * clouds that hide the changes. Features get their round buttons through `MainScene::addButton`,
 * which looks up name, icon, colour and place in one table.
 */
#include "scenes/main/main_scene.h"

#include "scenes/help/help.h"
#include "scenes/lives/lives.h"
#include "scenes/main/parts.h"
#include "scenes/online/online.h"
#include "scenes/powerups/main_powerups.h"
#include "scenes/rewards/rewards.h"
#include "scenes/shared/title.h"
#include "shell/level_controller.h"
#include "shell/main_audio.h"
#include "shell/save_notice.h"

namespace kolvash {
namespace {

using kit::Tone;

constexpr float railX = 580;
// Rows are 120 apart and count downwards: row 0 lies at y = 200, row 4 at -280.
constexpr float railY(int row) { return 200 - 120.f * row; }

struct MenuLook {
  // Names the object and, after `main.`, the text of its caption, so a new name needs a text as
  // well.
  const char* name;
  const char* icon;
  Tone tone;
  Vec2 at;
};

/// In the order of MenuButton.
constexpr MenuLook menuLooks[] = {
    {"btnMissions", "icon/missions", Tone::Turquoise, {-railX, railY(0)}},
    {"btnAchievements", "icon/trophy", Tone::Plum, {-railX, railY(1)}},
    {"btnWheel", "icon/wheel", Tone::Lapis, {-railX, railY(2)}},
    {"btnPowerups", "icon/chocolate", Tone::Saffron, {-railX, railY(4)}},
    {"btnAccount", "icon/cloud", Tone::Lapis, {railX, railY(0)}},
    {"btnInvite", "icon/invite", Tone::Saffron, {railX, railY(3)}},
    {"btnShare", "icon/share", Tone::Green, {railX, railY(1)}},
    {"btnFullAd", "icon/video", Tone::Turquoise, {250, railY(4)}},
    {"btnFree", "icon/gift", Tone::Plum, {railX, railY(2)}},
    {"btnExit", "icon/exit", Tone::Red, {railX, railY(4)}},
};

void addMusic(Object& root) {
  Object& music =
      addAudioSource(root, MainAudio::id, "music/menu", {.group = MixerGroup::Music, .loop = true}).object();
  music.tag = MainAudio::id;
  music.add<MainAudio>();
}

/// The loading screen's picture, which rises after `pause` seconds. What it has uncovered takes taps.
void addCurtain(Object& root, float pause) {
  Object& curtain = root.addChild("curtain");
  curtain.layer = layers::Loading;
  curtain.order = -1;
  Object& title = addTitlePicture(curtain);
  // On the picture and not on the curtain, so that the blocked area rises along with it.
  title.add<Blocker>();
  kit::addRibbon(title, "motto", root.game().text("shared.motto"), {0, -304}, 380);

  // The rise takes 0.38 s: it ends at 1 s after a level and at 0.38 s on a launch.
  const float end = pause + 0.38f;
  Animator& rise = animate(curtain, Clip()
                                        .y(title.name, {{pause, 0}, {end, stageSize.y + 20, Ease::In}})
                                        .shown(title.name, {{0, true}, {end, false}}));
  // The picture blocks taps until this animation has moved and hidden it, so it must not count as
  // mere ornament.
  rise.decorative = false;
  // Follows unscaled time, so that a slowed or stopped game clock can't hold the picture in place.
  rise.unscaled = true;
}

/// Clouds that part between the views.
void addCover(MainScene& scene) {
  Object& clouds = scene.root.addChild("cover").hide();
  clouds.layer = layers::Loading;
  clouds.order = -1;
  clouds.add<Blocker>();
  scene.goToScene.enterToScene = clouds.add<EnterToScene>();
  // Stays opaque for the first 0.15 s, while the views change behind it, and is gone at 0.6 s; the
  // clouds take until 0.95 s to leave.
  kit::decorate(addRectangle(clouds, "mist", kit::white, {}, stageSize).object(),
                Clip().alpha("", {{0, 1}, {0.15f, 1}, {0.6f, 0}}));
  for (int i = 0; i < 6; ++i) {
    // Even clouds leave to the left and odd ones to the right: cloud 0 goes from x = -220 to
    // -1060, cloud 5 from 370 to 1060.
    const float side = i % 2 ? 1 : -1;
    Object& cloud = addImage(clouds, "cloud", "town/cloud", {0, 230 - 100.f * i}).object().setScale(3.6f);
    kit::decorate(cloud, Clip().x("", {{0, side * (220 + 30 * i)}, {0.95f, side * 1060, Ease::In}}));
  }
}

void addNavigation(MainScene& scene) {
  Game& game = scene.root.game();
  // Reads the flag and clears it in one step, so that the next build opens on the home view unless
  // a level sets it again.
  const bool backFromLevel = std::exchange(game.service<MapVisit>().leftForLevel, false);
  // A launch keeps nobody waiting.
  addCurtain(scene.root, backFromLevel ? 0.62f : 0);
  addCover(scene);
  // Holds the addresses of the two views and not `scene`, because the button actions that copy
  // this lambda outlive it. The views are switched together, so exactly one of them is shown.
  const auto showMap = [home = &scene.home, map = &scene.map](bool shown) {
    home->setShown(!shown);
    map->setShown(shown);
  };
  showMap(backFromLevel);

  const auto play = [showMap, go = &scene.goToScene] {
    go->btnGoToMap();
    showMap(true);
  };
  const kit::TextButton start = kit::addButton(scene.home, "btnPlay", game.text("main.play"), {0, -290},
                                               {Tone::Green, {330, 100}, "icon/play"}, play);
  start.object.layer = layers::Interface;
  kit::pulse(start.object, 0.04f, 1.4f);

  // The rail keeps the menu's round buttons apart from the levels that pass under them.
  Image& rail = addImage(scene.map, "rail", "map/rail", {-railX + 6, 0}, Vec2{132, stageSize.y});
  rail.object().layer = layers::Interface;
  // `size` can be read here because the rail was created with an explicit one.
  rail.object().add<Blocker>(*rail.size);
  // Takes the same place as `btnPowerups` on the home view; the two don't collide, since one of
  // the views is hidden.
  const kit::RoundButton back = kit::addRoundButton(scene.map, "btnHome", "icon/home", {-railX, railY(4)},
                                                    Tone::Saffron, [showMap] { showMap(false); });
  back.object.layer = layers::Interface;
  kit::addCaption(back, game.text("map.home"));
}

void addExit(MainScene& scene) {
  Game& game = scene.root.game();
  kit::Panel& panel =
      kit::addPanel(scene.root, "panelExit", game.text("main.exitTitle"), {.size = {820, 420}});
  Object& well = kit::addWell(*panel.body, "picture", {-246, -12}, {230, 290});
  addShopFront(well, "shop", shopPicture(0, false), game.text("shared.game"), {0, -112}, 0.7f);
  Label& question =
      addLabel(*panel.body, "text", game.text("main.exitQuestion"), {122, 44}, kit::bodyText(30, {460, 150}));
  kit::addButton(*panel.body, "stay", game.text("main.exitNo"), {240, -116}, {}, [&panel] { panel.close(); });
  kit::addButton(*panel.body, "exit", game.text("main.exitYes"), {6, -116}, {Tone::Red},
                 [ui = &scene.ui] { ui->ExitGame(); });
  scene.addButton(MenuButton::Exit, [&panel, &question, &game] {
    // While progress can't be written, leaving loses what wasn't, and the question says so.
    const bool unsaved = game.platform().saves->trouble != SaveTrouble::None;
    // Chosen again at each tap, so the plain question returns once saving works.
    question.setText(game.text(unsaved ? "main.exitUnsaved" : "main.exitQuestion"));
    panel.open();
  });
}

void addFeatures(MainScene& scene) {
  // The lives come first because the counter and the shop are built on them; likewise the ads come
  // before the home ads and the wheel.
  LifeController& lives = buildLives(scene.root, scene.ui);
  addHeartsCounter(lives, scene.hud, {-480, 318});
  // Fills row 3 of the left rail, which `menuLooks` leaves free.
  buildAssistantShop(scene.root, lives, scene.hud, {-railX, railY(3)});

  VideoAdsController& ads = buildMenuAds(scene.root, scene.ui);
  addHomeAds(scene, ads);
  buildMissions(scene);
  buildAchievements(scene);
  buildWheel(scene, ads);
  buildMainPowerups(scene);
  addOnlineServices(scene);
}

}  // namespace

kit::RoundButton MainScene::addButton(MenuButton which, Button::Action action) const {
  const MenuLook& look = menuLooks[static_cast<int>(which)];
  // Buttons up to `Wheel` hang on the hud and stay in sight over the map; the later ones hang on
  // `home` and vanish with it.
  Object& parent = which <= MenuButton::Wheel ? hud : home;
  const kit::RoundButton button =
      kit::addRoundButton(parent, look.name, look.icon, look.at, look.tone, std::move(action));
  button.object.layer = layers::Interface;
  kit::addCaption(button, root.game().text(std::string("main.") + look.name));
  return button;
}

// `scene` is a local that ends with this function, while the objects and controllers it refers to
// live on. Actions kept by the builders must therefore hold those, never `scene` itself.
void buildMainScene(Object& root) {
  // The hub starts before the music does, so that it can silence a second copy.
  MainScene scene{.root = root,
                  .ui = buildUiController(root),
                  .goToScene = buildLoadingScreen(root),
                  .home = root.addChild("home"),
                  .map = root.addChild("map"),
                  .hud = root.addChild("hud")};
  scene.hud.layer = layers::Interface;
  addMusic(root);
  addBalanceCounters(scene.ui, scene.hud, {362, 318});

  buildHomeView(scene.home);
  buildMap(scene);
  buildMapPanels(scene);
  buildSettings(scene);
  addNavigation(scene);
  addExit(scene);
  addFeatures(scene);
  buildMapHelp(scene);
  root.add<SaveNotice>().uiController = scene.ui;
}

}  // namespace kolvash
