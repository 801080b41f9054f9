// What holds at all six stations.
#include "drive/bot.h"
#include "engine/hit_area.h"
#include "engine/random.h"
#include "progression/powerup_table.h"
#include "stations/at_station.h"

namespace kolvash {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;

// Each test runs once per station, with the recipe that GetParam() picks. Most begin with
// stand(recipe), which puts a customer who wants that recipe at the counter, and serve() then
// carries one order from the shelves to a paid package.
class EveryStation : public AtStation, public testing::WithParamInterface<int> {
protected:
  const Recipe& recipe = recipes()[GetParam()];

  void serve() {
    const int before = book->countCustomerDone;
    load(recipe);
    runMachine();
    tap("machine");
    // Measured against the count before, so that serve() also works after other customers have
    // been served.
    EXPECT_EQ(book->countCustomerDone, before + 1);
  }
  void refill() {
    tap("btnFullShelf");
    d.wait(5);
  }
};

TEST_P(EveryStation, ServesACustomerWithTwoTapsOnTheMachine) {
  stand(recipe);
  EXPECT_FALSE(canTap("desk"));
  EXPECT_FALSE(canTap("machine"));
  load(recipe);
  EXPECT_THAT(onDesk(), IsEmpty());
  EXPECT_FALSE(canTap("desk"));
  EXPECT_FALSE(canTap("shelves/" + recipe.wrongTaps[0]));

  tap("machine");
  // The two waits bracket the end of the run: the clock still shows 5.8 seconds after the tap and
  // is gone half a second later.
  d.wait(5.8);
  EXPECT_TRUE(visible("machine/clock"));
  EXPECT_FALSE(canTap("machine"));
  EXPECT_FALSE(canTap("btnTrash"));
  d.wait(0.5);
  EXPECT_FALSE(visible("machine/clock"));
  EXPECT_THAT(pictures(path("package")), Contains(EndsWith("/closed")));
  // A finished package earns nothing by itself; the second tap on the machine hands it over and
  // brings the money.
  EXPECT_EQ(hub->incomeRef->totalIncome, 0);

  tap("machine");
  int price = 0;
  // Fruit is paid by amount, the other kinds by line: a line with an income of 20 and an
  // orderValue of 3 adds 60 for Fruit and 20 elsewhere. The tip comes on top.
  for (const OrdersData& line : recipe.order)
    price += incomeOf(station, line.order) * (recipe.kind == Fruit ? line.orderValue : 1);
  EXPECT_EQ(hub->incomeRef->totalIncome, price + hub->incomeRef->tipAmount);
  EXPECT_EQ(book->countCustomerDone, 1);
  EXPECT_FALSE(visible("package"));
  EXPECT_FALSE(canTap("machine"));
  EXPECT_TRUE(canTap("shelves/" + recipe.wrongTaps[0]));
}

TEST_P(EveryStation, MarksWhatToTapNextWithABadgeThatTakesTheTap) {
  stand(recipe);
  // Checks that of the four badges just the expected one shows, then taps 26 units to the right of
  // its position, so that the badge has to take taps away from its centre too.
  const auto tapTheOnly = [&](std::string_view expected) {
    for (const std::string_view badge : {"desk/work", "desk/ready", "machine/start", "machine/done"})
      EXPECT_EQ(visible(badge), badge == expected) << badge << " in place of " << expected;
    d.tap(d.object(path(expected)).worldPosition() + Vec2{26, 0});
  };
  take(recipe.shelfTaps);
  for (int i = 0; i < recipe.deskTaps; ++i) tapTheOnly("desk/work");
  tapTheOnly("desk/ready");
  waitFor(State::Loaded);
  tapTheOnly("machine/start");
  waitFor(State::Done);
  tapTheOnly("machine/done");
  EXPECT_EQ(book->countCustomerDone, 1);
  EXPECT_THAT(pictures(path("packageToss")), Contains(EndsWith("/closed")));
}

TEST_P(EveryStation, HasNoTapTargetTooSmallForAFinger) {
  stand(recipe);
  take({recipe.shelfTaps[0]});
  for (const TapTarget& target : d.targets()) {
    const Vec2 size = target.object->get<HitArea>()->worldArea().size();
    // The shorter side decides, so a target of 200 by 60 fails however wide it is.
    EXPECT_GT(std::min(size.x, size.y), 63.9f) << target.object->path();
  }
}

TEST_P(EveryStation, RefusesWrongGoodsAndCountsOnlyTheTrashButtonAsTrash) {
  d.store().setInt(keys::dailyAchvDay, 70);
  stand(recipe);
  take(recipe.wrongTaps);
  // The same count that sends off a right order: deskTaps taps to work the goods and one more to
  // pass them on. Here the last one is refused, and the goods stay on the desk.
  tap("desk", recipe.deskTaps + 1);
  EXPECT_TRUE(visible("wrong"));
  d.wait(1.1);
  EXPECT_FALSE(visible("wrong"));
  EXPECT_FALSE(onDesk().empty());
  EXPECT_EQ(machine().state(), State::Empty);

  tap("btnTrash");
  EXPECT_THAT(onDesk(), IsEmpty());
  EXPECT_FALSE(canTap("desk"));
  serve();
  // One tap on btnTrash gives the 1; neither the refusal before it nor the order served after it
  // may add to the task.
  EXPECT_EQ(d.store().getInt(keys::dayTask(3)), 1);
}

TEST_P(EveryStation, GoesOnWhileItsViewIsClosed) {
  stand(recipe);
  take(recipe.shelfTaps);
  tap("desk", recipe.deskTaps + 1);
  close();
  waitFor(State::Loaded);
  open();
  EXPECT_THAT(pictures(path("package")), Contains(EndsWith("/open")));
  // On reopening, only the Shoes machine takes a tap at once; the half second below gives the
  // others time to become ready.
  EXPECT_EQ(canTap("machine"), recipe.kind == Shoes);
  d.wait(0.5);
  tap("machine");

  close();
  d.wait(2);
  open();
  EXPECT_TRUE(visible("machine/clock"));
  d.wait(1);
  EXPECT_FALSE(canTap("machine"));
  close();
  waitFor(State::Done);
  open();
  EXPECT_THAT(pictures(path("package")), Contains(EndsWith("/closed")));
  d.tapWhenReady(path("machine"), 0.6);
  EXPECT_EQ(book->countCustomerDone, 1);
}

TEST_P(EveryStation, TrashCatchesGoodsInTheAir) {
  stand(recipe);
  for (const std::string& shelf : recipe.shelfTaps) tap("shelves/" + shelf);
  // Tapped straight after the shelves, before the goods have landed. The second that follows would
  // let a late arrival show up on the desk.
  tap("btnTrash");
  d.wait(1);
  EXPECT_THAT(onDesk(), IsEmpty());
  EXPECT_FALSE(canTap("desk"));

  // Trashed goods do not return to the shelves, so the stock is filled up before the recipe is
  // taken again.
  refill();
  take(recipe.shelfTaps);
  tap("desk", recipe.deskTaps + 1);
  tap("btnTrash");
  d.wait(1.5);
  EXPECT_FALSE(visible("package"));
  EXPECT_FALSE(canTap("machine"));
  refill();
  serve();
}

TEST_P(EveryStation, APackageOutlivesItsCustomerAndServesTheNextWhoWantsIt) {
  stand(recipe);
  load(recipe);
  runMachine();
  // With no time left to wait the first customer goes, and the finished package stays behind for
  // the second.
  street(0).timeToWait = 0;
  d.waitUntil([&] { return book->currentCustomer(station) == 1; });
  tap("machine");
  EXPECT_EQ(book->countCustomerDone, 0) << "the customer is still walking in";
  waitAtCounter(station);
  tap("machine");
  EXPECT_EQ(book->countCustomerDone, 1);
}

TEST_P(EveryStation, AutomaticDeliveryPaysOnceAndLeavesNothingToTap) {
  d.store().setInt(powerups::autoDeliver.selectKey(), 1);
  stand(recipe);
  load(recipe);
  tap("machine");
  d.wait(6.4);
  EXPECT_EQ(book->countCustomerDone, 1);
  EXPECT_FALSE(canTap("machine"));
  EXPECT_EQ(powerups::autoDeliver.count(d.store()), 2);
}

TEST_P(EveryStation, IsStillOfUseAfterRandomTapping) {
  patience = 45;
  levelTime = 900;
  stand(recipe.kind, std::vector(14, recipe.order));
  // Seeded with the station's number, so that a failing run can be repeated tap for tap.
  Random random(GetParam());
  // The taps that make progress come up often, so that they meet the others in every state.
  std::vector<std::string> likely{path("desk"), path("desk"), path("desk"), path("machine"), path("machine")};
  for (const std::string& shelf : recipe.shelfTaps) likely.push_back(path("shelves/" + shelf));
  while (d.game().time() < 120) {
    const std::string& favourite = likely[random.range(0, std::ssize(likely))];
    // Seven turns in eight go to a favourite, which is tapped only if it can be; the eighth picks
    // among all targets on the screen.
    if (random.range(0, 8) > 0) {
      if (d.canTap(favourite)) d.tap(favourite);
    } else {
      const auto targets = d.targets();
      const TapTarget& target = targets[random.range(0, std::ssize(targets))];
      if (target.object->name != "btnPause" && target.object->name != "btnAdd") d.tap(target.point);
    }
    // From 0 to 7 frames pass, so two taps may also fall within the same frame.
    d.frames(random.range(0, 8));
  }
  const int servedByChance = book->countCustomerDone;
  // The bot's total includes what chance has served: after 4 such customers it has to reach 7.
  EXPECT_GE(Bot(d).play().served, servedByChance + 3);
}

constexpr const char* names[] = {"Protein", "Packaged", "Fruit", "Vegetables", "Shoes", "Clothes"};
// Range leaves out its end, so the parameters are 0 to 5, one for each entry of names. A further
// station needs both a higher end and a name.
INSTANTIATE_TEST_SUITE_P(, EveryStation, testing::Range(0, 6),
                         [](const auto& info) { return names[info.param]; });

}  // namespace
}  // namespace kolvash
