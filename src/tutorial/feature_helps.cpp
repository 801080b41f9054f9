// The hypermarket's short helps, during which the level runs on: four power-ups and three buttons.
#include "engine/button.h"
#include "level/customer_fruit.h"
#include "stations/core_powerup.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {
namespace {

constexpr Vec2 powerUpBox{117, -19};
constexpr Vec2 buttonBox{403, -31};

}  // namespace

void CoreMiveHelp::showHelpShokolat(int storeIndex) {
  // Only the station that was opened last gets the help.
  shokolatWait_.stop();
  for (const auto& button : coreControll->corePowerup->shokolatButtons) button->object().show();
  shokolatWait_ = startRoutine(awaitShokolatCustomer(storeIndex));
}

Routine CoreMiveHelp::awaitShokolatCustomer(int storeIndex) {
  // The help's copy stands in for the button that it teaches.
  Object& taught = coreControll->corePowerup->shokolatButtons[storeIndex]->object().hide();
  // The chocolate is for a customer at the counter, so the help waits for one at the open station.
  co_await until([this, storeIndex] {
    return !running() && coreControll->isOpen(storeIndex) &&
           coreControll->customerFruit->canServe(storeIndex);
  });
  if (shokolatHelpDue()) begin(helpShokolat(storeIndex));
  co_await until([this] { return !running(); });
  taught.show();
}

void CoreMiveHelp::showHelpShagerdSari() { begin(helpShagerdSari()); }

void CoreMiveHelp::showHelpTahvilAuto() { begin(helpTahvilAuto()); }

void CoreMiveHelp::showHelpAnam2X() { begin(helpAnam2X()); }

void CoreMiveHelp::showHelpFullShelf() {
  if (seen(keys::isSeenFullShelfHelp) || !seen(keys::isSeenCoreHelpHyper1)) return;
  log("Full Shelf Help Called 2");
  begin(helpFullShelf());
}

void CoreMiveHelp::showHelpTrash() {
  log("Trash Help Called");
  if (seen(keys::isSeenTrashHelp)) return;
  log("Trash Help Called 2");
  begin(helpTrash());
}

void CoreMiveHelp::showHelpClean() {
  logError(">>" + std::to_string(store().getInt(keys::isSeenCleanHelp)));
  if (!seen(keys::isSeenCleanHelp)) begin(helpClean());
}

// clang-format off
HelpScript::Script CoreMiveHelp::helpShokolat(int storeIndex) {
  const Ref<Object> chocolate = shokolatButtonsHelp[storeIndex];
  // The customer may run out of patience while the first page is read. The chocolate is then asked for when
  // the next one reaches the counter, unless nobody else is to come there.
  const Cue awaitSomebody = waitUntil([this, storeIndex] {
    const CustomerFruit& book = *coreControll->customerFruit;
    return book.canServe(storeIndex) ||
           book.countCustomerIn[storeIndex] >= std::ssize(book.indexCustomer[storeIndex]);
  });
  return {"level1: ", 0, {
    {box(powerUpBox), openAfter(1.1f), turnTo(powerUpSteps[0]), offer(chocolate), tapAnywhere(),
     send("helpMarket1:Shokolat:step1")},
    {turnTo(powerUpSteps[1]), awaitSomebody, pointAt(chocolate, Vec2{-301, 270}), beat(),
     send("helpMarket1:Shokolat:step2")},
    {write(keys::isSeenCoreHelpShokolat), send("helpMarket1:Shokolat:step3")},
  }};
}

HelpScript::Script CoreMiveHelp::helpShagerdSari() {
  return {"level1: ", 0, {
    {box({-141, -31}), openAfter(1.1f), page(31), wait(2), tapAnywhere(), send("helpMarket1:Lvl8:ShagerSari1")},
    {closeOverlay(), beat(), write(keys::isSeenCoreHelpShagerdSari), send("helpMarket1:Lvl8:ShagerSari2")},
  }};
}

HelpScript::Script CoreMiveHelp::helpTahvilAuto() {
  return {"level1: ", 0, {
    {box(powerUpBox), openAfter(0.3f), page(32), tapAnywhere(), send("helpMarket1:TahvilAuto:step1")},
    {page(33), beat(), tapAnywhere(), send("helpMarket1:TahvilAuto:step2")},
    {page(34), beat(), tapAnywhere(), send("helpMarket1:TahvilAuto:step2")},
    {write(keys::isSeenCoreHelpTahvilAuto), send("helpMarket1:TahvilAuto:step3")},
  }};
}

HelpScript::Script CoreMiveHelp::helpAnam2X() {
  return {"level1: ", 0, {
    {box(powerUpBox), openAfter(1.1f), page(35), wait(2), tapAnywhere(), send("helpMarket1:Lvl20:Anam2X-1")},
    {page(36), wait(1.1f), tapAnywhere(), send("helpMarket1:Lvl20:Anam2X-2")},
    {closeOverlay(), beat(), write(keys::isSeenCoreHelpAnam2X), send("helpMarket1:Lvl20:Anam2X-3")},
  }};
}

HelpScript::Script CoreMiveHelp::helpFullShelf() {
  return {"level1: ", 2, {
    {box(buttonBox), openAfter(1.1f), page(22), tapAnywhere(), send("helpMarket1:fullShelf:step1")},
    {page(23), beat(), pointAtOwn(btnFullShelf, Vec2{498, 265}), send("helpMarket1:fullShelf:step2")},
    {page(24), beat(), tapAnywhere(), send("helpMarket1:fullShelf:step3")},
    {write(keys::isSeenFullShelfHelp), hide(helpPanel), beat(), revealButtons(),
     send("helpMarket1:fullShelf:step4")},
  }};
}

HelpScript::Script CoreMiveHelp::helpTrash() {
  return {"helpTrash: ", 2, {
    {box(buttonBox), openAfter(1.1f), page(27), tapAnywhere(), send("helpMarket1:trash:step1")},
    {page(28), beat(), pointAtOwn(btnTrash), send("helpMarket1:trash:step2")},
    {write(keys::isSeenTrashHelp), hide(helpPanel), beat(), revealButtons(), send("helpMarket1:trash:step3")},
  }};
}

HelpScript::Script CoreMiveHelp::helpClean() {
  return {"helpClean: ", 2, {
    {box(buttonBox), openAfter(0.2f), page(25), tapAnywhere(), send("helpMarket1:clean:step1")},
    {page(26), beat(), pointAt(btnClean), send("helpMarket1:clean:step2")},
    {write(keys::isSeenCleanHelp), hide(helpPanel), beat(), revealButtons(), send("helpMarket1:clean:step3")},
  }};
}
// clang-format on

}  // namespace kolvash
