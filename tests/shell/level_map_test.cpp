/*
 * Opens the level map in a driven game and checks what a player would see there and could tap. The
 * fixture writes progress straight into the store, then loads the main scene and taps through to
 * the map, so what is shown comes from stored levels and stars. The store has to hold the wanted
 * progress before the map opens. Layout tests gather rectangles in stage coordinates and intersect
 * them; animation tests look at the same buttons before and after short waits.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "drive/bot.h"
#include "drive/driver.h"
#include "engine/art.h"
#include "engine/audio.h"
#include "engine/image.h"
#include "shell/catalog.h"
#include "shell/keys.h"
#include "shell/level_button.h"
#include "shell/level_controller.h"
#include "shell/level_table.h"
#include "support/tutorials.h"

namespace kolvash {
namespace {

std::string button(int level) { return "level" + std::to_string(level); }

class LevelMap : public testing::Test {
protected:
  // Tutorials are marked as seen before a scene loads, so the tests start with a player who is
  // past them.
  LevelMap() { markTutorialsSeen(d.store()); }

  /// Every level before `maxLevel` was won with that many stars.
  void reach(int maxLevel, int stars = 3) {
    // maxLevel is the first level not yet won, so reach(lastLevel + 1) stands for a player who has
    // won them all. nowLevel is capped at lastLevel because the level after it can't be played
    // yet.
    d.store().setInt(keys::maxLevel, maxLevel);
    d.store().setInt(keys::nowLevel, std::min(maxLevel, lastLevel));
    // reach(4, 2) gives two stars each to levels 1 to 3. Stars stored earlier for level 4 or above
    // stay as they were.
    for (int level = 1; level < maxLevel; ++level) d.store().setInt(keys::starsLevel(level), stars);
  }

  // Loads the main scene afresh on each call, so a test can change the store and call this again
  // to see the new state.
  void openMap() {
    d.load("Main");
    d.tapWhenReady("btnPlay");
    // Long enough for the map to open, yet too short for new stars to light:
    // NewStarsLightUpAndThenTheNextLevelUnlocksOnce relies on finding none lit right after this
    // call.
    d.wait(1.05);
  }

  // Scrolls first, because a level may lie outside the part of the map that shows.
  void tapLevel(int level) {
    d.find<LevelController>().SetMapPosition(level);
    d.tapWhenReady(button(level), 1);
  }

  // Counts lit stars whatever their place; StarsAreLitFromTheRight checks the side they start
  // from.
  int litStars(int level) {
    return std::ranges::count_if(d.find<LevelButton>(button(level)).fillStar, &Object::live);
  }
  // Judges by the picture alone. Whether the level reacts to a tap is a separate question, which
  // tests ask with canTap.
  bool looksOpen(int level) {
    const auto& found = d.find<LevelButton>(button(level));
    return found.imgBtn->sprite == found.sprOnPlay;
  }

  Driver d;
};

TEST_F(LevelMap, EachScrollPositionShowsItsLevelsClearOfTheButtonsAtTheEdge) {
  reach(lastLevel + 1);
  openMap();
  // Goes one past lastLevel, since the map also has a button for the level still to come.
  for (int level = 1; level <= lastLevel + 1; ++level) {
    d.find<LevelController>().SetMapPosition(level);
    d.frames();
    const Vec2 at = d.object(button(level)).worldPosition();
    EXPECT_TRUE(Rect({-490, -300}, {580, 240}).contains(at)) << level;
    // The topmost target at the button's own position must be the button itself, so nothing that
    // takes taps may lie over it there.
    EXPECT_EQ(d.game().input().targetAt(at), &d.object(button(level))) << level;
  }
}

/// What `object` and the live objects under it draw, each where it lies on the stage.
void collectPictures(const Object& object, std::vector<Rect>& pictures) {
  // Stopping here leaves out the whole branch, so live children of a hidden parent aren't counted.
  if (!object.live()) return;
  if (const Image* image = object.get<Image>(); image && (image->sprite || image->plain)) {
    pictures.push_back(object.worldTransform().bounds(image->frame()));
  }
  for (const auto& child : object.children()) collectPictures(*child, pictures);
}

// The smallest rectangle that holds them all: (0, 0)-(2, 2) and (1, -1)-(3, 1) give (0, -1)-(3,
// 2). The list must not be empty, as at(0) throws then.
Rect around(const std::vector<Rect>& pictures) {
  Rect all = pictures.at(0);
  for (const Rect& each : pictures)
    all = {{std::min(all.min.x, each.min.x), std::min(all.min.y, each.min.y)},
           {std::max(all.max.x, each.max.x), std::max(all.max.y, each.max.y)}};
  return all;
}

TEST_F(LevelMap, WhereverItOpensTheStarsThatAShutShopNeedsLieClearOfTheMenu) {
  reach(lastLevel + 1, 0);
  openMap();
  // The rectangles are copies in stage coordinates, so they outlast the scene reloads below.
  std::vector<Rect> menu;
  for (const char* over : {"hud", "map/rail", "map/btnHome"}) collectPictures(d.object(over), menu);
  for (int level = 1; level <= lastLevel + 1; ++level) {
    d.store().setInt(keys::nowLevel, level);
    // The map picks its scroll position from nowLevel when it opens, so each level needs a fresh
    // opening.
    openMap();
    for (const LevelController::Gate& gate : d.find<LevelController>().gates) {
      std::vector<Rect> count;
      collectPictures(*gate.txtSumStar->object().parent(), count);
      // A gate whose star count isn't drawn yields no pictures, and around() can't take an empty
      // list.
      if (count.empty()) continue;
      const Rect area = around(count);
      for (const Rect& over : menu) EXPECT_TRUE(over.intersection(area).empty()) << "level " << level;
    }
  }
}

TEST_F(LevelMap, ItOpensAtTheLastLevelPlayedAndCanBeDragged) {
  reach(70);
  d.store().setInt(keys::nowLevel, 66);
  openMap();
  EXPECT_FALSE(d.visible("page1"));
  EXPECT_EQ(d.object("page2").position, (Vec2{947, -50}));

  // The drag starts on a level's button on purpose: it must move the page and not count as a tap
  // on that level. From 947, a page that followed the pointer exactly would end at 647, below the
  // bound of 700.
  const Vec2 grip = d.object("level64").worldPosition();
  d.drag(grip, grip - Vec2{300, 0});
  EXPECT_LT(d.object("page2").position.x, 700);
  EXPECT_FALSE(d.visible("panelLevel"));

  // The signposts stand where the road leaves the page, by the first level of the second page.
  d.drag(grip - Vec2{300, 0}, grip);
  d.wait(1);
  d.tap("previousPage");
  EXPECT_TRUE(d.canTap("level60"));
  d.tap("nextPage");
  EXPECT_TRUE(d.canTap("level61"));
}

/// Where a signpost lies, and which way the plank that carries its words reaches out from its pole.
struct Signpost {
  Rect area;
  // Signed: positive when the plank reaches to the right of the pole, negative when it reaches to
  // the left.
  float reach;
};

// Joins the drawn sign with the area that takes taps, so neither may cover a level. With a picture
// from x 10 to 110 and the sign's own position at 0, the centre is 60 and so is the reach.
Signpost signpost(Object& post) {
  const Image& sign = *post.at("sign").get<Image>();
  const Rect picture = sign.object().worldTransform().bounds(sign.sprite->ink);
  const Rect button = post.get<Button>()->worldArea();
  return {{{std::min(picture.min.x, button.min.x), std::min(picture.min.y, button.min.y)},
           {std::max(picture.max.x, button.max.x), std::max(picture.max.y, button.max.y)}},
          picture.centre().x - sign.object().worldPosition().x};
}

bool overlap(const Rect& a, const Rect& b) { return !a.intersection(b).empty(); }

TEST_F(LevelMap, TheSignpostsPointAlongTheRoadAndCoverNoLevelWhereverTheMapIsDragged) {
  reach(lastLevel + 1);
  openMap();
  // The levels run from left to right over both pages, so the way on is to the right.
  for (const auto& [level, post, way] : {std::tuple{1, "nextPage", 1.f}, {lastLevel, "previousPage", -1.f}}) {
    SCOPED_TRACE(post);
    d.find<LevelController>().SetMapPosition(level);
    d.frames();
    const Object& page = *d.find<LevelController>().srPanelMap->content;
    const auto dragBy = [&](Vec2 by) {
      d.drag({0, 0}, by);
      // Runs frames until the page moves no more than 0.01 in one of them, so the next reading is
      // taken at rest. The far-off first value makes at least one frame run.
      for (Vec2 last{1e9f, 0}; distance(last, page.position) > 0.01f; d.frames()) last = page.position;
    };
    // Repeated drags the same way bring the page to one corner of its range, where the sweep
    // begins.
    for (int i = 0; i < 8; ++i) dragBy({400, -300});

    std::set<int> covered;
    int positions = 0, pointingWrong = 0;
    bool reachable = false;
    // Sweeps the map in rows, to and fro: even rows drag left, odd rows right. A row ends when a
    // sideways drag no longer moves the page by more than 1.
    for (int row = 0;; ++row) {
      for (Vec2 before{1e9f, 0}; distance(before, page.position) > 1; ++positions) {
        const Signpost sign = signpost(d.object(post));
        // Multiplying by way lets one test serve both posts: a reach of -60 on previousPage gives
        // 60 and passes, while a sign turned the wrong way gives a negative number.
        pointingWrong += sign.reach * way < 30;
        reachable |= d.canTap(post);
        for (int each = 1; each <= lastLevel + 1; ++each) {
          const Object& other = d.object(button(each));
          if (other.live() && overlap(sign.area, other.get<Button>()->worldArea())) covered.insert(each);
        }
        before = page.position;
        dragBy({row % 2 ? 160.f : -160.f, 0});
      }
      const float height = page.position.y;
      dragBy({0, 120});
      // The upward drag hardly moved the page, so the last row is done.
      if (std::abs(page.position.y - height) < 1) break;
    }
    // Shows that the sweep really moved over the map; otherwise the counts of zero below would
    // prove little.
    EXPECT_GT(positions, 40);
    EXPECT_EQ(pointingWrong, 0);
    EXPECT_EQ(covered, std::set<int>());
    EXPECT_TRUE(reachable);
  }
}

/// The names of the pictures on the object and below it.
std::set<std::string> picturesOf(const Object& object) {
  std::set<std::string> names;
  // Hidden objects count here too, unlike in collectPictures, so a picture that shows only at
  // times is compared as well.
  if (const Image* image = object.get<Image>(); image && image->sprite) names.insert(image->sprite->name);
  for (const auto& child : object.children()) names.merge(picturesOf(*child));
  return names;
}

TEST_F(LevelMap, ItsPageButtonsLookNothingLikeBack) {
  reach(70);
  openMap();
  std::set<std::string> pages = picturesOf(d.object("nextPage"));
  pages.merge(picturesOf(d.object("previousPage")));
  for (const auto& [scene, back] :
       {std::pair{"InteriorAndUpgrade1", "btnBack"}, {"Hypermarket", "btnBack0"}}) {
    d.load(scene);
    for (const std::string& picture : picturesOf(d.object(back)))
      EXPECT_FALSE(pages.contains(picture)) << picture;
  }
}

TEST_F(LevelMap, ANewPlayerCanReachOnlyTheFirstLevel) {
  openMap();
  EXPECT_TRUE(looksOpen(1));
  EXPECT_TRUE(d.canTap("level1"));
  EXPECT_FALSE(d.canTap("level2"));
  EXPECT_FALSE(d.canTap("nextPage"));
}

TEST_F(LevelMap, ThePanelShowsEveryLevelsOwnTargetsAndNewGoods) {
  reach(lastLevel + 1);
  openMap();
  for (int level = 1; level <= lastLevel; ++level) {
    SCOPED_TRACE(level);
    tapLevel(level);
    EXPECT_EQ(d.number("panelLevel/body/title"), level);
    for (const int star : {1, 2, 3}) {
      // Stars count from 1 and the table's entries from 0, so the one-star target is entry 0.
      EXPECT_EQ(d.number("target" + std::to_string(star) + "/income"),
                d.game().service<LevelTable>().level(level).starCoinNeeded[star - 1]);
    }
    const auto goods = d.game().service<Catalog>().newProducts(level);
    EXPECT_EQ(d.visible("newGoods"), level > 1 && !goods.empty());
    for (std::size_t i = 0; i < 4 && level > 1; ++i) {
      const std::string place = "shelf/good" + std::to_string(i + 1);
      // With two new goods, good1 and good2 show while good3 and good4 stay hidden. Goods beyond
      // the fourth have no place to check.
      ASSERT_EQ(d.visible(place), i < goods.size());
      if (i >= goods.size()) continue;
      EXPECT_EQ(d.text(place + "/name"), goods[i]->title);
    }
    d.tap("panelLevel/body/close");
  }
}

TEST_F(LevelMap, StartLeadsToTheLevelsOwnShopAndTheWayBackEndsOnTheMap) {
  reach(lastLevel + 1);
  openMap();
  // Pairs on both sides of each border: 30 is the last level of the first shop, 31 the first of
  // the second.
  for (const auto& [level, shop] : {std::pair{30, '1'}, {31, '2'}, {60, '2'}, {61, '3'}, {90, '3'}}) {
    tapLevel(level);
    d.tapWhenReady("panelLevel/body/btnStart");
    d.waitUntil([&] { return d.scene() != "Main"; });
    EXPECT_EQ(d.scene(), std::string("InteriorAndUpgrade") + shop);
    EXPECT_EQ(d.store().getInt(keys::nowLevel), level);

    d.load("Main");
    // btnPlay isn't tapped here: after a visit to a shop the main scene must open the map by
    // itself, at the level chosen.
    d.wait(1.1);
    EXPECT_TRUE(d.canTap(button(level)));
  }
}

TEST_F(LevelMap, ALevelWonByTapsAloneLeavesItsStarsAndOpensTheNext) {
  d.start();
  for (const char* step : {"home/btnPlay", "level1", "panelLevel/body/btnStart", "canvasUpgrade/btnNext",
                           "canvasInterior/btnPlay"}) {
    d.tapWhenReady(step);
  }
  d.waitUntil([&] { return d.scene() == "Hypermarket"; });
  const int stars = Bot(d).play().stars;
  ASSERT_GT(stars, 0);
  EXPECT_FALSE(d.find<AudioSource>("MainAudio").isPlaying());

  d.tapWhenReady("finishPanel/body/btnMap");
  d.waitUntil([&] { return d.scene() == "Main"; });
  d.wait(4);
  EXPECT_EQ(litStars(1), stars);
  EXPECT_TRUE(d.canTap("level2"));
  EXPECT_TRUE(d.find<AudioSource>("MainAudio").isPlaying());
}

TEST_F(LevelMap, StarsAreLitFromTheRight) {
  reach(3, 1);
  openMap();
  d.wait(4);
  const auto x = [&](const std::string& star) { return d.object(star).worldPosition().x; };
  ASSERT_EQ(litStars(1), 1);
  EXPECT_TRUE(d.visible("level1/stars/star1/lit"));
  EXPECT_GT(x("level1/stars/star1"), x("level1/stars/star2"));
  EXPECT_GT(x("level1/stars/star2"), x("level1/stars/star3"));

  // The level panel's one-star target lies on the same side.
  tapLevel(1);
  EXPECT_GT(x("target1"), x("target3"));
  EXPECT_GT(x("target1/stars/star1"), x("target1/stars/star2"));
}

TEST_F(LevelMap, AShopOpensWithItsLastNeededStar) {
  for (const int gate : {0, 1}) {
    SCOPED_TRACE(gate);
    const int first = 31 + 30 * gate;
    const std::string shop = "gate" + std::to_string(gate + 1);
    d.load("Main");
    const int limit = d.find<LevelController>().gates[gate].starLimit;
    // The stars of the shop's own levels don't count.
    reach(first + 2);
    // Spreads one star fewer than the limit over the earlier levels, three at a time. A limit of 9
    // would give 3, 3, 2 and then zeros, 8 in all.
    for (int level = 1, left = limit - 1; level < first; ++level, left -= 3) {
      d.store().setInt(keys::starsLevel(level), std::clamp(left, 0, 3));
    }

    openMap();
    d.tap(button(first + 1));
    EXPECT_EQ(d.text("panelMessage/body/title"), "تذکر");
    EXPECT_FALSE(d.visible("panelLevel"));
    d.tap("panelMessage/body/ok");
    d.tap(shop);
    EXPECT_EQ(d.number("starsNow/stars"), limit - 1);
    EXPECT_EQ(d.number("starsNeeded/stars"), limit);

    // One more star before the shop brings the sum to the limit exactly.
    d.store().addInt(keys::starsLevel(first - 1), 1);
    openMap();
    d.tap(shop);
    EXPECT_FALSE(d.visible("panelNewStore"));
    EXPECT_FALSE(d.visible(shop + "/lock"));
    d.tap(button(first + 1));
    EXPECT_TRUE(d.visible("panelLevel"));
  }
}

TEST_F(LevelMap, StarsAloneDoNotOpenAShopThatIsNotReached) {
  // Levels 1 to 29 hold 87 stars, but level 30, the last before the shop, isn't won.
  reach(30);
  openMap();
  d.tap("gate1");
  EXPECT_TRUE(d.visible("panelNewStore"));
}

TEST_F(LevelMap, TheLevelAndTheShopAfterTheLastAreStillToCome) {
  reach(lastLevel + 1);
  openMap();
  for (const auto& [target, word] : {std::pair{"level91", "اين مرحله"}, {"nextShop", "اين فروشگاه"}}) {
    d.tap(target);
    EXPECT_TRUE(d.text("panelMessage/body/text").starts_with(word));
    EXPECT_FALSE(d.visible("panelLevel"));
    d.tapWhenReady("panelMessage/body/ok");
  }
}

TEST_F(LevelMap, NewStarsLightUpAndThenTheNextLevelUnlocksOnce) {
  reach(4, 2);
  openMap();
  EXPECT_EQ(litStars(3), 0);
  d.wait(1.1);
  EXPECT_EQ(litStars(3), 2);
  EXPECT_FALSE(looksOpen(4));
  d.wait(0.7);
  EXPECT_TRUE(looksOpen(4));

  // The animation must not play again after a restart, so the stars and the open level show at
  // once.
  d.restart();
  openMap();
  EXPECT_EQ(litStars(3), 2);
  EXPECT_TRUE(looksOpen(4));
}

TEST_F(LevelMap, LeavingTheMapDuringItsAnimationsLosesNothing) {
  reach(4);
  openMap();
  d.tap("btnHome");
  d.tap("btnPlay");
  d.wait(1.5);
  EXPECT_EQ(litStars(3), 3);
  EXPECT_TRUE(looksOpen(4));
}

TEST_F(LevelMap, ProgressThatChangesBeforeTheMapOpensIsShown) {
  d.load("Main");
  // Progress changes after the scene has loaded, so a map that kept what it read on loading would
  // fail.
  reach(4);
  d.tapWhenReady("btnPlay");
  d.wait(7);
  EXPECT_TRUE(looksOpen(4));
  EXPECT_TRUE(d.visible("level4/pin"));
}

TEST_F(LevelMap, StoredNumbersOutOfRangeAreHarmless) {
  reach(5, 99);
  d.store().setInt(keys::starsLevel(2), -7);
  d.store().setInt(keys::nowLevel, -3);
  openMap();
  d.wait(4);
  EXPECT_EQ(litStars(1), 3);
  EXPECT_EQ(litStars(2), 0);
  // Stars are held between 0 and 3 before they are summed: levels 1 to 4 count 3, 0, 3 and 3,
  // which makes 9.
  EXPECT_EQ(d.number("gate1/lock/stars/value"), 9);

  d.store().setInt(keys::maxLevel, -1);
  openMap();
  EXPECT_TRUE(d.canTap("level1"));
}

}  // namespace
}  // namespace kolvash
