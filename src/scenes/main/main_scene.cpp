#include "scenes/main/main_scene.h"

#include "scenes/lives/lives.h"
#include "scenes/main/parts.h"
#include "scenes/online/online.h"
#include "scenes/powerups/main_powerups.h"
#include "scenes/rewards/rewards.h"
#include "scenes/shared/title.h"
#include "shell/level_controller.h"
#include "shell/main_audio.h"

namespace kolvash {
namespace {

using kit::Tone;

constexpr float railX = 580;
constexpr float railY(int row) { return 186 - 112.f * row; }

struct MenuLook {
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
    {"btnPowerups", "icon/chocolate", Tone::Saffron, {104 - railX, railY(3)}},
    {"btnAccount", "icon/cloud", Tone::Lapis, {railX, railY(0)}},
    {"btnInvite", "icon/invite", Tone::Saffron, {railX, railY(3)}},
    {"btnShare", "icon/share", Tone::Green, {railX, railY(1)}},
    {"btnFullAd", "icon/video", Tone::Turquoise, {railX, railY(2)}},
    {"btnFree", "icon/gift", Tone::Plum, {railX, -288}},
    {"btnExit", "icon/exit", Tone::Red, {-railX, -288}},
};

void addMusic(Object& root) {
  Object& music =
      addAudioSource(root, MainAudio::id, "music/menu", {.group = MixerGroup::Music, .loop = true}).object();
  music.tag = MainAudio::id;
  music.add<MainAudio>();
}

/// At first the cover is the title picture, fading; between the views it is clouds that part.
Object& addCover(MainScene& scene) {
  Object& cover = scene.root.addChild("cover");
  cover.layer = layers::Loading;
  cover.order = -1;
  cover.add<Blocker>();
  scene.goToScene.enterToScene = cover.add<EnterToScene>();

  Object& title = addTitlePicture(cover);
  kit::addRibbon(title, "motto", scene.root.game().text("shared.motto"), {0, -304}, 380);
  kit::decorate(title, Clip().y("", {{0, 0}, {0.62f, 0}, {1, stageSize.y + 20, Ease::In}}));

  Object& clouds = cover.addChild("clouds").hide();
  kit::decorate(addRectangle(clouds, "mist", kit::white, {}, stageSize).object(),
                Clip().alpha("", {{0, 1}, {0.15f, 1}, {0.6f, 0}}));
  for (int i = 0; i < 6; ++i) {
    const float side = i % 2 ? 1 : -1;
    Object& cloud = addImage(clouds, "cloud", "town/cloud", {0, 230 - 100.f * i}).object().setScale(3.6f);
    kit::decorate(cloud, Clip().x("", {{0, side * (220 + 30 * i)}, {0.95f, side * 1060, Ease::In}}));
  }
  return cover;
}

void addNavigation(MainScene& scene) {
  Game& game = scene.root.game();
  Object& cover = addCover(scene);
  const auto showMap = [home = &scene.home, map = &scene.map](bool shown) {
    home->setShown(!shown);
    map->setShown(shown);
  };
  showMap(std::exchange(game.service<MapVisit>().leftForLevel, false));

  const auto play = [showMap, &cover, go = &scene.goToScene] {
    cover.at("titlePicture").hide();
    cover.at("clouds").show();
    go->btnGoToMap();
    showMap(true);
  };
  const kit::TextButton start = kit::addButton(scene.home, "btnPlay", game.text("main.play"), {0, -290},
                                               {Tone::Green, {330, 100}, "icon/play"}, play);
  start.object.layer = layers::Interface;
  kit::pulse(start.object, 0.04f, 1.4f);

  // The rail keeps the menu's round buttons apart from the levels that pass under them.
  Image& rail = kit::addPlate(scene.map, "rail", Color::hex(0x1d5560, 0.92f), {-railX - 10, -72}, {148, 636});
  rail.object().layer = layers::Interface;
  rail.object().add<Blocker>(*rail.size);
  const kit::RoundButton back = kit::addRoundButton(scene.map, "btnHome", "icon/home", {-railX, -288},
                                                    Tone::Saffron, [showMap] { showMap(false); });
  back.object.layer = layers::Interface;
  kit::addCaption(back, game.text("map.home"));
}

void addExit(MainScene& scene) {
  Game& game = scene.root.game();
  kit::Panel& panel =
      kit::addPanel(scene.root, "panelExit", game.text("main.exitTitle"), {.size = {640, 380}});
  addLabel(*panel.body, "text", game.text("main.exitQuestion"), {0, 36}, kit::bodyText(30, {520, 150}));
  kit::addButton(*panel.body, "stay", game.text("main.exitNo"), {125, -100}, {}, [&panel] { panel.close(); });
  kit::addButton(*panel.body, "exit", game.text("main.exitYes"), {-125, -100}, {Tone::Red},
                 [ui = &scene.ui] { ui->ExitGame(); });
  scene.addButton(MenuButton::Exit, [&panel] { panel.open(); });
}

void addFeatures(MainScene& scene) {
  LifeController& lives = buildLives(scene.root, scene.ui);
  addHeartsCounter(lives, scene.hud, {-480, 318});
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
  Object& parent = which <= MenuButton::Wheel ? hud : home;
  const kit::RoundButton button =
      kit::addRoundButton(parent, look.name, look.icon, look.at, look.tone, std::move(action));
  button.object.layer = layers::Interface;
  kit::addCaption(button, root.game().text(std::string("main.") + look.name));
  return button;
}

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
}

}  // namespace kolvash
