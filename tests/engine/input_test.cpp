/*
 * Pushes taps, drags, wheel turns and typing through a Driver into small scenes and checks which
 * object answers. Buttons and the scene's TapReader append names to one shared string, so a test
 * sees both who was hit and in what order. Input is queued and takes effect when frames run, which
 * is why tests run a frame after building a scene and before touching it. Clicks come from the
 * buttons' own callbacks, whereas collider taps are polled once in every update.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/button.h"
#include "engine/input_field.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/slider.h"

namespace kolvash {
namespace {

using Kind = InputEvent::Kind;

/// Reads tapped colliders as the rules do.
struct TapReader : Component {
  explicit TapReader(std::string& notes) : hits(notes) {}
  void update() override {
    if (const Collider* collider = game().input().tappedCollider()) hits += collider->object().name;
  }
  std::string& hits;
};

class Taps : public testing::Test {
protected:
  // The callback copies the name, since the parameter is gone by the time of a click, and reaches
  // the shared string through the fixture. A button reaches 50 to each side of its position.
  Button& addButton(Object& parent, const std::string& name, Vec2 at = {}) {
    return parent.addChild(name, at).add<Button>(Vec2{100, 100}, [this, name] { hits += name; });
  }
  void addCollider(const std::string& name, Vec2 at = {}) {
    root.addChild(name, at).add<Collider>(Vec2{200, 200});
  }
  /// 200 high, over a content of 600 with a button at its top and one at its bottom.
  ScrollView& addList() {
    // The content is 400 higher than the view, which is the whole scroll range. At position 1
    // their tops meet, so "first" lies at the centre and "last" 400 below it; at position 0 "last"
    // has come to the centre.
    auto& view = root.addChild("list").add<ScrollView>(Vec2{200, 200});
    view.content = view.object().addChild("content");
    view.contentSize = {200, 600};
    addButton(*view.content, "first", {0, 200});
    addButton(*view.content, "last", {0, -200});
    view.setVerticalPosition(1);
    return view;
  }
  // A frame runs first so that objects just added or changed are up to date before the tap. The
  // notes are emptied on return, so successive calls do not mix.
  std::string hitAt(Vec2 point) {
    driver.frames();
    driver.tap(point);
    return std::exchange(hits, {});
  }

  // Declared before the driver and the root, because opening the scene hands a reference to this
  // string to the TapReader.
  std::string hits;
  Driver driver;
  Object& root = driver.open([this](Object& scene) { scene.add<TapReader>(hits); });
};

// At x 80 both colliders lie under the finger and the higher order wins; at -80 only "far"
// reaches. Both buttons share a layer, so the later one is in front.
TEST_F(Taps, DoOneThingToWhatLiesInFront) {
  addCollider("near", {100, 0});
  root.at("near").order = 1;
  addCollider("far");
  addButton(root, "under").object().layer = 1;
  Button& top = addButton(root, "top");
  top.object().layer = 1;
  EXPECT_EQ(hitAt({10, 0}), "top");
  EXPECT_EQ(hitAt({80, 0}), "near");
  EXPECT_EQ(hitAt({-80, 0}), "far");
  // A button that cannot be used still swallows the tap; only hiding it uncovers the one beneath.
  top.interactable = false;
  EXPECT_EQ(hitAt({10, 0}), "");
  top.object().hide();
  EXPECT_EQ(hitAt({10, 0}), "under");
}

TEST_F(Taps, AModalPanelHidesAllAndALockOnlyWidgets) {
  addCollider("machine");
  addButton(root, "trash", {300, 0});
  // Place among the siblings decides what is locked: "trash" was added before the panel and lies
  // behind it, "pause" comes after and stays usable.
  auto& panel = root.addChild("panel").add<Blocker>();
  addButton(root, "pause", {-300, 0});
  const auto everything = [&] {
    std::string all;
    for (const float x : {0, 300, -300}) all += hitAt({x, 0}) + ",";
    return all;
  };
  EXPECT_EQ(everything(), ",,pause,");
  EXPECT_EQ(driver.targets().size(), 1u);
  panel.letsCollidersThrough = true;
  EXPECT_EQ(everything(), "machine,,pause,");
  // The locked button now lies over the machine. It does not click, but it still covers the
  // collider, so the first tap yields nothing.
  driver.object("trash").position = {};
  EXPECT_EQ(everything(), ",,pause,") << "the machine was tapped through a locked button";
}

TEST_F(Taps, APanelThatOpensUnderTheFingerCancelsTheTap) {
  int clicks = 0;
  // This replaces the callback that notes the name, so clicks are counted here instead.
  addButton(root, "buy").onClick = [&] { ++clicks; };
  driver.frames();
  driver.game().input().push({Kind::PointerDown});
  driver.frames();
  // The press began on a free button, so checking only at the press would let the click through.
  root.addChild("panel").add<Blocker>();
  driver.frames();
  driver.game().input().push({Kind::PointerUp});
  driver.frames();
  EXPECT_EQ(clicks, 0);
}

TEST(TapsDuringALoad, MeetTheLockOfTheFirstTutorial) {
  Driver d;
  d.start();
  d.load("Hypermarket");
  const Vec2 station = d.find<Collider>("openStation0").worldArea().centre();
  const Object* before = &d.game().sceneRoot();
  d.game().loadScene("Hypermarket");
  // The old root serves only as an address to compare. The tap then falls as soon as the new scene
  // is in place, at a point measured before the load.
  d.waitUntil([&] { return &d.game().sceneRoot() != before; });
  d.tap(station);
  EXPECT_FALSE(d.visible("station0"));
}

TEST_F(Taps, WhatAButtonUncoversIsNotTappedWithIt) {
  addCollider("machine");
  Button& close = addButton(root, "close");
  close.alsoOnClick([&] { close.object().destroy(); });
  driver.frames();
  // A double click within one slow frame.
  for (const Kind kind : {Kind::PointerDown, Kind::PointerUp, Kind::PointerDown, Kind::PointerUp}) {
    driver.game().input().push({kind});
  }
  driver.frames();
  // Both clicks were queued, yet one frame delivers only the first. The second waits until the
  // button is gone and then reaches the machine, so it is neither lost nor given to "close" again.
  EXPECT_EQ(hits, "close");
  driver.frames(3);
  EXPECT_EQ(hits, "closemachine");
}

TEST_F(Taps, APressComesToNothingWhenTheFingerOrTheButtonLeaves) {
  Object& button = addButton(root, "button").object();
  driver.frames();
  // Three ways to spoil a press: released outside, begun outside, and the button destroyed while
  // held.
  driver.drag({}, {200, 0});
  driver.drag({200, 0}, {});
  driver.game().input().push({Kind::PointerDown});
  button.destroy();
  driver.frames();
  driver.game().input().push({Kind::PointerUp});
  driver.frames();
  EXPECT_EQ(hits, "");
}

TEST_F(Taps, ADragInAScrollViewIsNoTapAndItsMaskHidesRows) {
  const ScrollView& view = addList();
  EXPECT_EQ(hitAt({0, -400}), "");
  // A movement of 5 still counts as a tap. The next one, of 40, scrolls by 40 of the 400 in range,
  // from 1 to 0.9.
  driver.drag({}, {0, 5});
  EXPECT_EQ(std::exchange(hits, {}), "first");
  driver.drag({0, -20}, {0, 20});
  EXPECT_EQ(hits, "");
  EXPECT_NEAR(view.verticalPosition(), 0.9, 0.01);
  EXPECT_FALSE(driver.canTap("last"));
  // A drag of 440 is more than the 360 that remain, so the position has to stop at exactly 0.
  driver.drag({0, -90}, {0, 350});
  EXPECT_EQ(view.verticalPosition(), 0);
  EXPECT_EQ(hitAt({}), "last");
}

TEST_F(Taps, TheWheelAndTheScrollbarScrollEvenInAPause) {
  ScrollView& view = addList();
  auto& bar = root.addChild("bar", {150, 0}).add<Slider>(Vec2{20, 200});
  bar.handle = bar.object().addChild("handle");
  view.attachScrollbar(bar);
  driver.game().timeScale = 0;
  driver.frames();
  // The pointer is outside the list, so the wheel must not move it; over the list the same turn
  // runs to the end.
  driver.wheel({400, 0}, -100);
  EXPECT_EQ(bar.value, 1);
  driver.wheel({}, -100);
  EXPECT_EQ(bar.value, 0);
  driver.tap("bar");
  EXPECT_FLOAT_EQ(view.verticalPosition(), 0.5);
}

TEST_F(Taps, AFieldTakesEitherKindOfDigitAndCanMaskThem) {
  auto& field = root.addChild("field").add<InputField>(Vec2{200, 50});
  field.label = addLabel(field.object(), "text", "");
  field.digitsOnly = true;
  field.characterLimit = 5;
  driver.frames();
  driver.tap("field");
  // The x is dropped and the limit of five is reached at 09123. The digits 4 to 7 find no room,
  // and the backspace removes the 3. Persian, Arabic and Latin digits are all stored as Latin
  // ones.
  driver.type("۰۹x1٢34567\b");
  EXPECT_EQ(field.text(), "0912");
  field.masked = true;
  // A tap beside the field takes the focus away, and the label shows one dot for each of the four
  // characters.
  driver.tap(Vec2{400, 0});
  EXPECT_EQ(driver.text("field"), "••••");
  EXPECT_EQ(driver.game().input().focused(), nullptr);
}

TEST_F(Taps, ATriggerZoneReportsEachEntryAndExitOnce) {
  addCollider("customer", {500, 0});
  auto& zone = root.addChild("door").add<TriggerZone>(Vec2{50, 50});
  zone.watch(driver.find<Collider>());
  zone.onEnter = [&](Collider&) { hits += "in "; };
  zone.onExit = [&](Collider&) { hits += "out "; };
  // The customer moves 10 a frame from 500 to -500 and so spends several frames inside the zone;
  // only the changes may be reported.
  for (float& x = root.at("customer").position.x; x > -500; x -= 10) driver.frames();
  EXPECT_EQ(hits, "in out ");
}

}  // namespace
}  // namespace kolvash
