/*
 * Builds the level's fixed display and hands its changing parts to the objects that drive them:
 * the hand to the time manager, the counts to the hub, the bar and coins to the income manager.
 * buildLevelHud starts it all, and the hub's references must be set before then. Parts that appear
 * only at times are created hidden.
 */
#include "scenes/shop/level_hud.h"

#include "engine/audio.h"
#include "level/bar_script.h"
#include "level/incom_manager_core.h"
#include "level/main_class_core.h"
#include "level/time_manager.h"
#include "scenes/kit/kit.h"

namespace kolvash {
namespace {

constexpr float topRow = 312;
// Shared by the bar's coin and the payment's flight, so the coins land on the icon even if it is
// moved.
constexpr Vec2 coinIcon{180, topRow};

void buildClock(CoreControllerFruit& hub, Object& hud) {
  Object& clock = addImage(hud, "clock", "shop/clock", {-502, topRow}).object();
  hub.timeRef->imgClockHand = addImage(clock, "hand", "shop/clock-hand").object();
}

void buildCustomerCounts(CoreControllerFruit& hub, Object& hud) {
  Object& toCome = addImage(hud, "customersToCome", "shop/plate", {-399, topRow}, Vec2{92, 50}).object();
  addImage(toCome, "icon", "shop/customers", {-26, 4});
  hub.txtCountCustomer = addLabel(toCome, "count", "", {22, 0}, kit::outlinedText(26));

  Object& waiting = addImage(hud, "customersWaiting", "shop/customers", {-586, -206}).object().hide();
  const kit::Labelled badge = kit::addBadge(waiting, "count", {20, 34}, "");
  hub.objNumberCustomer = kit::popOnShow(waiting);
  hub.txtNumberCustomer = badge.label;
}

void buildIncomeBar(IncomManagerCore& income, Object& hud) {
  constexpr float width = IncomManagerCore::barWidth;
  addImage(hud, "incomePlate", "shop/plate", {-8, topRow}, Vec2{400, 50});
  kit::addIcon(hud, "coin", "icon/coin", coinIcon, 70);
  income.nowIncomeTxt = addLabel(hud, "income", amount(0), {106, topRow}, kit::outlinedText(28));

  // It reads from the right, like the stars of the finish panel and the map: its origin is its right end
  // and its x runs leftward, so that it fills from there and the stars' places are measured from there.
  Object& bar = hud.addChild("incomeBar", {60, topRow});
  bar.scale.x = -1;
  addImage(bar, "track", "shop/income", {width / 2, 0}).color = Color::hex(0x3a2420);
  income.coinBar = bar.add<BarScript>();
  income.coinBar->content = addImage(bar, "fill", "shop/income", {width / 2, 0});
  income.coinBar->content->fillAmount = 0;
  for (int index = 0; index < 3; ++index) {
    const std::string name = "star" + std::to_string(index + 1);
    IncomManagerCore::Star& star = income.stars[index];
    // The marker is left at the bar's origin and carries the grey star, the lit star and the
    // burst, so moving it moves all three.
    Object& marker = bar.addChild(name);
    star.marker = marker;
    star.starDeactive = kit::addIcon(marker, "grey", "icon/star-grey", {0, 3}, 52).object();
    star.star = kit::popOnShow(kit::addIcon(marker, "lit", "icon/star", {0, 3}, 60).object().hide(), 2.2f);
    star.starParticle = kit::addBurst(marker, "burst", {}, 70).hide();
    // The source belongs to the income manager's object and not to the marker.
    star.audio = addAudioSource(income.object(), name, "level/" + name);
  }
}

/// The customer's coins hop on the counter and then fly to the bar.
void buildCoinAnimation(IncomManagerCore& income, Object& hud) {
  constexpr Vec2 paidAt{-470, -160};
  // The holder stays at the display's origin, so the counter's point and the icon's can be used as
  // they are in the keys below.
  Object& coins = hud.addChild("payment").hide();
  Clip flight;
  for (int index = 0; index < 4; ++index) {
    const std::string name = "coin" + std::to_string(index);
    kit::addIcon(coins, name, "icon/coin", {}, 56);
    // Each coin starts 0.07 after the one before; the last starts at 0.21, lands at 1.21 and has
    // faded by 1.31.
    const float late = 0.07f * index;
    // The resting coins are spread evenly around the paying point, at −54, −18, 18 and 54, with
    // every second one 14 lower.
    const Vec2 rest = paidAt + Vec2{36.f * index - 54, index % 2 * -14.f};
    flight
        .move(name, {{late, paidAt + Vec2{0, 50}},
                     {late + 0.18f, rest + Vec2{0, 90}, Ease::Out},
                     {late + 0.38f, rest, Ease::In},
                     {late + 0.55f, rest},
                     {late + 1, coinIcon, Ease::In}})
        .alpha(name, {{late, 0}, {late + 0.08f, 1}, {late + 1, 1}, {late + 1.1f, 0}});
  }
  // The clip's tracks name the coins, so it has to play on the holder that has them as children.
  animate(coins, flight);
  income.coin = coins;
  income.particleCoin = kit::addBurst(hud, "paymentBurst", coinIcon, 80).hide();
  income.cash = addImage(hud, "doubleTip", "shop/cash", paidAt + Vec2{0, -56}).object().hide();
  addLabel(*income.cash, "factor", shape("×2"), {44, 16}, kit::outlinedText(30));
  kit::popOnShow(*income.cash);
  income.coinCollectAudio = addAudioSource(income.object(), "coin", "level/coin");
}

}  // namespace

Object& buildLevelHud(CoreControllerFruit& hub, Object& root) {
  Object& hud = root.addChild("hud");
  hud.layer = layers::Interface;
  buildClock(hub, hud);
  buildCustomerCounts(hub, hud);
  buildIncomeBar(*hub.incomeRef, hud);
  buildCoinAnimation(*hub.incomeRef, hud);

  MainClassCore& shell = *hub.mainRef;
  // Both buttons share one spot, so no more than one should show at a time. Each captures its
  // station by value, because the loop's variable is gone by the time of a press.
  for (const int station : {0, 1}) {
    const kit::RoundButton back = kit::addRoundButton(
        hud, "btnBack" + std::to_string(station), "icon/back", {-570, -290}, kit::Tone::Saffron,
        [&hub, station] { hub.close(station); }, 88);
    shell.btnBacks[station] = back.object.hide();
  }
  // The list keeps a bare pointer, so the display must live as long as the shell uses it.
  shell.panelDontDeactives.push_back(&hud);
  return hud;
}

}  // namespace kolvash
