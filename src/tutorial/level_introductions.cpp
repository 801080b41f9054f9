// The scripts of the levels that teach a shop. They count the player's deeds without looking at them, so
// the lock leaves only one thing to do at each step. The analytics ids are fixed, the odd ones included.
#include "stations/fruit_package.h"
#include "stations/fruit_preparation.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {
namespace {

/// The step of the boutique's introduction at which the coat is handed over.
constexpr int coatHandOver = 9;

}  // namespace

void CoreMiveHelp::showHelpLvl1() {
  log("startHelpLvl1");
  introduce(helpLvl1());
}

void CoreMiveHelp::showHelpLvl3() {
  log("startHelpLvl3");
  introduce(helpLvl3());
}

void CoreMiveHelp::showHelpLvl41() {
  log("startHelp");
  introduce(helpLvl41());
}

void CoreMiveHelp::showHelpLvl61() {
  log("startHelp");
  introduce(helpLvl61());
}

// clang-format off
HelpScript::Script CoreMiveHelp::helpLvl1() {
  const auto sent = [this](int number) { return send("helpMarket1:Lvl1:step" + std::to_string(number)); };
  const Vec2 beside{-141, -31}, press0{-258, -183}, press1{-276, -193};
  return {"level1: ", 0, {
    {box(beside), openAfter(1.1f), page(0), tapAnywhere(), sent(1)},
    {page(1), beat(), tapAnywhere(), sent(2)},
    // The hot dog.
    {bringCustomer(0, 3), page(2), mirroredBox({-223, -5}), beat(), pointAtStation(0, {237, 25}), sent(3)},
    {awaitOrder(0), page(3), mirroredBox({127, -19}), beat(), pointAt(hotdog, Vec2{444, 146}), sent(4)},
    {page(4), beat(), tapAnywhere(), sent(5)},
    {page(5), beat(), pointAt(proteinWeight, Vec2{58, -221}), send("helpMarket1:Lvl11:step6")},
    {page(6), beat(), pointAt(proteinWeight, Vec2{211, -221}), sent(7)},
    {page(7), beat(), pointAtMachine(0, press0), sent(8)},
    {page(8), beat(), sent(9)},
    {page(9), beat(), awaitCustomer(0), pointAtMachine(0, press0), sent(10)},
    {beat(), box({-340, -256}), page(10), pointAt(btnBacks[0]), sent(11)},
    // Chips and tomato paste.
    {box({161, -10}), page(11), beat(), pointAtStation(1, {-172, 24}), bringCustomer(1, 16), sent(12)},
    {awaitOrder(1), page(12), mirroredBox(beside), beat(), pointAt(chips, Vec2{465, 154}), sent(13)},
    {page(13), mirroredBox(beside), beat(), pointAt(robGoje, Vec2{131, -42}), sent(14)},
    {page(14), mirroredBox(beside), beat(), pointAt(checkTanagholat, Vec2{137, -193}), sent(15)},
    {page(15), beat(), pointAtMachine(1, press1), sent(16)},
    {page(8)},
    {page(16), wait(0.01f), awaitCustomer(1), pointAtMachine(1, press1), sent(17)},
    {page(17), tapAnywhere(), sent(18)},
    {write(keys::isSeenCoreHelpHyper1), note("end HELP1"), restartClock(16, 28), letCustomersCome(), sent(19)},
  }};
}

HelpScript::Script CoreMiveHelp::helpLvl3() {
  const auto sent = [this](int number) { return send("helpMarket1:Lvl3:step" + std::to_string(number)); };
  return {"level1: ", 0, {
    {box({-141, -31}), openAfter(1.1f), page(18), bringCustomer(0, 3), pointAtStation(0, {237, 25}), sent(1)},
    {page(19), box({188, -7}), beat(), pointAt(kalbas, Vec2{-183, 35}), sent(2)},
    {awaitOrder(0), page(20), beat(), tapAnywhere(), sent(3)},
    // The hand keeps off the board's middle, where the marker has to be watched.
    {page(21), beat(), pointAt(proteinWeight, Vec2{235, -221}), sent(4)},
    {closeOverlay(), sent(5), beat(), write(keys::isSeenCoreHelpHyper2), restartClock(3, 3), letCustomersCome()},
  }};
}

