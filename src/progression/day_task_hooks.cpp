/*
 * Builds the table that links game events to the task slots of mission days, and works out which
 * slots can no longer be filled. The row functions each cover one area of play, and dayTaskHooks
 * joins them once into a single list. Small helpers make the conditions; those that ask for one
 * particular purchase also carry a wish. slotsOutOfReach reads these wishes and leaves it to its
 * caller to say what can still be bought.
 */
#include "progression/day_task_hooks.h"

#include <algorithm>

namespace kolvash {
namespace {

using enum DayEvent;
using enum DayTaskHook::Effect;
using Condition = DayCondition;
using Wish = DayTaskWish::Kind;
using Hooks = std::vector<DayTaskHook>;

// The men and the women as the hypermarket's missions see them: the boy is in neither set.
constexpr std::array characterSetA{0, 5, 8, 10, 11, 12, 16};
// A character in neither set moves none of the anyFood tasks that are split by set. The rows for
// CustomerServed use indexMen and indexWomen instead, so a change here doesn't reach them.
constexpr std::array characterSetB{1, 2, 3, 6, 7, 9, 13, 14};

// The array is a template argument, so each set yields a plain function that fits a row as its
// test without a capture.
template <const auto& characters>
bool among(const DayFacts& facts) {
  return std::ranges::count(characters, facts.character) > 0;
}
bool theBoy(const DayFacts& facts) { return facts.character == 4; }
bool allServed(const DayFacts& facts) { return facts.allServed; }
bool threeStars(const DayFacts& facts) { return facts.stars >= 3; }
bool threeBoutiqueStars(const DayFacts& facts) { return threeStars(facts) && facts.boutique; }

template <class T>
Condition is(T DayFacts::*fact, std::type_identity_t<T> value, DayTaskWish wish = {}) {
  return {[=](const DayFacts& facts) { return facts.*fact == value; }, std::move(wish)};
}
Condition station(int index) { return is(&DayFacts::station, index); }
// A category carries no wish, since it names no single card. Such a task therefore counts as
// within reach, whatever has been bought.
Condition category(int number) { return is(&DayFacts::category, number); }
Condition card(std::string_view name) {
  // The test and the wish name the same card: the first recognises the upgrade when it happens,
  // the second lets canBuy tell whether one is still possible.
  return is(&DayFacts::card, name, {.kind = Wish::Upgrade, .name = std::string(name)});
}
Condition item(int id) { return is(&DayFacts::itemId, id, {.kind = Wish::ItemStep, .itemId = id}); }
Condition firstStepOf(std::string_view name) {
  // The lambda keeps only a view of the name, so the text must live as long as the table; string
  // literals do. The wish holds its own copy.
  return {[=](const DayFacts& facts) { return facts.card == name && facts.itemLevel == 0; },
          {.kind = Wish::FirstStep, .name = std::string(name)}};
}
// The default of -1 matches no index, so every item is checked. With exceptIndex 1, levels {1, 0,
// 2} pass because the 0 is skipped; without it they fail. An empty list passes.
Condition everyItemBuilt(int exceptIndex = -1) {
  return [=](const DayFacts& facts) {
    for (int i = 0; i < std::ssize(facts.itemLevels); ++i) {
      if (i != exceptIndex && facts.itemLevels[i] < 1) return false;
    }
    return true;
  };
}

// Shortens rows that count products by number: AddProducts, no condition, and a filter on the
// products given.
DayTaskHook selling(DayEvent event, std::vector<int> days, int slot, std::vector<int> products) {
  return {event, std::move(days), slot, AddProducts, {}, std::move(products)};
}

// A row reads event, days, slot, effect, condition, products, and the effect is AddOne when left
// out. So {LevelWon, {32, 78}, 3, AddOne, threeStars} adds one to slot 3 when a level is won with
// three stars on day 32 or 78. Day 28 has slot 2 under both LevelWon and LevelLost, so either
// outcome counts.
Hooks aroundALevel() {
  return {
      {LevelStart, {23}, 2, SetOne},
      {LevelStart, {48}, 1, SetOne},
      {LevelStart, {41}, 1},
      {LevelStart, {35, 53}, 2},
      {LevelStart, {87}, 3},
      {BoutiqueOpened, {61}, 1, SetOne},

      {Payment, {13, 16, 26, 33, 36, 45, 54, 69, 75, 81, 87, 90}, 1, AddCoins},
      {Payment, {17, 19, 60}, 2, AddCoins},
      {Payment, {3, 6, 8, 9, 28, 49, 62}, 3, AddCoins},
      {Payment, {15, 19, 25}, 1},
      {Payment, {11}, 2},
      {Payment, {29}, 3},

      {Tip, {49}, 1},
      {Tip, {21, 76}, 2},
      {Tip, {83}, 3},

      {CustomerServed, {53, 58}, 1},
      {CustomerServed, {61, 67}, 2},
      {CustomerServed, {60, 72, 80, 90}, 3},
      {CustomerServed, {44}, 1, AddOne, among<indexMen>},
      {CustomerServed, {34, 79}, 2, AddOne, among<indexMen>},
      {CustomerServed, {69}, 3, AddOne, among<indexMen>},
      {CustomerServed, {39}, 1, AddOne, among<indexWomen>},
      {CustomerServed, {55, 75, 84}, 2, AddOne, among<indexWomen>},
      {CustomerServed, {51}, 3, AddOne, theBoy},

      {LevelWon, {31, 47, 61}, 1},
      {LevelWon, {2, 28, 56}, 2},
      {LevelWon, {14, 67}, 3},
      {LevelWon, {78}, 1, AddOne, allServed},
      {LevelWon, {22}, 2, AddOne, allServed},
      {LevelWon, {3, 8, 11, 60, 63, 82}, 1, AddOne, threeStars},
      {LevelWon, {18, 36, 44, 57, 70, 74}, 2, AddOne, threeStars},
      {LevelWon, {32, 78}, 3, AddOne, threeStars},
      {LevelWon, {89}, 2, AddOne, threeBoutiqueStars},
      {LevelLost, {28}, 2},
  };
}

// The two SetZero rows for Trash answer the SetOne rows for LevelStart on day 48, slot 1, and day
// 23, slot 2: the start of a level fills the task and Trash empties it again. Each pair must keep
// the same day and slot.
Hooks chores() {
  return {
      {Trash, {48}, 1, SetZero},
      {Trash, {23}, 2, SetZero},
      {Trash, {70}, 3},

      {Mop, {5, 32, 43, 51, 55}, 1},
      {Mop, {14, 15, 20, 29, 30, 37, 62, 72}, 2},
      {Mop, {7, 21, 24, 26, 27, 44, 56, 66, 75, 79, 84}, 3},

      {RefillOrdered, {5, 34, 55, 59}, 1},
      {RefillOrdered, {15, 20, 29, 37, 47, 52, 72, 86}, 2},
      {RefillOrdered, {10, 24, 27, 44, 56, 63, 66, 79}, 3},
      {RefillOrdered, {39, 71}, 1, AddOne, station(0)},
      {RefillOrdered, {42, 50}, 2, AddOne, station(1)},
      {RefillOrdered, {77}, 3, AddOne, station(1)},
      {FruitShopRefilled, {39}, 2, AddOne, station(0)},
      {FruitShopRefilled, {42}, 2, AddOne, station(1)},
      {PackagedRefilled, {17}, 1},
      {PackagedRefilled, {18}, 3},
  };
}

/// What counts alike at the four stations that sell food.
Hooks anyFood(DayEvent sale) {
  // The function is called for four sale events, so each row here becomes four hooks on one slot,
  // and sales at different stations add up in the same task. A row for a single station belongs in
  // sales.
  return {
      {sale, {4, 7, 15, 19, 25}, 1},
      {sale, {11}, 2},
      {sale, {29}, 3},
      {sale, {28}, 1, AddOne, among<characterSetA>},
      {sale, {6, 16}, 2, AddOne, among<characterSetA>},
      {sale, {24}, 1, AddOne, among<characterSetB>},
      {sale, {12}, 2, AddOne, among<characterSetB>},
  };
}

// One event may feed two slots, as ProteinLine does on day 1 with slots 1 and 2. Two events may
// also share one: on day 41 FruitCustomerDone and VegetableOrder both add to slot 2, and on days
// 65 and 66 shoes and clothes do.
Hooks sales() {
  return {
      {ProteinLine, {1}, 1},
      {ProteinLine, {1, 10}, 2},
      {ProteinLine, {4}, 3, AddOne, theBoy},
      selling(ProteinLine, {6}, 1, {7, 8}),
      selling(ProteinLine, {22}, 1, {2, 3}),
      selling(ProteinLine, {8}, 2, {5, 6}),
      selling(ProteinLine, {27}, 2, {9}),

      {PackagedOrder, {1, 9, 27}, 1},
      {PackagedOrder, {1}, 2, AddProducts},
      {PackagedOrder, {2, 12}, 3},
      {PackagedOrder, {16}, 3, AddOne, {}, {7}},
      selling(PackagedOrder, {20}, 3, {8, 9}),

      {FruitLine, {32, 58}, 2},
      {FruitLine, {33, 53}, 3},
      {FruitLine, {37}, 3, AddOne, theBoy},
      selling(FruitLine, {46}, 2, {4}),
      selling(FruitLine, {40}, 3, {3}),
      selling(FruitLine, {54}, 3, {6}),
      selling(FruitLine, {58}, 3, {8}),
      {FruitCustomerDone, {41}, 2},
      {FruitCustomerDone, {36, 48}, 3},

      {VegetableOrder, {41}, 2},
      {VegetableOrder, {36, 48}, 3},
      {VegetableOrder, {31, 40, 45, 58}, 2, AddProducts},
      {VegetableOrder, {37}, 3, AddProducts, theBoy},
      selling(VegetableOrder, {38}, 1, {7}),
      selling(VegetableOrder, {50}, 1, {9}),
      selling(VegetableOrder, {43}, 2, {6}),

      {ShoeLine, {88}, 1},
      {ShoeLine, {64, 65, 66, 88}, 2},
      {ShoeLine, {82}, 3},
      selling(ShoeLine, {65}, 1, {8, 9, 10, 11}),
      selling(ShoeLine, {68}, 1, {0, 1, 4, 7, 8, 9, 11}),
      selling(ShoeLine, {77}, 1, {5}),
      selling(ShoeLine, {83}, 1, {9}),
      selling(ShoeLine, {84}, 1, {4}),
      selling(ShoeLine, {69}, 2, {8}),
      selling(ShoeLine, {81}, 2, {2}),
      selling(ShoeLine, {74}, 3, {6}),

      {ClothesLine, {88}, 1},
      {ClothesLine, {65, 66}, 2},
      selling(ClothesLine, {67}, 1, {3, 4}),
      selling(ClothesLine, {63}, 2, {0, 1, 2}),
      selling(ClothesLine, {87}, 2, {2}),
      selling(ClothesLine, {71}, 3, {5}),
      selling(ClothesLine, {85}, 3, {6}),
      selling(ClothesLine, {89}, 3, {0, 1, 2}),
  };
}

/// Spending in the hypermarket's month, whatever is bought.
Hooks earlySpending(DayEvent purchase) {
  // The table takes these rows for Upgrade, InteriorBought and InteriorStepBought. On day 4 an
  // upgrade for 300 coins and an item for 500 thus bring slot 2 to 800.
  return {
      {purchase, {10}, 1, AddCoins}, {purchase, {4}, 2, AddCoins}, {purchase, {15, 23}, 3, AddCoins},
      {purchase, {21}, 1, AddGems},  {purchase, {13}, 2, AddGems}, {purchase, {5, 17}, 3, AddGems},
  };
}

// Used for Upgrade and InteriorStepBought only. Gems paid to skip a step on days 68, 73, 80 and 85
// have rows of their own in purchases, with the same slots.
Hooks lateSpending(DayEvent purchase) {
  return {
      {purchase, {77}, 2, AddCoins},    {purchase, {55}, 3, AddCoins}, {purchase, {80, 85, 89}, 1, AddGems},
      {purchase, {68, 73}, 2, AddGems}, {purchase, {45}, 3, AddGems},
  };
}

// Order matters for InteriorStepBought on day 57: the SetZero row stands before the SetOne row
// with everyItemBuilt, so that, taken in table order, the task ends at one only if the test
// passes. Swapped, it would end at zero each time. Day 12 fills slot 1 from DayChecked, which is
// raised when the mission manager starts, so items bought on earlier days are counted without a
// new purchase.
Hooks purchases() {
  return {
      {Upgrade, {2}, 1, SetOne},
      {Upgrade, {33}, 2, SetOne},
      {Upgrade, {42}, 3, AddCoins},
      {Upgrade, {38, 59}, 3, AddGems},
      {Upgrade, {3}, 2, SameCard},
      {Upgrade, {35}, 3, SameCard},
      {Upgrade, {5}, 2, ThreeCards},
      {Upgrade, {11}, 3, ThreeCards},
      {Upgrade, {46}, 1, TwoCards, category(5)},
      {Upgrade, {34}, 2, SetOne, category(5)},
      {Upgrade, {48}, 2, AddOne, category(5)},
      {Upgrade, {50}, 3, SetOne, category(5)},
      {Upgrade, {56}, 1, TwoCards, category(6)},
      {Upgrade, {43}, 3, SameCard, category(6)},
      {Upgrade, {52}, 3, TwoCards, category(6)},
      {Upgrade, {64}, 1, AddOne, category(7)},
      {Upgrade, {74}, 1, AddOne, category(8)},
      {Upgrade, {80}, 2, SameCard, category(8)},
      {Upgrade, {42}, 1, SetOne, card("dastgahPressFruits")},
      {Upgrade, {68}, 3, SetOne, card("ghafaseLebas")},
      {Upgrade, {73}, 1, SetOne, card("ghafaseLebas")},
      {Upgrade, {70}, 1, SetOne, card("dastgahManganeLebas")},
      {Upgrade, {76}, 2, AddOne, card("katoni3")},
      {Upgrade, {78}, 2, SetOne, card("kotMajlesi")},
      {Upgrade, {83}, 2, SetOne, card("dastgahMananeKafsh")},
      {Upgrade, {86}, 1, SetOne, card("kZanone1")},
      {Upgrade, {88}, 3, SetOne, card("katoni4")},

      {DayChecked, {12}, 1, CountInterior},
      {InteriorBuilt, {12}, 2},
      {InteriorStepBought, {46}, 3, SetOne, firstStepOf("GoldanFruit")},
      {InteriorStepBought, {49}, 2, SetOne, firstStepOf("TabloFruit")},
      {InteriorStepBought, {54}, 2, SetOne, firstStepOf("SayebanFruit")},
      {InteriorStepBought, {57, 90}, 1, SetZero},
      {InteriorStepBought, {57}, 1, SetOne, everyItemBuilt()},
      {InteriorStepBought, {90}, 1, SetOne, everyItemBuilt(1)},
      {InteriorStepBought, {66}, 1, AddOne, item(1)},
      {InteriorStepBought, {76}, 1, AddOne, item(2)},
      {InteriorStepBought, {85}, 2, AddOne, item(3)},
      {InteriorStepBought, {82}, 2, AddOne, item(4)},
      {InteriorStepSkipped, {80, 85}, 1, AddGems},
      {InteriorStepSkipped, {68, 73}, 2, AddGems},
  };
}

// WheelSpin rows with SetOne are done after one spin and stay at one however often the wheel
// turns; those without an effect count each spin.
Hooks inTheMenu() {
  return {
      {Launch, {18, 23, 72}, 1},
      {Launch, {38, 51}, 2},
      {Launch, {30}, 3},

      {LivesBought, {14, 20, 37, 52}, 1},
      {LivesBought, {7, 59, 71}, 2},
      {LivesBought, {25, 41, 64, 81}, 3},

      {WheelSpin, {62}, 1, SetOne},
      {WheelSpin, {1, 31}, 3, SetOne},
      {WheelSpin, {35, 40, 47, 57, 79}, 1},
      {WheelSpin, {9, 24, 26, 65}, 2},
      {WheelSpin, {13, 19, 22, 73, 86}, 3},
      {WheelVideo, {30}, 1},
      {WheelVideo, {25}, 2},
  };
}

}  // namespace

// A slot is reported when it has rows for the day and each of them carries a wish that canBuy
// refuses. On day 70 slot 1 is fed only by the upgrade of one card, so it is returned once that
// card can't be upgraded. Slots 2 and 3 are fed by LevelWon and Trash, which carry no wish, and
// stay out of the result.
std::vector<int> slotsOutOfReach(int day, const std::function<bool(const DayTaskWish&)>& canBuy) {
  std::vector<int> slots;
  for (const int slot : {1, 2, 3}) {
    bool fed = false, reachable = false;
    for (const DayTaskHook& hook : dayTaskHooks()) {
      if (hook.slot != slot || std::ranges::count(hook.days, day) == 0) continue;
      // Without this flag a slot with no rows at all, such as any slot after the last mission day,
      // would look out of reach.
      fed = true;
      // One open row is enough, and canBuy isn't asked again once one is found.
      reachable = reachable || hook.when.wish.kind == Wish::None || canBuy(hook.when.wish);
    }
    if (fed && !reachable) slots.push_back(slot);
  }
  return slots;
}

const std::vector<DayTaskHook>& dayTaskHooks() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. The groups are joined in the order listed and rows keep their order within a group,
  // which the rows of purchases rely on.
  static const Hooks table = [] {
    Hooks all;
    for (const Hooks& rows :
         {aroundALevel(), chores(), anyFood(ProteinLine), anyFood(PackagedOrder), anyFood(FruitLine),
          anyFood(VegetableOrder), sales(), earlySpending(Upgrade), earlySpending(InteriorBought),
          earlySpending(InteriorStepBought), lateSpending(Upgrade), lateSpending(InteriorStepBought),
          purchases(), inTheMenu()}) {
      all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
  }();
  return table;
}

}  // namespace kolvash
