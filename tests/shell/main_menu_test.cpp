/*
 * Drives the main scene from launch to exit and checks its curtain, settings, music, decorations,
 * credits and reward flights. Tests put values into the store, load the scene and compare what it
 * shows, or tap a control and read the store and the mixer back. Where a result is drawn at
 * random, the scene is loaded several times and the test asks for variety as well as for valid
 * results.
 */
#include <gmock/gmock.h>

#include <set>

#include "drive/driver.h"
#include "shell/decorations.h"
#include "shell/go_to_scene.h"
#include "shell/keys.h"
#include "shell/main_audio.h"
#include "shell/ui_controller.h"
#include "support/tutorials.h"

namespace kolvash {
namespace {

class MainMenu : public testing::Test {
protected:
  MainMenu() { markTutorialsSeen(d.store()); }

  void openHome() {
    d.load("Main");
    // Waits for the title to go, since the home buttons can't be tapped while it covers them.
    d.waitUntil([this] { return !d.visible("curtain/titlePicture"); });
  }

  // Returns indexes in rising order, so results can be compared with a written list as they are.
  std::vector<int> shownAmong(const std::vector<Object*>& objects) {
    std::vector<int> shown;
    for (int i = 0; i < std::ssize(objects); ++i) {
      if (objects[i]->shown()) shown.push_back(i);
    }
    return shown;
  }
  std::vector<int> weather() { return shownAmong(d.find<Wheather>().wheatherObjects); }

