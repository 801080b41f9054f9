// Stock, refills, and where the shelves lie.
#include "engine/animator.h"
#include "stations/at_station.h"

namespace kolvash {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::StartsWith;

// Judges stock by the pictures shown and not by a shelf's own counter, so that the station and its
// mirror on the shop front can be compared unit by unit.
class Shelves : public AtStation {
protected:
  /// The units of a product to be seen in the open station, or in its copy on the shop front.
  int stock(const std::string& product, const std::string& copy = "shelves") {
    // Other pictures of a shelf, such as its lock, do not begin with "goods/" and are not counted.
    return std::ranges::count_if(pictures(copy + "/" + product),
                                 [](const std::string& name) { return name.starts_with("goods/"); });
  }
};

TEST_F(Shelves, AnEmptyShelfRefusesTapsUntilTheAssistantHasRefilledIt) {
  d.store().setInt(keys::dailyAchvDay, 17);
  stand(recipeOf(Packaged));
  // The shelf starts with four units. Each turn takes one and trashes it to clear the desk for the
  // next, so both views count 3, 2, 1, 0, and the alert comes with the last unit.
  for (int left = 3; left >= 0; --left) {
    tap("shelves/chips");
    tap("btnTrash");
    EXPECT_EQ(stock("chips"), left);
    EXPECT_EQ(stock("chips", "mirror"), left);
    EXPECT_EQ(visible("btnFullShelf/alert"), left == 0);
  }
  take({"chips"});
  EXPECT_TRUE(onDesk().empty());

  tap("btnFullShelf");
  EXPECT_FALSE(canTap("btnFullShelf"));
  close();
  // The refill goes on with the station closed, and btnClean stays shut until it is over.
  EXPECT_FALSE(d.canTap("btnClean"));
  d.waitUntil([&] { return stock("chips", "mirror") > 0; }, 4);
  EXPECT_EQ(stock("chips", "mirror"), 1) << "the units come one by one";
  d.wait(1.5);
  EXPECT_TRUE(d.canTap("btnClean"));
  open();
  EXPECT_EQ(stock("chips"), 4);
  EXPECT_FALSE(visible("btnFullShelf/alert"));
  // The refill counts once in each of these, however many units it brought.
  for (const std::string& key : {keys::mainAchv(12), keys::mainAchv(23), keys::dayTask(1)})
    EXPECT_EQ(d.store().getInt(key), 1) << key;
}

TEST_F(Shelves, ATapOnAnEmptyShelfLetsASecondRefillTakeOverTheAssistant) {
  stand(recipeOf(Fruit));
  while (stock("kiwi") > 0) {
    tap("shelves/kiwi");
    tap("btnTrash");
  }
  tap("btnFullShelf");
  d.wait(1.5);
  // The tap on the bare shelf is what opens btnFullShelf again while the first errand is still
  // under way.
  tap("shelves/kiwi");
  tap("btnFullShelf");
  d.waitUntil([&] { return canTap("btnFullShelf"); }, 6);
  const Animator& route = d.find<Animator>(path("assistant"));
  EXPECT_EQ(route.current(), "assistantFull") << "the first errand's end must not send him home";
  // By now the second errand has ended as well, and he does go home.
  d.wait(2);
  EXPECT_EQ(route.current(), "assistantIdle");
}

TEST_F(Shelves, AUnitTakenDuringARefillStaysTaken) {
  stand(recipeOf(Protein));
  tap("btnFullShelf");
  // A refill sets the units out again one by one, even on a shelf that lacked none. The one taken
  // here leaves 3 of 4, so the units still to come must not make up for it.
  d.waitUntil([&] { return stock("hotdog") == 1; }, 4);
  take({"hotdog"});
  EXPECT_EQ(stock("hotdog"), 3);
  EXPECT_THAT(onDesk(), Contains("goods/hotdog/whole/1"));
}

TEST_F(Shelves, ShowWhatIsOnSaleWithStoredNumbersBroughtIntoRange) {
  // All of this is stored before enter(). The numbers are brought to the nearest end of their
  // range: level 9 shows as 3, a count of 500 as 8 units, a count of -3 as 4 units, and assistant
  // 40 as figure 3.
  d.store().setInt("hotdogLevel", 9);
  d.store().setInt("ghafaseProteinCount", 500);
  d.store().setInt("ghafaseTanagholatCount", -3);
  d.store().setInt(keys::assistantId, 40);
  d.store().setInt(keys::maxLevel, 1);
  enter(1);
  open();
  EXPECT_EQ(stock("hotdog"), 8);
  EXPECT_THAT(pictures(path("shelves/hotdog")), Contains("goods/hotdog/whole/3"));
  EXPECT_EQ(stock("chips", "mirror"), 4);
  EXPECT_FALSE(canTap("shelves/gharch"));
  EXPECT_TRUE(visible("shelves/gharch/locked"));
  EXPECT_TRUE(d.visible("mirror/gharch/locked"));
  EXPECT_THAT(pictures(path("btnFullShelf")), Contains("figures/assistant/3/portrait"));
}

TEST_F(Shelves, AShoeOffersTheSizesInStockAndGoesWhenSoldOut) {
  stand(recipeOf(Shoes));
  take({"boot", "katoni1"});
  // Opening the sizes of katoni1 has closed those of boot, which can be tapped again.
  EXPECT_FALSE(visible("shelves/bootSizes"));
  EXPECT_TRUE(canTap("shelves/boot"));
  take({"katoni1Sizes/size1", "boot"});
  EXPECT_FALSE(visible("shelves/katoni1Sizes"));
  EXPECT_FALSE(visible("shelves/bootSizes")) << "a pair is on the desk";

  // Each size is a single pair, and size1 went above. The desk is cleared first in each turn,
  // because no sizes open while a pair lies on it.
  for (const char* size : {"katoni1Sizes/size2", "katoni1Sizes/size3"}) {
    tap("btnTrash");
    take({"katoni1"});
    EXPECT_FALSE(canTap("shelves/katoni1Sizes/size1"));
    take({size});
  }
  EXPECT_FALSE(visible("shelves/katoni1"));
  EXPECT_FALSE(d.visible("mirror/katoni1"));

  tap("btnTrash");
  // Leaves the sizes of boot open when the refill starts, which is what the last check is about.
  take({"boot"});
  tap("btnFullShelf");
  d.wait(5);
  EXPECT_TRUE(canTap("shelves/katoni1"));
  EXPECT_TRUE(canTap("shelves/boot")) << "the refill closed its sizes";
}

TEST_F(Shelves, EachColourHasAThirdOfTheRail) {
  d.store().setInt("ghafaseLebasCount", 8);
  stand(recipeOf(Clothes));
  EXPECT_EQ(stock("palto"), 6);
  // Only the first tap takes a piece: with colour2 on the desk, colour1 is refused and keeps both
  // of its pieces, while colour2 is down to one.
  take({"palto/colour2", "palto/colour1"});
  EXPECT_EQ(stock("palto/colour2"), 1);
  EXPECT_EQ(stock("palto/colour1"), 2);
  EXPECT_THAT(onDesk(), Contains(StartsWith("goods/palto/2/")));
}

TEST_F(Shelves, TheTutorialsHandLandsOnWhatItMeans) {
  // A point of the screen, and the end of the path of the object that must take a tap there in a
  // station of this kind.
  struct Pointing {
    StationKind kind;
    Vec2 at;
    const char* target;
  };
  const Pointing pointings[] = {{Protein, {444, 146}, "hotdog"},
                                {Protein, {-183, 35}, "kalbasMorgh"},
                                {Protein, {58, -221}, "desk"},
                                {Protein, {211, -221}, "desk"},
                                {Protein, {-258, -183}, "machine"},
                                {Protein, {-301, 270}, "btnShokolat"},
                                {Protein, {498, 265}, "btnFullShelf"},
                                {Packaged, {465, 154}, "chips"},
                                {Packaged, {131, -42}, "robGoje"},
                                {Packaged, {137, -193}, "desk"},
                                {Packaged, {-276, -193}, "machine"},
                                {Fruit, {-63, 114}, "kiwi"},
                                {Fruit, {87, 137}, "sib"},
                                {Fruit, {129, -173}, "desk"},
                                {Fruit, {-159, -208}, "machine"},
                                {Vegetables, {-41, 135}, "shahi"},
                                {Vegetables, {60, 135}, "piazche"},
                                {Vegetables, {190, -200}, "desk"},
                                {Vegetables, {-81, -150}, "machine"},
                                {Shoes, {233, -68}, "katoni1"},
                                {Shoes, {240, -106}, "katoni1Sizes/size2"},
                                {Clothes, {-9, 119}, "palto/colour1"},
                                {Clothes, {197, -208}, "desk"},
                                {Clothes, {-181, -197}, "machine"}};
  for (const Recipe& recipe : recipes()) {
    stand(recipe);
    // One slot for each pointing, filled anew for each station; it stays empty as long as nothing
    // takes a tap at that point.
    std::vector<std::string> reached(std::size(pointings));
    // Run at every stage of an order, since targets come and go: the desk needs goods, the machine
    // a package, and the sizes an opened shoe.
    const auto look = [&] {
      for (std::size_t i = 0; i < reached.size(); ++i) {
        const Object* target = d.game().input().targetAt(pointings[i].at);
        // The first target found is kept. The point for katoni1Sizes/size2, for example, must
        // therefore hit nothing else before the sizes open.
        if (target && reached[i].empty()) reached[i] = target->path();
      }
    };
    for (const std::string& shelf : recipe.shelfTaps) {
      look();
      take({shelf});
    }
    look();
    tap("desk", recipe.deskTaps + 1);
    waitFor(State::Loaded);
    look();
    for (std::size_t i = 0; i < reached.size(); ++i) {
      if (pointings[i].kind != recipe.kind) continue;
      // A point that hit nothing at any stage fails here too, as an empty path ends with none of
      // the names.
      EXPECT_THAT(reached[i], EndsWith(pointings[i].target));
    }
  }
}

}  // namespace
}  // namespace kolvash