HelpScript::Script CoreMiveHelp::helpLvl41() {
  const auto sent = [this](int number) { return send("helpMarket2:Lvl41:step" + std::to_string(number)); };
  const Vec2 right{335, -5}, tier{-81, -150}, press{-159, -208}, kiwis{-63, 114}, apples{87, 137};
  return {"", 0, {
    {box({190, -5}), openAfter(1.1f), page(0), tapAnywhere(), sent(1)},
    {page(1), beat(), tapAnywhere(), sent(2)},
    // A bunch of herbs. The ids keep the numbers that the reports know, so there is no step 7.
    {bringCustomer(1), page(2), beat(), pointAtStation(1, {-188, -77}), sent(3)},
    {awaitOrder(1), page(3), box(right), beat(), tapAnywhere(), sent(4)},
    {page(4), beat(), pointAt(shahi, Vec2{-41, 135}), sent(5)},
    {page(5), beat(), pointAt(piazche, Vec2{60, 135}), sent(6)},
    {beat(), page(6), pointAt(btnRozname, Vec2{190, -200}), sent(8)},
    {page(7), box({124, -173}), beat(), pointAtMachine(1, tier), sent(9)},
    {page(8), beat(), awaitCustomer(1), pointAtMachine(1, tier), sent(10)},
    {beat(), box({-340, -256}), page(9), pointAt(btnBacks[1]), sent(11)},
    // Two kiwis, and four apples, of which the first is taken before the kiwis are handed over.
    {mirroredBox({-126, -56}), page(10), beat(), pointAtStation(0, {275, -84}), bringCustomer(0), sent(12)},
    {awaitOrder(0), box(right), page(11), beat(), tapAnywhere(), sent(13)},
    {page(12), beat(), pointAt(kiwi, kiwis), sent(14)},
    {pointAt(kiwi, kiwis), sent(15)},
    {page(13), beat(), pointAt(btnTarazoo, Vec2{129, -173}), sent(16)},
    {page(14), pointAtMachine(0, press), sent(17)},
    {page(15), pointAt(sib, apples), sent(18)},
    {page(16), awaitCustomer(0), pointAtMachine(0, press), sent(19)},
    {page(17), beat(), pointAt(sib, apples), sent(20)},
    {pointAt(sib, apples), sent(21)},
    {pointAt(sib, apples), sent(22)},
    {page(18), beat(), tapAnywhere(), write(keys::isSeenCoreHelpMive), sent(23)},
    {note("endHELP1"), letCustomersCome(), sent(24)},
  }};
}

HelpScript::Script CoreMiveHelp::helpLvl61() {
  const auto sent = [this](int number) { return send("helpMarket3:Lvl61:step" + std::to_string(number)); };
  const Vec2 beside{-141, -31}, table{197, -208}, stapler{-181, -197};
  const Cue awaitPackage = waitUntil([this] {
    return coreControll->fruitPreparation->packageScript[1]->state() == FruitPackage::State::Done;
  });
  return {"level1: ", 0, {
    {box({144, -7}), openAfter(1), page(0), tapAnywhere(), sent(1)},
    {page(1), beat(), tapAnywhere(), sent(2)},
    // The purple coat.
    {page(2), bringCustomer(1, 3), beat(), pointAtStation(1, {-188, -77}), send("helpMarket3:Lvl611:step3")},
    {awaitOrder(1), page(3), beat(), tapAnywhere(), sent(4)},
    {page(4), beat(), enableMachines(false), pointAt(paltoBanafsh, Vec2{-9, 119}), sent(5)},
    {page(5), beat(), tapAnywhere(), sent(6)},
    {page(6), beat(), pointAt(taZadan, table), sent(7)},
    {page(7), beat(), pointAt(taZadan, table), sent(8)},
    {page(8), enableMachines(true), beat(), pointAtMachine(1, stapler), sent(9)},
    {beat(), sent(10), awaitPackage, awaitCustomer(1), pointAtMachine(1, stapler)},
    {page(9), beat(), pointAt(btnBacks[1]), sent(11)},
    // The shoes, which the player finishes alone.
    {mirroredBox({-121, -7}), page(10), beat(), bringCustomer(0, 8), pointAtStation(0, {216, -46}), sent(12)},
    {awaitOrder(0), page(11), mirroredBox(beside), beat(), tapAnywhere(), sent(13)},
    {page(12), beat(), tapAnywhere(), sent(14)},
    {page(13), mirroredBox(beside), beat(), pointAt(kafshNike, Vec2{233, -68}), sent(15)},
    {page(14), mirroredBox(beside), beat(), pointAt(kafshSize, Vec2{240, -106}), sent(16)},
    {page(15), offer(kafshBox), wait(3), closeOverlay(), sent(17)},
    {page(16), openAfter(0.1f), tapAnywhere(), send("helpMarket13:Lvl61:step18")},
    {page(17), tapAnywhere(), sent(19)},
    {write(keys::isSeenCoreHelpBotiq), note("end HELP1"), restartClock(17, 17), letCustomersCome(), sent(20)},
  }};
}
// clang-format on

void CoreMiveHelp::nextStepLvl61() {
  // Handing the coat over reports twice: the tap, and the served customer. Both count as the one step.
  if (midStep() && step == coatHandOver) return repeatStep();
  advance();
}

}  // namespace kolvash
