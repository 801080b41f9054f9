// The wheel of fortune on its stand, with its lights, its pointer and the guide beside it.
#include <cmath>
#include <numbers>

#include "engine/unicode.h"
#include "online/video_ads_controller.h"
#include "progression/wheel_fortune_script.h"
#include "scenes/figures/figures.h"
#include "scenes/main/main_scene.h"
#include "scenes/rewards/rewards.h"

namespace kolvash {
namespace {

using namespace kit;

constexpr float bayAngle = 360.f / wheelPrizeCount;
constexpr int bulbCount = 16;
constexpr Vec2 wheelAt{-240, 12};
constexpr float sideX = 350;

/// Makes the pointer flick over the pegs, the bulbs chase the disc and the guide talk about it.
class WheelMotion : public Component {
public:
  Ref<WheelFortuneScript> wheel;
  Ref<Object> pointer;
  std::vector<Object*> lights;
  Ref<Skeleton> guide;
  /// What the guide says before a free spin, before a video spin and while the wheel rests.
  std::array<Ref<Object>, 3> sayings;
  /// The coin and gem counters, which stay in sight for the prizes to fly to.
  Ref<Object> balances;
  /// The prizes' amounts, which lie along their bays and turn over in the lower half of the disc, so that
  /// none reads upside down.
  std::vector<Object*> amounts;

protected:
  // After the turn of the frame.
  void lateUpdate() override {
    for (Object* amount : amounts) {
      const float tilt = std::remainder(wheel->objWheel->rotation + amount->parent()->rotation, 360.f);
      amount->rotation = std::abs(tilt) > 90 ? 180.f : 0.f;
    }
  }

  void update() override {
    const float angle = wheel->objWheel->rotation + bayAngle / 2;
    const int bay = static_cast<int>(angle / bayAngle);
    if (wheel->spinning() && bay == lastBay_ + 1) {
      game().playSound("ui/tick");
      flick_ = 26;
    }
    lastBay_ = bay;
    flick_ = std::max(0.f, flick_ - 170 * game().deltaTime());
    pointer->rotation = -flick_;

    const bool resting = wheel->objDeactive->shown();
    const int saying = wheel->spinning() ? -1 : resting ? 2 : wheel->btnWheelVideo->object().shown();
    for (int i = 0; i < std::ssize(sayings); ++i) sayings[i]->setShown(i == saying);
    guide->play(wheel->spinning() ? "point" : resting ? "idle" : "talk");

    const int beat = static_cast<int>(game().unscaledTime() * (wheel->objWinner->shown() ? 5 : 2));
    for (int i = 0; i < bulbCount; ++i) {
      lights[i]->setShown(wheel->spinning() ? (i + bay) % 4 == 0 : !resting && (i + beat) % 2 == 0);
    }
  }