  Driver d;
};

TEST_F(MainMenu, ALaunchLeadsThroughTheTitleToTheMarket) {
  d.start();
  d.waitUntil([&] { return d.scene() == "Main"; });
  d.frames(2);
  EXPECT_TRUE(d.visible("curtain/titlePicture"));
  EXPECT_FALSE(d.canTap("btnPlay"));

  d.wait(0.4);
  EXPECT_TRUE(d.canTap("btnPlay"));
  EXPECT_EQ(d.number("coins/value"), 800);
  EXPECT_EQ(d.number("gems/value"), 80);
  EXPECT_TRUE(d.find<AudioSource>(MainAudio::id).isPlaying());
}

TEST_F(MainMenu, EveryTipFitsTheLoadingScreen) {
  openHome();
  auto& loader = d.find<GoToScene>();
  ASSERT_GE(loader.strTips.size(), 12u);
  // Walks a copy, because the body replaces the loader's own list. With a single tip left in it,
  // whichever one showPanel picks is the tip under test.
  for (const std::string& tip : std::vector(loader.strTips)) {
    loader.strTips = {tip};
    loader.showPanel();
    EXPECT_LE(loader.txtTip->textSize().y, loader.txtTip->style.box.y) << tip;
  }
  EXPECT_TRUE(d.targets().empty());
}

TEST_F(MainMenu, EachSoundSwitchMutesOnlyItsOwnGroupAndIsRemembered) {
  const struct {
    std::string button;
    keys::Key key;
    MixerGroup group;
  } switches[] = {{"music/switch", keys::music, MixerGroup::Music},
                  {"voices/switch", keys::sfxCustomer, MixerGroup::Voices},
                  {"effects/switch", keys::sfxOther, MixerGroup::Effects}};
  for (const auto& each : switches) {
    SCOPED_TRACE(each.button);
    openHome();
    d.tap("btnSettings");
    d.tapWhenReady(each.button);
    // The fallback is 1, so a switch that stored nothing would read as on and fail here.
    EXPECT_EQ(d.store().getInt(each.key, 1), 0);

    d.restart();
    openHome();
    d.tap("btnSettings");
    d.wait(1);
    EXPECT_EQ(d.text(each.button), "غيرفعال");
    for (const auto& other : switches) {
      EXPECT_EQ(d.game().mixer().volume(other.group), other.group == each.group ? 0 : 1);
    }

    // Switches the group on again, so the next round starts with all three at full volume.
    d.tap(each.button);
    d.wait(0.25);
    EXPECT_EQ(d.text(each.button), "فعال");
    EXPECT_EQ(d.game().mixer().volume(each.group), 1);
  }
}

TEST_F(MainMenu, OneMusicObjectPlaysOnOverManyVisits) {
  openHome();
  const Object* first = &d.object(MainAudio::id);
  for (int visit = 0; visit < 3; ++visit) openHome();

  const auto isMusic = [](const auto& object) { return object->name == MainAudio::id; };
  EXPECT_EQ(std::ranges::count_if(d.game().keptObjects().children(), isMusic), 1);
  // Comparing the address shows that the very first object lives on, not a new one in its place.
  ASSERT_THAT(d.game().findWithTag(MainAudio::id), testing::ElementsAre(first));

  // As a level leaves it.
  first->get<AudioSource>()->stop();
  d.tap("btnPlay");
  d.frames();
  EXPECT_TRUE(first->get<AudioSource>()->isPlaying());
}

TEST_F(MainMenu, ANewDayDrawsTheWeatherAndOtherDaysKeepIt) {
  d.store().setInt(keys::changeWheater, 1);
  std::set<int> seen;
  for (int visit = 0; visit < 8; ++visit) {
    d.load("Main");
    // The drawn weather must be stored too, so that later visits on the same day can show it
    // again.
    EXPECT_EQ(weather(), std::vector{d.store().getInt(keys::wheaterId, -1)});
    seen.insert(weather().at(0));
  }
  EXPECT_GT(seen.size(), 2u);

  d.store().setInt(keys::changeWheater, 0);
  // A stored number outside the range is brought to its nearest end: -4 shows object 0 and 99
  // shows object 5.
  for (const auto& [stored, shown] : {std::pair{3, 3}, {-4, 0}, {99, 5}}) {
    d.store().setInt(keys::wheaterId, stored);
    d.load("Main");
    EXPECT_EQ(weather(), std::vector{shown});
  }
}

TEST_F(MainMenu, OneLanternBurnsOnEachPost) {
  std::set<std::vector<int>> patterns;
  for (int visit = 0; visit < 4; ++visit) {
    d.load("Main");
    const auto lit = shownAmong(d.find<HomeLights>().lightsObjects);
    ASSERT_EQ(lit.size(), 4u);
    // Each post owns two neighbouring lanterns. Lit indexes 1, 2, 5 and 6 halve to 0, 1, 2 and 3,
    // one for each post.
    for (int post = 0; post < 4; ++post) EXPECT_EQ(lit[post] / 2, post);
    patterns.insert(lit);
  }
  EXPECT_GT(patterns.size(), 1u);
}

TEST_F(MainMenu, TheCreditsRollToTheEndAndStartOver) {
  openHome();
  d.tap("btnSettings");
  d.tapWhenReady("btnCredits");
  const auto& credits = d.find<ScrollView>("panelCredits");
  d.wait(1.4);
  EXPECT_EQ(credits.verticalPosition(), 1);
  // Position 1 is the top. The text is still there after 1.4 seconds, halfway at 9 and back at the
  // top by 17.2.
  d.wait(7.6);
  EXPECT_NEAR(credits.verticalPosition(), 0.5, 0.02);
  d.wait(8.2);
  EXPECT_EQ(credits.verticalPosition(), 1);

  d.wait(4);
  d.tap("panelCredits/body/close");
  const float closedAt = credits.verticalPosition();
  d.wait(1);
  // A closed panel must stop rolling; opening it again starts from the top.
  EXPECT_EQ(credits.verticalPosition(), closedAt);
  d.tap("btnCredits");
  EXPECT_EQ(credits.verticalPosition(), 1);
}

TEST_F(MainMenu, TheExitButtonAsksBeforeLeaving) {
  openHome();
  d.tap("btnExit");
  d.tapWhenReady("panelExit/body/stay");
  EXPECT_FALSE(d.game().quitting());
  d.tapWhenReady("btnExit");
  d.tapWhenReady("panelExit/body/exit");
  EXPECT_TRUE(d.game().quitting());
}

TEST_F(MainMenu, RewardsFlyToTheirOwnCounters) {
  openHome();
  auto& ui = d.find<UIController>();
  // The store holds the new totals before the flights start, so these only show the gain: the coin
  // counter must end at 950, not at 950 and 150 more.
  d.store().setInt(keys::coin, 950);
  d.store().setInt(keys::gem, 12);
  ui.flyIn(Currency::Coin, 150, d.object("btnPlay"), true);
  ui.flyIn(Currency::Gem, 2, d.object("btnPlay"), true);
  d.wait(1.2);
  for (const auto& [counter, flight] :
       {std::pair{"coins/icon", "coinFlight/arrival"}, {"gems/icon", "gemFlight/arrival"}}) {
    EXPECT_TRUE(d.visible(flight));
    EXPECT_LT(distance(d.object(counter).worldPosition(), d.object(flight).worldPosition()), 1);
  }
  EXPECT_EQ(d.number("coins/value"), 950);
  EXPECT_EQ(d.number("gems/value"), 12);
}

}  // namespace
}  // namespace kolvash
