/*
 * Pins the order in which components are woken, enabled, started, updated, disabled and destroyed.
 * Probes write their calls into one string, and tests compare it whole, so a missing, repeated or
 * misplaced call fails. The string grows until it is taken, so a test empties it before the step
 * it wants to see alone. The last test leaves the probes aside and follows a failed save through
 * the frame loop.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"

namespace kolvash {
namespace {

/// Notes each call as "name.call".
class Probe : public Component {
public:
  explicit Probe(std::string& notes) : notes_(notes) {}
  std::function<void()> onUpdate;

protected:
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override {
    note("update");
    if (onUpdate) onUpdate();
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

private:
  // Words are parted by single spaces with none in front, so the expected strings can be written
  // plainly.
  void note(const std::string& call) { notes_ += (notes_.empty() ? "" : " ") + object().name + "." + call; }
  std::string& notes_;
};

class Lifecycles : public testing::Test {
protected:
  Probe& addProbe(Object& parent, const std::string& name) { return parent.addChild(name).add<Probe>(notes); }
  std::string taken() { return std::exchange(notes, {}); }
  std::string nextFrame() {
    driver.frames();
    return taken();
  }

  // Stands before the driver so that it outlives the probes, which hold a reference to it.
  std::string notes;
  Driver driver{{.scenes = {{0, "First", [](Object&) {}},
                            {1, "Second", [this](Object& root) { addProbe(root, "new"); }}}}};
};

TEST_F(Lifecycles, AllWakeAfterTheWiringThenAllStartThenAllUpdate) {
  driver.open([&](Object& root) {
    // Hiding and showing again while the scene is still being built must leave no trace, neither
    // an early awake nor a disable.
    addProbe(root, "a").object().hide().show();
    addProbe(root, "b");
    EXPECT_EQ(notes, "");
  });
  EXPECT_EQ(taken(), "a.awake a.enable b.awake b.enable a.start b.start a.update b.update");
}

TEST_F(Lifecycles, AnObjectLivesOnlyWhileAllItsParentsDoAndStartsOnce) {
  // The panel is hidden before its child is added, so the child does not even wake until the panel
  // is shown.
  Object& panel =
      driver.open([&](Object& root) { addProbe(root.addChild("panel").hide(), "a"); }).at("panel");
  EXPECT_EQ(taken(), "");
  panel.show();
  EXPECT_EQ(taken(), "a.awake a.enable");
  EXPECT_EQ(nextFrame(), "a.start a.update");
  panel.hide();
  // This is the object's own flag, which a hidden parent leaves alone. That is how the child comes
  // back by itself when the panel does.
  EXPECT_TRUE(panel.at("a").shown());
  EXPECT_EQ(nextFrame(), "a.disable");
  panel.show();
  // Enabling comes again, but awake and start do not.
  EXPECT_EQ(nextFrame(), "a.enable a.update");
}

TEST_F(Lifecycles, ADisabledComponentWakesButWaitsWithItsStart) {
  // A disabled component differs from one on a hidden object: it wakes with the scene, and only
  // enable and start wait.
  driver.open([&](Object& root) { addProbe(root, "a").setEnabled(false); });
  EXPECT_EQ(taken(), "a.awake");
  driver.find<Probe>().setEnabled(true);
  EXPECT_EQ(nextFrame(), "a.enable a.start a.update");
}

TEST_F(Lifecycles, WhatATemplateBuildsOrShowsWakesWhenItIsDone) {
  Object& root = driver.open([&](Object& scene) { addProbe(scene, "holder").object().hide(); });
  driver.game().instantiate([&] {
    // The holder existed before the template and is merely shown inside it, yet its waking is put
    // off as well. On return the two wake in the order of the tree.
    addProbe(root.at("holder").show(), "copy");
    EXPECT_EQ(notes, "");
  });
  EXPECT_EQ(taken(), "holder.awake holder.enable copy.awake copy.enable");
}

TEST_F(Lifecycles, DestructionWaitsForTheEndOfTheFrameAndHappensOnce) {
  Object& root = driver.open([&](Object& scene) { addProbe(addProbe(scene, "a").object(), "b"); });
  driver.find<Probe>("a").onUpdate = [&] {
    // The child is destroyed both by itself and with its parent, and the parent twice. Both still
    // finish the frame's updates, all are disabled before any is destroyed, and no call comes
    // twice.
    for (const char* path : {"a", "a/b", "a"}) root.at(path).destroy();
  };
  taken();
  EXPECT_EQ(nextFrame(), "a.update b.update a.disable b.disable a.destroy b.destroy");
  EXPECT_EQ(root.find("a"), nullptr);
  EXPECT_EQ(nextFrame(), "");
}

TEST_F(Lifecycles, AHeldLoadWaitsForLeaveAndSparesKeptObjects) {
  driver.open([&](Object& root) {
    addProbe(root, "old");
    addProbe(root, "kept").object().keepAcrossScenes();
  });
  const auto load = driver.game().loadSceneHeld("Second");
  driver.wait(1);
  // A held load stops at 0.9 and stays there until activation is allowed, however long the wait.
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  taken();
  load->allowActivation = true;
  // The old scene gets one last update before it goes, and the new one wakes in that same frame
  // but starts in the next. The kept probe is neither disabled nor woken again.
  EXPECT_EQ(nextFrame(), "old.update kept.update old.disable old.destroy new.awake new.enable");
  EXPECT_TRUE(load->done);
  EXPECT_EQ(nextFrame(), "new.start kept.update new.update");
  EXPECT_THROW(driver.game().loadScene("Third"), Fault);
}

TEST(Frame, AFailedCommitIsLoggedAndTriedAgain) {
  struct FullDisk : MemorySaves {
    // A returned text is the reason for a failure; an empty optional means the commit went
    // through.
    std::optional<std::string> commit() override { return full ? "the disk is full" : MemorySaves::commit(); }
    bool full = true;
  };
  Driver driver(
      {.adjustPlatform = [](Platform& platform) { platform.saves = std::make_unique<FullDisk>(); }});
  driver.store().setInt("coin", 800);
  driver.frames(10);
  // Ten frames give one log line, so the failure is not reported anew in each frame.
  EXPECT_THAT(driver.logs(), testing::ElementsAre(testing::HasSubstr("the disk is full")));
  static_cast<FullDisk&>(*driver.game().platform().saves).full = false;
  driver.wait(1);
  // The key counts as changed until a commit succeeds, so an empty list shows that the write was
  // tried again without another setInt.
  EXPECT_TRUE(driver.store().changedKeys().empty());
}

}  // namespace
}  // namespace kolvash
