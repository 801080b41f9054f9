/*
 * Puts a playable level together: the rule objects first, then the views that are plugged into
 * them. The hub is the shared state, where builders find what earlier steps have stored, so the
 * order of the calls in buildShopScene matters. buildRules makes the hub and its rules, and
 * loadLevel copies the current level's plan into them. Sounds and layers are then made once per
 * station.
 */
#include "scenes/shop/shop_scene.h"

#include <fmt/format.h>

#include "engine/game.h"
#include "level/audio_manager.h"
#include "level/customer_fruit.h"
#include "level/incom_manager_core.h"
#include "level/main_class_core.h"
#include "level/time_manager.h"
#include "progression/finish_gift.h"
#include "scenes/help/help.h"
#include "scenes/lives/lives.h"
#include "scenes/powerups/chocolate_panel.h"
#include "scenes/prelevel/interior_places.h"
#include "scenes/rewards/rewards.h"
#include "scenes/shared/shared.h"
#include "scenes/shop/customer_views.h"
#include "scenes/shop/level_hud.h"
#include "scenes/shop/level_panels.h"
#include "scenes/shop/shop_front.h"
#include "shell/keys.h"
#include "shell/layers.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {
namespace {

template <class T>
T& addRule(CoreControllerFruit& hub, std::string name) {
  // `hub` is assigned after the component has been added, so T's constructor can't use it.
  T& rule = hub.object().addChild(std::move(name)).add<T>();
  rule.hub = hub;
  return rule;
}

CoreControllerFruit& buildRules(Object& root, const ShopInfo& shop) {
  auto& hub = root.addChild("level").add<CoreControllerFruit>();
  hub.indexScence = shop.scene.buildIndex;
  hub.shopIndex = shop.index;
  hub.strAddCustomer = shop.strAddCustomer;
  hub.strAddTime = shop.strAddTime;
  hub.strAddTipAmount = shop.strAddTipAmount;
  hub.mainRef = addRule<MainClassCore>(hub, "shell");
  hub.mainRef->strCoreName = shop.scene.name;
  hub.incomeRef = addRule<IncomManagerCore>(hub, "takings");
  hub.timeRef = addRule<TimeManager>(hub, "time");
  hub.customerFruit = addRule<CustomerFruit>(hub, "book");
  // These two bypass addRule: Radepa is given no hub here, and CoreMiveHelp keeps it as
  // `coreControll`.
  hub.radepa = hub.object().addChild("floor").add<Radepa>();
  hub.coreMiveHelp = hub.object().addChild("help").add<CoreMiveHelp>();
  hub.coreMiveHelp->coreControll = hub;
  return hub;
}

void loadLevel(CoreControllerFruit& hub, const ShopInfo& shop) {
  // Needs the rules from buildRules. The book's `levelBegin` and `level` are set before its
  // levelNumber() is asked which plan to load.
  CustomerFruit& book = *hub.customerFruit;
  book.levelBegin = shop.levelBegin;
  book.level = shop.levelIndex(hub.store().getInt(keys::nowLevel, 1));
  const LevelDatas& plan = hub.game().service<LevelTable>().level(book.levelNumber());
  book.dataCustomers = plan.dataCustomer;
  book.timeToWaitLevel = plan.timeToWait;
  hub.timeRef->lvlTime = plan.lvlTime;
  hub.timeRef->lvlTimeWithout2AddedCustomer = plan.lvlTimeWithout2AddedCustomer;
  hub.mainRef->giftLevel = plan.gift;
  for (int star = 0; star < 3; ++star) hub.incomeRef->stars[star].coinNeeded = plan.starCoinNeeded[star];
}

AudioManager::CharacterAudio voicesOf(Game& game, int character) {
  // An event's position here is its index in the result, so reordering the names would attach
  // voices to the wrong events. The first take of "general" for character 2 is
  // "voice/2/general/0".
  constexpr std::array events{"vorood", "general", "asabaniat", "tashakor", "tahvilsari", "exit"};
  AudioManager::CharacterAudio voices;
  for (std::size_t event = 0; event < events.size(); ++event) {
    for (const int take : {0, 1}) {
      voices[event].push_back({game.sound(fmt::format("voice/{}/{}/{}", character, events[event], take))});
    }
  }
  return voices;
}

AudioManager& buildSounds(CoreControllerFruit& hub, int station) {
  struct ToolSound {
    Tool tool;
    const char* name;
    bool loop = false;
  };
  // Each name serves twice, as the name of the source's object and, after "tool/", as that of its
  // sound: "knife" plays "tool/knife". Without a third value a sound does not loop.
  constexpr ToolSound toolSounds[] = {{Tool::Tying, "tying", true},   {Tool::Cleaver, "cleaver"},
                                      {Tool::Knife, "knife"},         {Tool::MachineStart, "machine-start"},
                                      {Tool::Refill, "refill", true}, {Tool::Mop, "mop", true},
                                      {Tool::Shelf, "shelf"},         {Tool::MachineEnd, "machine-end"}};

  Object& object = hub.object().addChild("sounds" + std::to_string(station));
  auto& sounds = object.add<AudioManager>();
  sounds.timeManager = hub.timeRef;
  sounds.characterAudio = addAudioSource(object, "voice", "", {.group = MixerGroup::Voices});
  for (const auto& [tool, name, loop] : toolSounds) {
    sounds.tools[tool] = addAudioSource(object, name, std::string("tool/") + name, {.loop = loop});
  }
  // Pushed in ascending order, so that a character's number is also its index in `audioList`.
  for (int character = 0; character < CustomerFruit::countCharachter; ++character) {
    sounds.audioList.push_back(voicesOf(hub.game(), character));
  }
  return sounds;
}

Object& addStationLayer(Object& root, const std::string& name, int station) {
  Object& layer = root.addChild(name + std::to_string(station)).hide();
  layer.layer = layers::InternalMarket;
  return layer;
}

}  // namespace

