/*
 * Checks when coroutines resume, what stops them and how their waits relate to game time and real
 * time. The fixture's coroutines run on a component under "parent", so a test can disable the
 * owner or hide and destroy what holds it. They leave words in a list and count ticks, while the
 * driver moves time forward frame by frame. A routine runs at once up to its first wait, so some
 * notes appear before any frame has passed.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"

namespace kolvash {
namespace {

using testing::ElementsAre;

class Routines : public testing::Test {
protected:
  // The word is taken by value because the coroutine goes on after the call has returned, when a
  // reference could dangle.
  Routine noteAfter(double pause, std::string word) {
    co_await seconds(pause);
    notes.push_back(word);
  }
  Routine tick(double pause, int times, bool real = false) {
    for (int i = 0; i < times; ++i) {
      co_await (real ? realSeconds(pause) : seconds(pause));
      ++ticks;
    }
  }
  /// Acts in its second frame, between two notes.
  Routine act(std::function<void()> action) {
    notes.push_back("begun");
    co_await nextFrame();
    // The action runs inside the routine's own step, which is what lets a test stop or destroy it
    // from within.
    action();
    notes.push_back("acted");
    co_await nextFrame();
    notes.push_back("ended");
  }
  Routine noteWhenReady() {
    co_await until([this] { return ready; });
    notes.push_back("ready");
  }
  Routine nest() {
    co_await tick(1, 2);
    notes.push_back("after");
  }

  std::vector<std::string> notes;
  int ticks = 0;
  bool ready = false;
  Driver driver;
  // Members are initialised in this order: the scene needs the driver, and the owner is looked up
  // under the parent.
  Object& parent =
      driver.open([](Object& root) { root.addChild("parent").addChild("owner").add<Component>(); })
          .at("parent");
  Component& owner = *parent.at("owner").get<Component>();
};

TEST_F(Routines, RunAtOnceUpToTheirFirstWaitAndResumeInStartOrder) {
  // The inner routine starts in the middle of a frame's resumptions. Even with a pause of 0 it has
  // to wait for the next frame, where it comes after "ended".
  const RoutineHandle handle = owner.startRoutine(act([&] { owner.startRoutine(noteAfter(0, "inner")); }));
  owner.startRoutine(noteAfter(0.01, "longer"));
  owner.startRoutine(noteAfter(-1, "shorter"));
  EXPECT_THAT(notes, ElementsAre("begun"));
  driver.frames();
  // Both waits are over by this frame, and the one started first goes first although it was due
  // later.
  EXPECT_THAT(notes, ElementsAre("begun", "acted", "longer", "shorter"));
  EXPECT_TRUE(handle.running());
  notes.clear();
  driver.frames();
  EXPECT_THAT(notes, ElementsAre("ended", "inner"));
  EXPECT_FALSE(handle.running());
  // Stopping a finished routine or an empty handle must do no harm.
  handle.stop();
  RoutineHandle().stop();
}

TEST_F(Routines, ResumeAtMostOnceAFrame) {
  owner.startRoutine(tick(0.001, 100));
  driver.frames(5);
  // Several pauses of a millisecond would fit into one frame, but a routine gets one step per
  // frame.
  EXPECT_EQ(ticks, 5);
}

TEST_F(Routines, ChainedWaitsDoNotDrift) {
  for (const double pause : {1.0, 0.11}) {
    const double begun = driver.game().time();
    const RoutineHandle handle = owner.startRoutine(tick(pause, 100));
    driver.waitUntil([&] { return !handle.running(); }, 200);
    // Were each wait counted from the frame that ended the last, up to a frame would be lost a
    // hundred times over. The bound allows two frames in all.
    EXPECT_NEAR(driver.game().time() - begun, 100 * pause, 2.0 / framesPerSecond);
  }
}

TEST_F(Routines, OutliveDisablingButNotHiding) {
  owner.startRoutine(tick(1, 10));
  owner.setEnabled(false);
  driver.wait(1);
  EXPECT_EQ(ticks, 1);
  parent.hide();
  // On a hidden owner the routine does not run even to its first wait: the handle is idle and
  // "begun" is missing below.
  EXPECT_FALSE(owner.startRoutine(act([] {})).running());
  parent.show();
  driver.wait(5);
  // Showing the parent again does not revive the routine that hiding stopped.
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(notes.empty());
}

TEST_F(Routines, MayStopThemselvesOrHideOrDestroyTheirOwner) {
  RoutineHandle handle;
  // Destroying comes last because nothing can be started on the owner afterwards; the hiding
  // before it is undone at the top of the loop.
  const std::function<void()> endings[] = {[&] { handle.stop(); }, [&] { parent.hide(); },
                                           [&] { parent.destroy(); }};
  for (const auto& ending : endings) {
    notes.clear();
    parent.show();
    handle = owner.startRoutine(act(ending));
    driver.frames(3);
    // The step under way is finished, so "acted" is still noted, but the routine does not resume
    // for "ended".
    EXPECT_THAT(notes, ElementsAre("begun", "acted"));
    EXPECT_FALSE(handle.running());
  }
}

TEST_F(Routines, InAPauseOnlySecondsStandStill) {
  owner.startRoutine(tick(1, 1));
  owner.startRoutine(noteWhenReady());
  driver.wait(0.5);
  driver.game().timeScale = 0;
  owner.startRoutine(act([&] { ready = true; }));
  driver.wait(5);
  // The waiting routine was started earlier and is asked before the action sets the flag. It
  // therefore notices one frame later, just ahead of "ended".
  EXPECT_THAT(notes, ElementsAre("begun", "acted", "ready", "ended"));
  driver.game().timeScale = 1;
  // Half a second had passed before the pause, so 0.45 more falls short of the one second and the
  // last 0.05 completes it.
  driver.wait(0.45);
  EXPECT_EQ(ticks, 0);
  driver.wait(0.05);
  EXPECT_EQ(ticks, 1);
}

TEST_F(Routines, RealSecondsGoOnInAPauseAndDoNotDrift) {
  owner.startRoutine(tick(1, 1));
  owner.startRoutine(tick(0.5, 200, true));
  driver.wait(10);
  const int ticked = ticks;
  driver.game().timeScale = 0;
  driver.wait(40);
  // 40 real seconds hold 80 pauses of 0.5, while the game clock stands still.
  EXPECT_EQ(ticks - ticked, 80);
  driver.game().timeScale = 0.5;
  driver.wait(49.9);
  // 10, 40 and 49.9 make 99.9 real seconds, just short of the 200th tick at 100. The added 1 is
  // the tick of the game-time routine, which ended before the pause.
  EXPECT_EQ(ticks, 199 + 1);
  driver.wait(0.2);
  EXPECT_EQ(ticks, 200 + 1);
}

TEST_F(Routines, AnAwaitedRoutineRunsAndStopsWithItsCaller) {
  owner.startRoutine(nest());
  driver.wait(2);
  EXPECT_THAT(notes, ElementsAre("after"));
  const RoutineHandle handle = owner.startRoutine(nest());
  driver.wait(1);
  handle.stop();
  driver.wait(5);
  // The first run gave two ticks and the second one, before stopping the caller also stopped the
  // routine it was awaiting.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(notes.size(), 1u);
}

TEST_F(Routines, AFaultNamesTheOwner) {
  // An empty reference is used in the routine's second frame, so the fault rises out of the frame
  // loop rather than out of startRoutine, and it must carry the owner's path.
  owner.startRoutine(act([] { Ref<Object>()->hide(); }));
  EXPECT_THAT([&] { driver.frames(); }, testing::ThrowsMessage<Fault>(testing::StartsWith("parent/owner: ")));
}

}  // namespace
}  // namespace kolvash
