// The ads and what they earn, and the two gifts of a won level.
#include <gmock/gmock.h>

#include "drive/bot.h"
#include "engine/unicode.h"
#include "online/house_ads.h"
#include "online/video_ads_controller.h"
#include "progression/finish_gift.h"
#include "shell/level_table.h"
#include "shell/settings.h"
#include "support/rewards.h"

namespace kolvash {
namespace {

using namespace std::chrono_literals;

// A failed ASSERT leaves this helper but not the test that called it. The half second past the
// duration gives the panel time to close.
void watchAd(Driver& d) {
  ASSERT_TRUE(d.visible("panelAd"));
  d.wait(HouseAds::duration + 0.5);
  EXPECT_FALSE(d.visible("panelAd"));
}

// Closes the ad half a second early, then waits until half a second past its full length, so that
// a reward paid by a timer that kept running would show in the caller's checks.
void skipAd(Driver& d) {
  d.wait(HouseAds::duration - 0.5);
  d.tap("panelAd/body/close");
  d.wait(1);
}

TEST(Ads, TheLifeVideoBringsTheNextLifeCloserOnlyWhenWatched) {
  for (const char* scene : {"Main", "InteriorAndUpgrade1"}) {
    Driver d;
    seedPlayer(d, 10, 2);
    d.store().setInt(keys::life, 1);
    // The next life is due in 15 minutes. Skipping must leave that moment as it is, and watching
    // must move it to 10 minutes from now.
    const Moment due = d.now() + 15min;
    writeMoment(d.store(), keys::timeLife, due);
    d.load(scene);
    d.tapWhenReady("btnHearts");
    d.tapWhenReady("btnLifeVideo");
    skipAd(d);
    EXPECT_EQ(readMoment(d.store(), keys::timeLife), due);
    d.tap("btnLifeVideo");
    watchAd(d);
    EXPECT_EQ(readMoment(d.store(), keys::timeLife), due - 5min);
    EXPECT_EQ(d.game().timeScale, 1);
  }
}

TEST(Ads, APlacementThatFailsToLoadShowsNothing) {
  Driver d;
  seedPlayer(d, 10, 2);
  const AdIdentifiers ids;
  // Both placements have to fail, since either could otherwise put its own panel on the screen.
  d.game().service<AdOutage>().placements = {ids.fullMain, ids.nativeMain};
  openFromMain(d, "btnFullAd");
  d.wait(2);
  EXPECT_FALSE(d.visible("panelAd") || d.visible("panelNative"));
  EXPECT_TRUE(d.canTap("btnFullAd"));
  EXPECT_THAT(d.logs(), testing::Contains(testing::StartsWith("placement: " + ids.fullMain + " error: ")));
}

TEST(Ads, TheFullScreenButtonRestsAndTheBoardTurnsToTheNextAd) {
  Driver d;
  seedPlayer(d, 10, 2);
  openFromMain(d, "btnFullAd");
  watchAd(d);
  // The button is still hidden 6 s after the ad. Two seconds later the balances are those of the
  // seeded player, so this ad paid nothing, and further down the button is tapped again.
  d.wait(6);
  EXPECT_FALSE(d.visible("btnFullAd"));
  d.wait(2);
  EXPECT_EQ(balances(d), std::pair(1000, 100));

  const std::string first = d.text("panelNative");
  // Stops at the first change of text, since further taps could bring the first ad round again.
  for (int taps = 0; taps < 2 && d.text("panelNative") == first; ++taps) {
    d.tap("panelNative");
    d.wait(1.2);
  }
  EXPECT_NE(d.text("panelNative"), first);

  // A scene that ends under an ad doesn't leave time standing still.
  d.tap("btnFullAd");
  // An ad holds the game's time at 0, and loading a scene has to set it back to 1.
  EXPECT_EQ(d.game().timeScale, 0);
  d.load("Main");
  EXPECT_EQ(d.game().timeScale, 1);
}

/// Where the filled part of a bar lies across the stage, from its left to its right.
std::pair<float, float> filledAcross(const Image& bar) {
  // Takes the filled stretch in the bar's own frame and carries its two ends to the stage. A frame
  // from 0 to 100, a quarter filled from the right, gives 75 to 100; mirrored about its middle
  // that becomes 25 and 0, which minmax puts in order. The return type must stay a pair of values,
  // as minmax itself returns references to temporaries that end with the statement.
  const Rect frame = bar.frame();
  const float filled = frame.size().x * bar.fillAmount;
  const bool fromRight = bar.fill == Image::Fill::FromRight;
  const float from = fromRight ? frame.max.x - filled : frame.min.x;
  const Affine placed = bar.object().worldTransform();
  return std::minmax(placed.origin.x + placed.xAxis.x * from,
                     placed.origin.x + placed.xAxis.x * (from + filled));
}

// As every bar of the game reads from the right, the time gone is on the side where reading begins.
TEST(Ads, TheCountdownBarFillsFromItsRightEnd) {
  Driver d;
  seedPlayer(d, 10, 2);
  openFromMain(d, "btnFullAd");
  d.wait(HouseAds::duration / 4);
  const Image& bar = *d.find<HouseAds>().imgProgress;
  const Rect whole = bar.object().worldTransform().bounds(bar.frame());
  // A quarter of the time is gone, so the filled part must touch the right end. The limits of a
  // tenth and nine tenths only tell a partly filled bar from an empty or full one.
  const auto [left, right] = filledAcross(bar);
  EXPECT_NEAR(right, whole.max.x, 1);
  EXPECT_GT(right - left, whole.size().x / 10);
  EXPECT_LT(right - left, whole.size().x * 0.9f);
}

TEST(Ads, ALongNativeTextIsBrokenOnceByLettersNotBytes) {
  const auto letters = [](int count) {
    std::string text;
    while (count--) text += "ک";
    return text;
  };
  const auto fix = VideoAdsController::fixNativeText;
  // Both stay whole: the first has a space after 42 letters but just 4 letters more, the second a
  // space after 39.
  for (const std::string& whole : {letters(42) + " " + letters(4), letters(39) + " " + letters(20)}) {
    EXPECT_EQ(fix(whole), whole);
  }
  // The head is 10 + 1 + 31 = 42 characters. Of the spaces after 10, 42 and 50 characters, only
  // the middle one gets a line break behind it.
  const std::string head = letters(10) + " " + letters(31), tail = letters(7) + " " + letters(9);
  EXPECT_EQ(fix(head + " " + tail), head + " \n " + tail);
}

TEST(Gifts, TheFirstWinOfAFifthLevelPaysBothOnce) {
  Driver d;
  seedPlayer(d, 5, 2);
  d.load("Hypermarket");
  // The income is kept apart from the level's gift, so that the second win can be checked to pay
  // income alone.
  const int income = Bot(d).play().income;
  auto [coins, gems] = balances(d);
  EXPECT_EQ(coins, 1000 + income + d.game().service<LevelTable>().level(5).gift);

  // The video after a win earns nothing, nor does the gift's own when it is skipped.
  d.waitUntil([&] { return d.visible("panelAd"); }, 2);
  watchAd(d);
  d.tap("btnGift");
  skipAd(d);
  EXPECT_EQ(balances(d), std::pair(coins, gems));

  (d.visible("btnGift/amount/gem") ? gems : coins) += d.number("btnGift/amount");
  // The amount was read before these taps, because the button goes away once the gift is paid.
  // However many taps land, the gift may be added once.
  hammer(d, "btnGift");
  watchAd(d);
  EXPECT_EQ(balances(d), std::pair(coins, gems));
  EXPECT_TRUE(d.shows("اضافه شد"));
  EXPECT_FALSE(d.visible("btnGift"));

  d.load("Hypermarket");
  coins += Bot(d).play().income;
  EXPECT_EQ(balances(d), std::pair(coins, gems));
  EXPECT_FALSE(d.visible("btnGift") || d.visible("levelGift"));
}

TEST(Gifts, ALossOffersNoneAndAnEarlyWinShowsNoVideo) {
  Driver d;
  seedPlayer(d, 2, 2);
  d.load("Hypermarket");
  // Nobody serves the customers, so the level is lost by itself within the 300 s.
  d.waitUntil([&] { return d.visible("finishPanel"); }, 300);
  EXPECT_FALSE(d.visible("btnGift"));

  d.load("Hypermarket");
  Bot(d).play();
  d.wait(2);
  EXPECT_TRUE(d.canTap("btnGift"));
}

TEST(Gifts, ChancesAreThresholdsTestedInOrder) {
  Driver d;
  seedPlayer(d, 2, 2);
  d.load("Hypermarket");
  auto& finish = d.find<FinishGift>();
  // With chances 20, 60 and 30, a draw below 20 gives the first gift and one from 20 up to 60 the
  // second. That makes 400 and 800 of 2000 draws. The third can't be reached, since whatever is
  // below 30 has been taken already.
  finish.gifts = {{true, 1, 20}, {true, 2, 60}, {true, 3, 30}};
  std::map<std::string, int> offers;
  for (int draws = 0; draws < 2000; ++draws) {
    // Without this reset, a draw that offers nothing would be counted under the text of the draw
    // before.
    finish.txtValue->setText("none");
    finish.setGift();
    ++offers[finish.txtValue->text()];
  }
  EXPECT_NEAR(offers[shape("+1")], 400, 80);
  EXPECT_NEAR(offers[shape("+2")], 800, 80);
  EXPECT_EQ(offers[shape("+3")], 0);
}

}  // namespace
}  // namespace kolvash
