// The daily missions and the achievements, through their panels.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/bot.h"
#include "engine/data.h"
#include "engine/fault.h"
#include "engine/label.h"
#include "engine/unicode.h"
#include "progression/reward_tables.h"
#include "shell/catalog.h"
#include "support/rewards.h"

namespace kolvash {
namespace {

using namespace std::chrono_literals;

int day(Driver& d) { return d.store().getInt(keys::dailyAchvDay); }

// Each shop has its own stretch of days, ending at 31, 61 and 91. A day moves on by one, but waits
// at 31 while the player is still in the first shop, and jumps to the start of the next stretch
// once the level belongs to a later shop: level 45 on day 12 goes to 31. A stored day of -500 is
// treated like the first and becomes 2.
TEST(MissionDay, MovesOnOnceADayAndFollowsThePlayerIntoANewShop) {
  struct Case {
    int maxLevel, from, to;
  };
  for (const Case c : {Case{1, 1, 2},
                       {35, 12, 13},
                       {35, 30, 31},
                       {25, 31, 31},
                       {45, 12, 31},
                       {45, 60, 61},
                       {70, 40, 61},
                       {70, 61, 62},
                       {91, 90, 91},
                       {91, 91, 91},
                       {1, -500, 2}}) {
    SCOPED_TRACE(std::to_string(c.maxLevel) + ", day " + std::to_string(c.from));
    Driver d;
    seedPlayer(d, c.maxLevel, c.from);
    d.store().setInt("dayTask1", 4);
    d.store().setInt("dayTask1Get", 1);
    // Less than a day has passed, so nothing may change yet.
    d.jumpClock(23h);
    d.load("Main");
    EXPECT_EQ(day(d), c.from);
    d.jumpClock(100h);
    // More than four days have gone by, yet the mission day moves by one at most within a shop.
    // The second visit shows that the first restarted the wait.
    for (int visit = 0; visit < 2; ++visit) d.load("Main");
    EXPECT_EQ(day(d), c.to);
    // Progress and collected marks are cleared even when the day stays at 31. Day 91, the end of
    // the series, leaves them alone.
    EXPECT_EQ(d.store().hasKey("dayTask1") || d.store().hasKey("dayTask1Get"), c.from == 91);
  }
}

TEST(MissionDay, AFirstLaunchStartsTheClockWithTasksThatTheFirstLevelsFeed) {
  Driver d;
  markTutorialsSeen(d.store());
  d.start();
  d.tapWhenReady("btnMissions");
  EXPECT_EQ(day(d), 2);
  // The next change must be about a day away; otherwise a second visit soon after the first launch
  // would replace the tasks.
  EXPECT_GT(readMoment(d.store(), keys::dailyAchvTime), d.now() + 23h);

  d.load("InteriorAndUpgrade1");
  d.tap("btnUpgrade");
  openFromMain(d, "btnMissions");
  EXPECT_TRUE(d.canTap("task1/btnCollect"));
}

// Days 31 and 61 can still end a shop's missions for a player whose level has not reached the next
// shop. There the task panel stays visible with the notice, while on day 91 it is gone.
TEST(MissionDay, TheEndOfAShopsMissionsAndOfTheSeriesIsAnnounced) {
  for (const auto& [maxLevel, missionDay] : {std::pair{25, 31}, {60, 61}, {91, 91}}) {
    Driver d;
    seedPlayer(d, maxLevel, missionDay);
    openFromMain(d, "btnMissions");
    EXPECT_TRUE(d.shows("به پايان رسيد"));
    EXPECT_EQ(d.visible("panelDailyTask"), missionDay != 91);
  }
}

// The count is taken from the stored state of the items when the scene loads, so purchases made
// before the day count too. Two items at 1 give a progress of 2.
TEST(MissionDay, Day12CountsInteriorItemsThatAreBuiltOrBegun) {
  Driver d;
  seedPlayer(d, 12, 12);
  d.store().setInt("abSardKon", 1);
  d.store().setInt("kolerGaziChorno", 1);
  d.load("Main");
  EXPECT_EQ(d.store().getInt("dayTask1"), 2);
  EXPECT_TRUE(d.visible("btnMissions/badge"));
}

// A player who already owns the item at its top level could not finish such a task, so it is
// completed when the day begins. Level 3 is the top, so level 2 leaves the task open. Another way
// to make progress, as on day 76, also keeps it open.
TEST(MissionDay, ATaskThatAsksForWhatCanNoLongerBeBoughtIsDoneWhenItsDayBegins) {
  struct Case {
    int day;
    std::vector<std::pair<const char*, int>> owned;
    const char* task;
    bool done;
  };
  for (const Case& c : {
           Case{42, {{"dastgahPressFruitsLevel", 3}}, "dayTask1", true},
           {42, {{"dastgahPressFruitsLevel", 2}}, "dayTask1", false},
           {88, {{"katoni4Level", 3}}, "dayTask3", true},
           // Tips feed that task as well.
           {76, {{"katoni3Level", 3}}, "dayTask2", false},
           {46, {{"GoldanFruit", 1}}, "dayTask3", true},
           {46, {{"GoldanFruitChorno", 1}}, "dayTask3", true},
           {46, {}, "dayTask3", false},
           // Either shop's item with that number will do.
           {66, {{"TabloNeonFruit", 2}, {"mankanBoutique", 2}}, "dayTask1", true},
           {66, {{"TabloNeonFruit", 2}}, "dayTask1", false},
       }) {
    SCOPED_TRACE("day " + std::to_string(c.day));
    Driver d;
    // Seeded one day early with a level from the matching shop, so that the jump of 25 hours makes
    // the game itself begin the day under test.
    seedPlayer(d, c.day < 61 ? 45 : 70, c.day - 1);
    for (const auto& [key, value] : c.owned) d.store().setInt(key, value);
    d.jumpClock(25h);
    d.load("Main");
    ASSERT_EQ(day(d), c.day);
    const DailyAchivments today = readMissions(d.game())[c.day - 1];
    const DayTask& task = *std::ranges::find(today.dayTasks, c.task, &DayTask::playerPrefsName);
    EXPECT_EQ(task.state(d.store()), c.done ? Goal::State::Complete : Goal::State::Open) << task.title;
  }
}

/// Collects every task of the day and then the bonus, each with repeated taps, and checks what they paid.
void collectTheDay(Driver& d) {
  const DailyAchivments today = readMissions(d.game())[day(d) - 1];
  openFromMain(d, "btnMissions");
  auto [coins, gems] = balances(d);
  for (std::size_t i = 0; i < today.dayTasks.size(); ++i) {
    // The bonus stays shut until the last task has been collected, so this is checked before each
    // one.
    EXPECT_FALSE(d.canTap("btnGetGiftDay"));
    hammer(d, "task" + std::to_string(i + 1) + "/btnCollect");
    coins += today.dayTasks[i].rewardCoin;
    gems += today.dayTasks[i].rewardGem;
    // The expected sums grow by one reward for each task, so a second payment from the repeated
    // taps would show here.
    EXPECT_EQ(balances(d), std::pair(coins, gems));
    d.wait(1.1);
  }
  EXPECT_FALSE(d.visible("btnMissions/badge"));
  hammer(d, "btnGetGiftDay");
  d.wait(3);
  EXPECT_EQ(balances(d), std::pair(coins + today.rewardDayCoin, gems + today.rewardDayGem));
  // The displayed number is compared after the wait, when it has caught up with the stored
  // balance.
  EXPECT_EQ(d.number("balances/coins"), balances(d).first);

  // Collected marks must survive a restart, or the same day could be paid out twice.
  d.restart();
  openFromMain(d, "btnMissions");
  EXPECT_TRUE(d.visible("bonus/taken"));
  EXPECT_FALSE(d.canTap("btnCollect") || d.canTap("btnGetGiftDay"));
}

class MissionsByPlay : public testing::TestWithParam<std::pair<int, int>> {};

// Plays the shop's level until no task is open, then collects the day. Eight plays are the limit;
// a task still open after that fails the test with its title instead of looping forever.
TEST_P(MissionsByPlay, ADayIsCompletedInItsShopAndCollected) {
  const auto [missionDay, level] = GetParam();
  Driver d;
  seedPlayer(d, level, missionDay);
  const DailyAchivments today = readMissions(d.game())[missionDay - 1];
  const auto open = [&](const DayTask& task) { return task.state(d.store()) == Goal::State::Open; };
  for (int plays = 0; std::ranges::any_of(today.dayTasks, open); ++plays) {
    ASSERT_LT(plays, 8) << std::ranges::find_if(today.dayTasks, open)->title;
    // Refilled before each play, so that running out of lives cannot end the loop early.
    d.store().setInt(keys::life, 3);
    d.load(d.game().service<Catalog>().shopOfLevel(level).scene.name);
    Bot(d).play();
  }
  collectTheDay(d);
}

INSTANTIATE_TEST_SUITE_P(OneOfEachShop, MissionsByPlay,
                         testing::Values(std::pair{6, 7}, std::pair{53, 40}, std::pair{67, 68}));

// The target may be written in Persian or Latin digits, with or without thousands separators, or
// as a word. It has to stand as a whole number: 120 does not name 12, and the word for twelve does
// not name two although it begins with the same letters. Badly grouped digits name nothing,
// neither the joined number nor the part before the separator.
TEST(MissionTable, ATitleMustNameItsTargetWhenThatIsAboveOne) {
  struct Case {
    const char* title;
    int max;
    bool named;
  };
  for (const auto& [title, max, named] : {Case{"۱۲ دسته سبزی بفروش", 12, true},
                                          {"مرحله ببر یا گردونه را بچرخان؛ روی هم 4 بار", 4, true},
                                          {"یک کالا را دو بار ارتقا بده", 2, true},
                                          {"گردونهٔ شانس را بچرخان", 1, true},
                                          {"۲۰٬۰۰۰ سکه خرج کن", 20000, true},
                                          {"روی هم 20,000 سکه", 20000, true},
                                          {"۲۰٬۰۰ سکه خرج کن", 2000, false},
                                          {"۲۰٬۰۰ سکه خرج کن", 20, false},
                                          {"۲٬۰۰۰۰ سکه خرج کن", 20000, false},
                                          {"وارد بوتیک شو و همان مرحله را ببر", 2, false},
                                          {"۱۲۰ سکه از مشتری‌ها بگیر", 12, false},
                                          {"دوازده بار سر بزن", 2, false}}) {
    SCOPED_TRACE(title);
    nlohmann::json days = nlohmann::json::array();
    for (int day = 1; day <= 90; ++day) {
      // The extra pair of braces around the task makes "tasks" an array that holds one object.
      days.push_back({{"day", day},
                      {"coin", 10},
                      {"gem", 1},
                      {"tasks", {{{"slot", 1}, {"title", title}, {"max", max}, {"coin", 5}, {"gem", 0}}}}});
    }
    if (named) {
      EXPECT_EQ(readMissions(DataNode(days, "missions.json: ")).at(60).dayTasks.at(0).max, max);
    } else {
      EXPECT_THROW(readMissions(DataNode(days, "missions.json: ")), Fault);
    }
  }
}

// Levels 1 to 3 have three stars and levels 4 and 5 have one. That gives 3 levels with full stars
// and 3 * 3 + 2 = 11 stars in total. The 50 stored beforehand must be replaced by 3, since the
// counters are worked out anew and not added to.
TEST(Achievements, StarsAreRecountedAndALongSessionIsNoticed) {
  Driver d;
  seedPlayer(d, 6, 2);
  for (int level = 1; level <= 5; ++level) d.store().setInt(keys::starsLevel(level), level <= 3 ? 3 : 1);
  d.store().setInt(keys::mainAchv(9), 50);
  const auto counter = [&](int number) { return d.store().getInt(keys::mainAchv(number)); };
  d.wait(29 * 60);
  d.load("Main");
  for (const int number : {2, 9, 22, 27}) EXPECT_EQ(counter(number), 3);
  for (const int number : {13, 34}) EXPECT_EQ(counter(number), 11);
  EXPECT_EQ(counter(6), 0);

  // The session is now 45 minutes long, enough for counter 6 but not for 18. Another 76 minutes
  // bring it to about two hours, which counts for both.
  d.wait(16 * 60);
  d.load("Main");
  EXPECT_EQ(std::pair(counter(6), counter(18)), std::pair(1, 0));
  d.wait(76 * 60);
  d.load("Main");
  EXPECT_EQ(counter(18), 1);
}

TEST(Achievements, ARewardOfFourDigitsStaysClearOfItsCoin) {
  Driver d;
  seedPlayer(d, 6, 2);
  d.store().setInt(keys::mainAchv(28), 20000);
  openFromMain(d, "btnAchievements");
  // Collectable and still locked, each with a reward of 1000 coins or more.
  for (const char* reward : {"achievement28/btnCollect/reward/coins", "achievement34/open/reward/coins"}) {
    SCOPED_TRACE(reward);
    const std::string path(reward);
    const Label& amount = d.find<Label>(path + "/value");
    ASSERT_GE(amount.text().size(), 4u);
    const Affine placed = amount.object().worldTransform();
    // The share of the text's width that lies left of its origin: none when aligned left, all of
    // it when aligned right. Centred text 40 wide at x = 100 and scale 1 starts at 100 - 0.5 * 40
    // = 80.
    const float share = amount.style.align == Align::Left ? 0 : amount.style.align == Align::Right ? 1 : 0.5f;
    const float textLeft = placed.origin.x - share * amount.textSize().x * placed.xAxis.x;
    const Object& coin = d.object(path + "/icon");
    const float coinRight = coin.worldPosition().x + 24 * coin.worldTransform().xAxis.x;
    EXPECT_GT(textLeft - coinRight, 8) << "a clear gap";
  }
}

// Achievement 7, which is counted, serves as the contrast: its progress and reward are shown, so
// their absence on 8 is not just a wrong path.
TEST(Achievements, OneThatNothingCountsForYetOnlySaysItIsComing) {
  Driver d;
  seedPlayer(d, 6, 2);
  openFromMain(d, "btnAchievements");
  EXPECT_TRUE(d.visible("achievement8/title"));
  EXPECT_FALSE(d.visible("achievement8/progress"));
  EXPECT_FALSE(d.visible("achievement8/open")) << "no reward that can't be earned";
  EXPECT_TRUE(d.visible("achievement7/progress") && d.visible("achievement7/open"));
}

TEST(Achievements, ACompleteOneIsListedFirstPaysOnceAndMovesToTheEnd) {
  Driver d;
  seedPlayer(d, 6, 2);
  const auto table = readAchievements(d.game());
  ASSERT_EQ(table.size(), 34u);
  // The table counts from zero, so index 29 holds achievement 30.
  const Achivment& upgrades = table[29];
  // Nine past the target, to show that the progress text stops at 80/80.
  d.store().setInt(keys::mainAchv(30), upgrades.max + 9);
  d.store().setInt(keys::mainAchvGet(1), 1);
  openFromMain(d, "btnAchievements");
  const auto height = [&](const char* row) { return d.object(row).position.y; };
  EXPECT_TRUE(d.visible("btnAchievements/badge"));
  // A greater y is higher up the list. The complete achievement stands above the open ones, and
  // the open ones above number 1, which is already collected.
  EXPECT_GT(height("achievement30"), height("achievement2"));
  EXPECT_GT(height("achievement34"), height("achievement1"));
  EXPECT_EQ(d.text("achievement30/progress"), shape("80/80"));

  hammer(d, "achievement30/btnCollect");
  d.wait(3);
  EXPECT_EQ(balances(d), std::pair(1000 + upgrades.rewardCoin, 100 + upgrades.rewardGem));
  EXPECT_EQ(d.number("balances/gems"), balances(d).second);
  // Both are collected now, and among those the lower number comes first.
  EXPECT_LT(height("achievement30"), height("achievement1"));
  EXPECT_FALSE(d.visible("btnAchievements/badge"));
  EXPECT_FALSE(d.canTap("btnCollect"));
}

}  // namespace
}  // namespace kolvash