void buildShopScene(Object& root, int shopIndex) {
  const ShopInfo& shop = root.game().service<Catalog>().shops()[shopIndex];
  CoreControllerFruit& hub = buildRules(root, shop);
  loadLevel(hub, shop);
  const FrontPlaces front = buildShopFront(hub, root, shop);
  buildInteriorInShop(*front.floor, shop);
  for (const int station : {0, 1}) {
    hub.audioManager[station] = buildSounds(hub, station);
    hub.mainRef->panels[station] = addStationLayer(root, "station", station);
    hub.panelCustomer[station] = addStationLayer(root, "counterCustomers", station);
    // Both layers of a station share one layer value; the order lifts the customers above the
    // station's panel.
    hub.panelCustomer[station]->order = 10;
  }
  wireCustomerViews(hub, shop);
  Object& hud = buildLevelHud(hub, root);
  buildStations(hub, root, front);
  buildShopHelp(hub, root);
  buildChocolatePanel(hub, root);

  // Comes before buildLevelLives, which dereferences `gotoSence`.
  hub.gotoSence = buildLoadingScreen(root);
  UIController& ui = buildUiController(root);
  CoreLifeManager& lives = buildLevelLives(root, ui, *hub.gotoSence, shop.scene.name);
  hub.lifeController = lives.lifeController;
  buildPausePanel(hub, root, hud);
  // `lives` refers to an object of the scene, not to a local, so the lambda can use it after this
  // function has returned, for as long as that object exists.
  buildFinishPanel(hub, root, [&lives] { lives.btnReload(); });
  // Hangs on the "body" of the finish panel, so that panel has to be built first.
  hub.mainRef->finishGift = buildFinishGift(root, ui, hub.mainRef->finishPanel->at("body"), {474, 0});
  hub.mainRef->videoAdsController = hub.mainRef->finishGift->videoAdsController;
}

}  // namespace kolvash