  void onEnable() override {
    // A panel that is opened again doesn't cheer for an old prize.
    wheel->objWinner->hide();
    balances->layer = layers::Help;
  }
  void onDisable() override { balances->layer = layers::Interface; }

private:
  int lastBay_ = 0;
  float flick_ = 0;
};

/// Digits and the times sign, which are set larger than words.
bool isFigure(std::string_view amount) {
  return std::ranges::all_of(toCodePoints(amount), [](char32_t c) { return isDigit(c) || c == U'×'; });
}

void addPrizes(WheelMotion& motion) {
  WheelFortuneScript& wheel = *motion.wheel;
  Game& game = wheel.game();
  // A figure alone lies on its side in the side bays, where «۱» reads as a dash and «۸» as an arrow; with
  // its sign it reads as an amount whichever way it lies.
  const std::pair<std::string_view, std::string> prizes[wheelPrizeCount] = {
      {"icon/chocolate", "×" + amount(5)},
      {"icon/double-tip", "×" + amount(1)},
      {"icon/heart", game.text("rewards.prizeLives")},
      {"icon/gift", game.text("rewards.prizePack")},
      {"rewards/prize/coins", "×" + amount(300)},
      {"icon/auto-delivery", "×" + amount(1)},
      {"icon/fast-assistant", "×" + amount(1)},
      {"rewards/prize/gems", "×" + amount(8)},
  };
  for (int i = 0; i < wheelPrizeCount; ++i) {
    // The bays follow each other clockwise, so turning the disc back by as much brings one to the top.
    wheel.maxRotaiton[i] = i * bayAngle;
    Object& bay = wheel.objWheel->addChild("prize" + std::to_string(i));
    bay.rotation = -wheel.maxRotaiton[i];
    const auto& [icon, amount] = prizes[i];
    addIcon(bay, "icon", icon, {0, 178}, 78);
    if (WheelPrize(i) == WheelPrize::Lives) addIcon(bay, "endless", "icon/infinity", {0, 181}, 44);
    motion.amounts.push_back(
        &addLabel(bay, "amount", amount, {0, 121}, outlinedText(isFigure(amount) ? 32 : 21)).object());
  }
}

void addWheel(WheelMotion& motion, Object& body) {
  WheelFortuneScript& wheel = *motion.wheel;
  Object& frame = body.addChild("wheel", wheelAt);
  addGlow(frame, "glow", {}, 860, saffron.withAlpha(0.75f));
  addImage(frame, "stand", "rewards/wheel/stand");
  wheel.objWheel = addImage(frame, "disc", "rewards/wheel/disc").object();
  addPrizes(motion);
  wheel.animationCurves = {
      [](float t) { return 1 - std::pow(1 - t, 2.4f); },
      [](float t) { return 1 - std::pow(1 - t, 3.5f); },
      // Gathers speed first.
      [](float t) { return 1 - std::pow(1 - t, 4.f) * (1 + 4 * t); },
  };

  wheel.objWinner = frame.addChild("winner").hide();
  decorate(addImage(*wheel.objWinner, "bay", "rewards/wheel/winner").object(),
           Clip().loop().alpha("", {{0, 1}, {0.3f, 0.35f}, {0.6f, 1}}));
  addSparkles(*wheel.objWinner, "sparkles", {0, 170}, {170, 130});
  addBurst(*wheel.objWinner, "burst", {0, 170}, 190).order = 1;
  addImage(frame, "rim", "rewards/wheel/rim");

  for (int i = 0; i < bulbCount; ++i) {
    const float angle = i * 2 * std::numbers::pi_v<float> / bulbCount;
    Object& bulb =
        addImage(frame, "bulb", "rewards/wheel/bulb", Vec2{std::sin(angle), std::cos(angle)} * 265).object();
    motion.lights.push_back(&addImage(bulb, "lit", "rewards/wheel/bulb-lit").object());
  }
  motion.pointer = addImage(frame, "pointer", "rewards/wheel/pointer", {0, 286}).object();
}

void addGuide(WheelMotion& motion, Object& body) {
  const std::string sayings[] = {"wheelInvite", "wheelAgain", "wheelLater"};
  for (int i = 0; i < 3; ++i) {
    const std::string text = body.game().text("rewards." + sayings[i]);
    motion.sayings[i] = addSpeechBox(body, sayings[i], text, {sideX, 138}, {440, 76}).object.hide();
  }
  motion.guide = buildGuideFigure(body, "guide");
  motion.guide->object().setScale(0.92f).position = {sideX, -212};
}

void addControls(WheelFortuneScript& wheel, VideoAdsController& ads, Object& body) {
  Game& game = body.game();
  const Vec2 buttonAt{sideX, -222}, buttonSize{340, 88};
  const TextButton free =
      addButton(body, "btnSpin", game.text("rewards.spinFree"), buttonAt,
                {Tone::Green, buttonSize, "icon/wheel"}, [&wheel] { wheel.BtnWheelFree(); });
  pulse(free.object, 0.04f);
  wheel.btnWheel = free.button;
  wheel.btnWheelVideo =
      addButton(body, "btnSpinVideo", game.text("rewards.spinVideo"), buttonAt,
                {Tone::Turquoise, buttonSize, "icon/video"}, [&ads] { ads.BtnWheelVideo(); })
          .button;
  wheel.objDeactive = addSign(body, "resting", game.text("rewards.wheelResting"), buttonAt, {380, 76}).object;

  wheel.objTimePanel = addImage(body, "nextSpin", "ui/pill", {sideX, -304}, Vec2{400, 52}).object();
  wheel.txtTimeRemainPanel = addLabel(*wheel.objTimePanel, "time", "", {0, 2}, bodyText(24));
}

}  // namespace

void buildWheel(MainScene& scene, VideoAdsController& ads) {
  Object& root = scene.root;
  UIController& ui = scene.ui;
  Game& game = root.game();
  Object& owner = root.addChild("wheelOfFortune");
  auto& wheel = owner.add<WheelFortuneScript>();
  ui.wheelOfFurtune = wheel;
  wheel.uiController = ui;
  wheel.audioWheel = addAudioSource(owner, "roll", "ui/wheel", {.loop = true});
  wheel.audioGift = addAudioSource(owner, "prize", "ui/reward");

  // The wheel stands free before a night-blue ground: of the panel only the ribbon and the close button show.
  Panel& panel = addPanel(root, "panelWheel", game.text("rewards.wheel"), {.size = {1200, 640}});
  Object& body = *panel.body;
  body.get<Image>()->setEnabled(false);
  panel.object().at("dim").get<Image>()->color = night;
  panel.closeButton->object().position = {586, 328};
  for (const char* part : {"title", "titleRibbon"}) body.at(part).position = {sideX, 236};
  auto& motion = body.add<WheelMotion>();
  motion.wheel = wheel;
  motion.balances = scene.hud.at("balances");
  addSparkles(body, "stars", {0, -80}, {1220, 500}, 24, saffron);
  addWheel(motion, body);
  addGuide(motion, body);
  addControls(wheel, ads, body);

  const RoundButton button = scene.addButton(MenuButton::Wheel, [&panel] { panel.open(); });
  spin(button.icon.object(), 9);
  wheel.objTimeMain = addImage(button.object, "nextSpin", "ui/pill", {92, 0}, Vec2{104, 40}).object();
  wheel.txtTimeRemainMain = addLabel(*wheel.objTimeMain, "time", "", {0, 1}, bodyText(20));
  // The rule writes the time left in plain digits here and in Persian ones on the panel.
  wheel.txtTimeRemainMain->style.persianDigits = true;
}

}  // namespace kolvash
