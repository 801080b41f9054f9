/*
 * Books goods straight into the order book and checks what is accepted, what the bubbles show and
 * what is paid. An order line is a product with a value. Booking closes lines, and payment comes
 * when none is left open; deliver does both for single lines. Tests write timeToWait by hand,
 * because the patience left decides the tip.
 */
#include "engine/art.h"
#include "planned_level.h"
#include "shell/catalog.h"

namespace kolvash {
namespace {

using testing::ElementsAre;
using Orders = PlannedLevel;

// Walks the children in order, so names come out as the tree lists them. A hidden object ends the
// walk for everything below it.
void gatherGoods(const Object& object, std::vector<std::string>& names) {
  if (!object.shown()) return;
  if (object.name == "picture") names.push_back(object.get<Image>()->sprite->name);
  for (const auto& child : object.children()) gatherGoods(*child, names);
}

std::vector<std::string> goodsInBubble(const CustomerPrefab& view) {
  std::vector<std::string> names;
  gatherGoods(*view.orderCloud, names);
  return names;
}

TEST_F(Orders, ALineNeedsItsProductAndValueAndACustomerInPlace) {
  enter(40, {wants(0, {{1, 2}, {2, 3}})});
  EXPECT_TRUE(book->checkOrder(0, 1, 2));
  EXPECT_FALSE(book->checkOrder(0, 1, 3));
  // Station 1 has no customer, and an empty package must not pass as a complete order.
  EXPECT_FALSE(book->checkOrder(1, std::vector<int>{}));
  d.wait(4);
  book->checkOrderDeliver(0, 1, 2);
  deliver(0, 1, 3);
  // Neither try counted: the first came before the customer was in place, the second had the wrong
  // value.
  EXPECT_EQ(book->countOrderStore(0), 2);

  street(0).timeToWait = 0.4f;
  deliver(0, 1, 2);
  EXPECT_FALSE(book->checkOrder(0, 1, 2));
  // One of two lines booked gives back 10 seconds of patience: 0.4 + 10 / 60 is about 0.567.
  // Nothing is paid yet.
  EXPECT_FLOAT_EQ(street(0).timeToWait, 0.4f + 10 / patience);
  EXPECT_THAT(goodsInBubble(counter(0)),
              ElementsAre("goods/sib/turned/1", "goods/sib/whole/1", "goods/sib/turned/1"));
  EXPECT_EQ(hub->incomeRef->totalIncome, 0);

  deliver(0, 2, 3);
  EXPECT_EQ(hub->incomeRef->totalIncome, 2 * incomeOf(0, 1) + 3 * incomeOf(0, 2) + 8);
  EXPECT_EQ(d.store().getInt("mainAchv20"), 2);
  EXPECT_EQ(d.store().getInt("mainAchv1"), 1);
}

TEST_F(Orders, AWholeOrderIsBookedCompleteOrNotAtAll) {
  d.store().setInt(keys::dailyAchvDay, 20);
  enter(29, {wants(1, {{8}, {9}, {3}})});
  waitAtCounter(1);
  // One product short, one doubled in place of another, and one too many. The order of the
  // products does not matter, as {3, 8, 9} is accepted below.
  for (const std::vector<int>& wrong : {std::vector{8, 9}, {8, 9, 9}, {8, 9, 3, 3}}) {
    book->checkOrderDeliver(1, wrong);
  }
  EXPECT_EQ(book->countOrderStore(1), 3);
  for (int twice = 0; twice < 2; ++twice) book->checkOrderDeliver(1, {3, 8, 9});
  EXPECT_EQ(hub->incomeRef->totalIncome, incomeOf(1, 3) + incomeOf(1, 8) + incomeOf(1, 9) + 5);
  EXPECT_EQ(book->countCustomerDone, 1);
  EXPECT_EQ(d.store().getInt("dayTask3"), 2);
  EXPECT_EQ(d.store().getInt("mainAchv10"), 1);
}

TEST_F(Orders, TheTipNeedsHalfThePatienceAndGrowsWithInteriorAndPowerUp) {
  d.store().setInt("addTipAmountFruit", 2);
  const struct {
    float patience;
    int doubled, tip;
  } cases[] = {{0.5f, 0, 10}, {0.499f, 0, 0}, {0.9f, 1, 20}};
  for (const auto& row : cases) {
    d.store().setInt(keys::selected(keys::countAnam2x), row.doubled);
    enter(40, {wants(1, {{0}})});
    waitAtCounter(1);
    street(0).timeToWait = row.patience;
    // No frame passes after the patience is set, so the limit is met exactly: 0.5 still earns the
    // tip, 0.499 does not.
    book->checkOrderDeliver(1, {0});
    EXPECT_EQ(hub->incomeRef->totalIncome, incomeOf(1, 0) + row.tip);
  }
}

TEST_F(Orders, ABoutiqueCustomerPaysForAllLinesAndNoneOfAnothers) {
  enter(90, {wants(0, {{0, 1}, {1, 2}}), wants(0, {{6, 3}, {2, 1}})});
  deliver(0, 0, 1);
  street(0).timeToWait = 0;
  d.wait(0.1);
  deliver(0, 6, 3);
  deliver(0, 2, 1);
  // Each line counts once here, whatever its value, unlike the first test, where the value
  // multiplies the price. The lost customer's line adds nothing.
  EXPECT_EQ(hub->incomeRef->totalIncome, incomeOf(0, 6) + incomeOf(0, 2) + 10);
  EXPECT_EQ(d.store().getInt("mainAchv33"), 1);
}

TEST_F(Orders, ALineSoldToALostCustomerIsPaidOnceWithTheNextOrder) {
  enter(30, {wants(0, {{5}, {6}}), wants(0, {{hotdog}}), wants(0, {{hotdog}})});
  deliver(0, 5);
  street(0).timeToWait = 0;
  d.wait(0.1);
  EXPECT_EQ(hub->incomeRef->totalIncome, 0);
  for (int twice = 0; twice < 2; ++twice) deliver(0, hotdog);
  EXPECT_EQ(hub->incomeRef->totalIncome, incomeOf(0, 5) + 2 * (incomeOf(0, hotdog) + 5));
}

TEST_F(Orders, BubblesShowEachLineAtItsUpgradeLevel) {
  d.store().setInt("panirGodaLevel", 3);
  // A stored level of 99 still shows picture 3.
  d.store().setInt("koktelLevel", 99);
  enter(30, {wants(0, {{2, 2}, {5}}), wants(1, {{1}, {7}, {2}})});
  for (const CustomerPrefab* view : {&street(0), &counter(0)}) {
    EXPECT_THAT(goodsInBubble(*view), ElementsAre("goods/panirGoda/cut2/3", "goods/koktel/whole/3"));
  }
  // The first of these three goes below the other two.
  EXPECT_LT(counter(1).order.order1->position.y, counter(1).order.order2->position.y);

  enter(90, {wants(0, {{3, 2}}), wants(1, {{3, 2}})});
  waitAtCounter(0);
  d.tap("openStation0");
  const auto& shoes = d.game().service<Catalog>().station(StationKind::Shoes).products;
  // Values count from 1, so value 2 is the second size.
  EXPECT_EQ(d.number("order1/goods/size"), shoes[3].sizes[1]);
  EXPECT_THAT(goodsInBubble(counter(1)), ElementsAre("goods/palto/2/flat/1"));
}

}  // namespace
}  // namespace kolvash
