// The work that is particular to each desk, and orders of two lines.
#include "stations/at_station.h"
#include "stations/cut_move.h"
#include "stations/fruit_weight.h"

namespace kolvash {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Desks : public AtStation {
protected:
  /// Lets the cleaver fall at this share of the marker's track.
  void cutAt(float share) {
    const float x = CutMove::trackStart + share * CutMove::trackLength;
    // Looks 0.13 seconds ahead, so the tap is made before the marker reaches the wanted spot. A
    // margin of 3 either way is allowed because the marker moves in steps from frame to frame.
    d.waitUntil([&] { return std::abs(CutMove::xAt(d.game().time() + 0.13) - x) < 3; });
    tap("desk");
    d.wait(0.6);
  }
};

TEST_F(Desks, TheCleaverKeepsThePartRightOfTheMarker) {
  stand(Protein, {{{1, 1}}});
  // The part to the right is kept in whole quarters: a cut at 0.2 leaves 0.8 of the piece, which
  // counts as 3. The order asks for 1 quarter, so only the cut at 0.8 passes the check.
  for (const auto& [share, quarters] : {std::pair{0.2f, "3"}, {0.5f, "2"}, {0.8f, "1"}}) {
    // Clears the wrongly cut piece of the round before, to make room for a new one.
    tap("btnTrash");
    take({"kalbasGosht"});
    EXPECT_TRUE(visible("tools/cleaver"));
    cutAt(share);
    EXPECT_FALSE(visible("tools/cleaver"));
    EXPECT_THAT(onDesk(), Contains("goods/kalbasGosht/cut" + std::string(quarters) + "/1"));
    tap("desk");
    EXPECT_EQ(visible("wrong"), share < 0.8f);
  }
  waitFor(State::Loaded);
  runMachine();
  tap("machine");
  EXPECT_EQ(book->countCustomerDone, 1);
}

TEST_F(Desks, TrashUnderTheFallingCleaverLeavesAnEmptyBoard) {
  stand(Protein, {{{2, 2}}});
  take({"panirGoda"});
  tap("desk");
  // The cleaver is still on its way down when the board is emptied, and its landing must not bring
  // the piece back.
  tap("btnTrash");
  d.wait(1);
  EXPECT_THAT(onDesk(), IsEmpty());
  // The desk must still work after the interrupted cut, so a new piece gets a cut of its own.
  take({"panirGoda"});
  cutAt(0.5f);
  EXPECT_THAT(onDesk(), ElementsAre("goods/panirGoda/cut2/1"));
}

TEST_F(Desks, TheKnifeTakesFiveChopsAndTheSixthPressChecks) {
  stand(recipeOf(Protein));
  // The koktel finds the board taken by the hotdog and never lands, as the exact list of five
  // slices below confirms.
  take({"hotdog", "koktel"});
  tap("desk", 4);
  EXPECT_THAT(onDesk(), Contains("goods/hotdog/whole/1"));
  tap("desk");
  EXPECT_EQ(onDesk(), std::vector<std::string>(5, "goods/hotdog/slice/1"));
  // The fifth chop only slices; nothing is sent until the next press.
  EXPECT_EQ(machine().state(), State::Empty);
  tap("desk");
  EXPECT_THAT(pictures(path("package")), ElementsAre("goods/hotdog/chopped/1"));
}

TEST_F(Desks, TheScaleCountsUpToAKiloOfOneFruitAndBackDown) {
  stand(Fruit, {{{1, 4}}});
  // A plain tap, since take would wait 0.7 seconds and miss the counting.
  tap("shelves/kiwi");
  std::vector<std::string> readings;
  for (int frame = 0; frame < 10; ++frame, d.frames()) {
    // Only changes are noted, so a reading that stays for several frames appears once. One kiwi
    // climbs to 250g in steps of 50g.
    if (const auto text = d.text(path("desk/weight")); readings.empty() || readings.back() != text)
      readings.push_back(text);
  }
  EXPECT_THAT(readings, ElementsAre("0g", "50g", "100g", "150g", "200g", "250g"));

  // The sib is refused because kiwis are on the scale: three kiwis make 750g. That is one short of
  // the order, so the check fails.
  take({"sib", "kiwi", "kiwi"});
  EXPECT_EQ(d.text(path("desk/weight")), "750g");
  tap("desk");
  EXPECT_TRUE(visible("wrong"));
  // With full shelves, the fifth kiwi can only be kept off by the limit of the scale: 4 * 250g is
  // 1kg.
  tap("btnFullShelf");
  d.wait(5);
  take({"kiwi", "kiwi"});
  EXPECT_EQ(d.text(path("desk/weight")), "1kg");
  EXPECT_THAT(onDesk(), SizeIs(4));
  tap("desk");
  waitFor(State::Loaded);
  EXPECT_EQ(d.text(path("desk/weight")), "0g");
}

TEST_F(Desks, AListHoldsThreeThingsAndABunchNoHerbTwice) {
  stand(recipeOf(Packaged));
  take({"chips", "chips", "adas", "namak"});
  EXPECT_THAT(onDesk(), ElementsAre("goods/chips/whole/1", "goods/chips/whole/1", "goods/adas/whole/1"));

  stand(recipeOf(Vegetables));
  // The second shahi is refused without using up a place, so torobche is still the third herb and
  // sir is the one too many.
  take({"shahi", "shahi", "jafari", "torobche", "sir"});
  EXPECT_THAT(onDesk(), ElementsAre("goods/shahi/whole/1", "goods/jafari/whole/1", "goods/torobche/whole/1"));
  tap("desk");
  EXPECT_FALSE(canTap("shelves/sir"));
  d.wait(0.6);
  EXPECT_EQ(machine().state(), State::Empty) << "the newspaper is still being wrapped";
  d.wait(0.2);
  EXPECT_EQ(machine().state(), State::Arriving);
}

TEST_F(Desks, ACheckWithTheLastItemInTheAirSendsItAllAndSwitchesTheDeskOff) {
  stand(recipeOf(Packaged));
  take({"robGoje"});
  // The check follows in the same breath, before the chips have landed, unlike the robGoje, which
  // take has let settle.
  tap("shelves/chips");
  tap("desk");
  d.wait(1);
  EXPECT_THAT(pictures(path("package")), Contains("goods/chips/whole/1"));
  EXPECT_THAT(onDesk(), IsEmpty());
  EXPECT_FALSE(canTap("desk"));
}

TEST_F(Desks, TheSecondLineIsFoldedWhileTheFirstIsPressed) {
  stand(Clothes, {{{3, 1}, {0, 3}}});
  load(recipeOf(Clothes));
  tap("machine");
  take({"tishert/colour3"});
  // Five taps fold and the last two are checks. The machine is still pressing the first line, so
  // they change nothing and the fold stays at 5.
  for (int fold = 1; fold <= 7; ++fold) {
    tap("desk");
    EXPECT_THAT(onDesk(), ElementsAre("goods/tishert/3/fold" + std::to_string(std::min(fold, 5)) + "/1"));
  }
  EXPECT_FALSE(visible("wrong"));
  EXPECT_FALSE(visible("desk/ready")) << "the machine is busy";
  waitFor(State::Done);
  tap("machine");
  // Only the first of two lines has been handed over, so the customer isn't done yet.
  EXPECT_EQ(book->countCustomerDone, 0);

  // The same check that had no effect before goes through now that the machine is free.
  tap("desk");
  waitFor(State::Loaded);
  tap("machine");
  EXPECT_FALSE(canTap("shelves/palto/colour2")) << "the last line keeps the shelves off";
  waitFor(State::Done);
  tap("machine");
  EXPECT_EQ(hub->incomeRef->totalIncome, incomeOf(1, 3) + incomeOf(1, 0) + hub->incomeRef->tipAmount);
}

TEST_F(Desks, TwoLinesArePackedOneByOneAndPaidTogether) {
  const Recipe secondLines[] = {{Protein, {{9, 1}}, {"gharch"}, 5, {}},
                                {Fruit, {{2, 1}}, {"sib"}, 0, {}},
                                {Shoes, {{6, 3}}, {"boot", "bootSizes/size3"}, 0, {}}};
  for (const Recipe& second : secondLines) {
    const Recipe& first = recipeOf(second.kind);
    stand(second.kind, {{first.order[0], second.order[0]}});
    load(first);
    tap("machine");
    take(second.shelfTaps);
    // The last of these taps checks while the machine still holds the first line. It must not
    // count as a mistake, and the goods wait for the tap below.
    tap("desk", second.deskTaps + 1);
    EXPECT_FALSE(visible("wrong"));
    waitFor(State::Done);
    tap("machine");
    EXPECT_EQ(hub->incomeRef->totalIncome, 0);

    tap("desk");
    waitFor(State::Loaded);
    runMachine();
    tap("machine");
    // For fruit the order value is a quantity, so three kiwis pay three times. Elsewhere it names
    // a variant, such as size 2 of a shoe, and the line pays once. The tip is added once for the
    // whole order.
    const int units = second.kind == Fruit ? first.order[0].orderValue : 1;
    EXPECT_EQ(hub->incomeRef->totalIncome, units * incomeOf(0, first.order[0].order) +
                                               incomeOf(0, second.order[0].order) +
                                               hub->incomeRef->tipAmount);
  }
}

TEST_F(Desks, TrashTakesAnUnwantedPackageBeforeTheDeskAndAWantedOneAfterIt) {
  for (const bool customerLeaves : {false, true}) {
    // The first customer wants three kiwis and a sib, the second just a sib. The packed kiwis are
    // thus wanted only while the first one stays.
    stand(Fruit, {{{1, 3}, {2, 1}}, {{2, 1}}});
    load(recipeOf(Fruit));
    runMachine();
    take({"sib"});
    if (customerLeaves) {
      // Ends the patience of the first customer, so that the second steps up and the package no
      // longer fits any order.
      street(0).timeToWait = 0;
      d.waitUntil([&] { return book->currentCustomer(0) == 1 && book->canServe(0); });
      tap("machine");
      EXPECT_TRUE(visible("wrong"));
      // The mark shows at the machine, where the refused package lies, and not at the desk.
      EXPECT_EQ(d.object(path("wrong")).position, machine().bed);
    }
    // The first press takes the less useful goods: the kiwis if their customer has left, otherwise
    // the sib on the desk. The second press takes what remains.
    tap("btnTrash");
    EXPECT_EQ(visible("package"), !customerLeaves);
    EXPECT_EQ(onDesk().empty(), !customerLeaves);
    tap("btnTrash");
    EXPECT_FALSE(visible("package"));
    EXPECT_THAT(onDesk(), IsEmpty());
  }
}

TEST_F(Desks, AnUpgradedMachineIsFasterAndAnOddTimeShortensTheBoutiquePress) {
  d.store().setInt("dastgahMananeKafshLevel", 7);
  // With a time of 5 the press lasts about four seconds: it isn't ready after 3.9 and is ready
  // after 4.1.
  d.store().setInt("dastgahMananeKafshTime", 5);
  stand(recipeOf(Shoes));
  EXPECT_THAT(pictures(path("machine")), Contains("goods/dastgahMananeKafsh/base/3"));
  load(recipeOf(Shoes));
  tap("machine");
  d.wait(3.9);
  EXPECT_FALSE(canTap("machine"));
  d.wait(0.2);
  EXPECT_TRUE(canTap("machine"));
  EXPECT_TRUE(visible("machine/clock"));
}

}  // namespace
}  // namespace kolvash
