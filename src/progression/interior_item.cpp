/*
 * Takes an item through purchase, countdown and completion, with the store as the record of its
 * state: the level, a building flag and the time at which the build ends. BtnUpgrade writes the
 * flag and the end and starts the countdown; onEnable picks a running build up again from them. A
 * build ends through the countdown, through BtnFinish for gems, or at once in resumeBuild when its
 * time has passed, and all three go through completeBuild. The two subclasses differ in what a
 * click does, how the item is drawn and which mission events they report.
 */
#include "progression/interior_item.h"

#include "engine/game.h"
#include "engine/unicode.h"
#include "progression/day_tasks.h"
#include "progression/interior_manager.h"
#include "progression/notification_example.h"
#include "progression/purchase.h"
#include "shell/keys.h"
#include "shell/moment.h"
#include "shell/ui_controller.h"

namespace kolvash {

void InteriorItem::onEnable() {
  // Writes the level back after it was brought into range, so that code reading the bare key gets
  // a valid one too.
  store().setInt(info.name, level());
  showLevel();
  if (!interiorManager) return;
  particleFinish->hide();
  particleUpgrade->hide();
  showCard();
  if (building()) resumeBuild();
}

void InteriorItem::showLevel() {
  for (Image* picture : {elemanSprite.get(), imgEleman.get()}) {
    if (!picture) continue;
    // Levels 0 and 1 share the first picture, and the tint tells them apart.
    picture->sprite = sprLevels[std::max(level(), 1) - 1];
    picture->color = level() > 0 ? clrActive : clrDeactive;
  }
}

void InteriorItem::showCard() {
  for (int i = 0; i < info.topLevel(); ++i) imgLevels[i]->setShown(i < level());
  objForSale->setShown(forSale());
  // At the top level this reads one entry past the last step's, so the list needs topLevel() + 1
  // texts.
  txtBenefit->setText(shape(strBenefits[level()]));
  btnBuy->object().hide();
  timer.objTimer->hide();
}

void InteriorItem::resumeBuild() {
  const Moment now = game().now();
  const auto finish = parseDayOfYear(store().getString(keys::buildFinish(info.name)));
  // An end that can't be parsed counts as passed: the flag would otherwise keep the item building
  // with nothing to wait for.
  if (!finish || *finish <= now) return completeBuild();
  // A clock that was set back doesn't make the build longer, or its skip dearer, than a new one. The
  // finish is moved, so that the build goes on from there at the next visit.
  const Moment due = boundedDue(*finish, now, std::chrono::seconds(step().timeOfUpgrade));
  if (due != *finish) store().setString(keys::buildFinish(info.name), dayOfYearText(due));
  lastIETimer = startRoutine(IETimer(static_cast<int>((due - now).count())));
}

void InteriorItem::OpenPanel() {
  // A finished item has no next step, and showItem would index past the end of the steps.
  if (level() < info.topLevel()) interiorManager->showItem(*this);
}

void InteriorItem::BtnUpgrade() {
  // Also keeps step() in range, since it has no entry at the top level.
  if (!forSale()) return;
  UIController& hub = *interiorManager->uiController;
  const InteriorStep& next = step();
  hub.click->play();
  if (!affords(hub, next.price)) return;

  interiorManager->hidePanel();
  game().analytics().designEvent("InteriorUpgrade:" + info.name + ":upgrdae1");
  pay(hub, next.price);
  countPurchase(next.price);
  store().setInt(keys::building(info.name), 1);
  NotificationExample::invite(game(), info.notificationId, next.timeOfUpgrade, next.notoficationMessage);
  const std::string finish = dayOfYearText(game().now() + std::chrono::seconds(next.timeOfUpgrade));
  log(info.name + " is ready at " + finish);
  store().setString(keys::buildFinish(info.name), finish);

  game().playSound("ui/build");
  // The panel may still run the countdown of an earlier purchase, and two of them would write to
  // the same labels.
  interiorManager->lastIETimer.stop();
  interiorManager->lastIETimer = startRoutine(interiorManager->IETimer(next.timeOfUpgrade, next.gemForSkip));
  lastIETimer = startRoutine(IETimer(next.timeOfUpgrade));
}

Routine InteriorItem::IETimer(int remaining) {
  objForSale->hide();
  btnBuy->object().hide();
  // Counted against its end, so that the time the device slept counts too.
  const double end = game().realTime() + remaining;
  for (; remaining >= 0; remaining = static_cast<int>(game().realSecondsUntil(end))) {
    // The price is taken anew at each tick, and BtnFinish charges the latest one.
    localGemForSkip = timer.show(remaining, step().timeOfUpgrade, step().gemForSkip);
    co_await passSecond(remaining);
  }
  AddAchievement();
  completeBuild();
  game().playSound("ui/reward");
  startRoutine(autoDisable(particleUpgrade.get(), 7));
}

// A build runs by the clock, so the countdowns go on while an ad holds the game still.
Routine InteriorItem::passSecond(int) { co_await realSeconds(1); }

void InteriorItem::BtnFinish() {
  UIController& hub = *interiorManager->uiController;
  const Price price{.gem = localGemForSkip};
  if (!building() || !affords(hub, price)) return;

  countSkip(price.gem);
  hub.click->stop();
  hub.upgrade->play();
  interiorManager->hidePanel();
  NotificationExample::cancel(game(), info.notificationId);
  interiorManager->lastIETimer.stop();
  // The countdown must be stopped before the build is completed here, or it would run out later
  // and raise the level a second time.
  lastIETimer.stop();
  charge(hub, price);
  AddAchievement();
  completeBuild();
  startRoutine(autoDisable(particleFinish.get(), 2));
}

void InteriorItem::completeBuild() {
  // Taken before the level goes up; afterwards step() would mean the next step, or none at the
  // top.
  const InteriorStep& built = step();
  store().setInt(info.name, level() + 1);
  store().setInt(keys::building(info.name), 0);
  store().addInt(shop.strAddCustomer, built.addCustomer);
  store().addInt(shop.strAddTime, built.addTime);
  store().addInt(shop.strAddTipAmount, built.addTipAmount);
  // The panel would go on offering to finish the build.
  if (interiorManager->shows(*this)) interiorManager->hidePanel();
  showLevel();
  showCard();
}

void InteriorEleman::showLevel() {
  InteriorItem::showLevel();
  // In a shop scene an item that is not built is hidden, not tinted.
  if (!interiorManager) elemanSprite->object().setShown(level() > 0);
}

void InteriorEleman::Click() {
  interiorManager->openPanel();
  btnBuy->object().setShown(forSale());
}

void InteriorEleman::countPurchase(Price price) {
  countDayTask(store(), DayEvent::InteriorBought, {.coins = price.coin, .gems = price.gem});
}

void InteriorEleman::AddAchievement() { countDayTask(store(), DayEvent::InteriorBuilt); }

void InteriorElemanLvls::showLevel() {
  // At level 0 the picture from the scene stays, both in a shop and for the item that is always
  // present.
  if (level() > 0 || (interiorManager && info.id != alwaysPresent)) InteriorItem::showLevel();
}

void InteriorElemanLvls::Click() {
  interiorManager->clickItem();
  if (building()) OpenPanel();
  btnBuy->object().setShown(forSale());
}

Routine InteriorElemanLvls::passSecond(int remaining) {
  // Two halves of half a second make up the one second that the countdown expects. The blinking
  // mark is that of the level being built: at level 1 it is the second mark, index 1.
  for (const bool lit : {true, false}) {
    imgLevels[level()]->setShown(lit);
    // Asked in each half, because the panel can open or close in between.
    if (interiorManager->shows(*this)) interiorManager->mirror(*this, remaining, lit);
    co_await realSeconds(0.5);
  }
}

void InteriorElemanLvls::countPurchase(Price price) {
  DayFacts facts{
      .coins = price.coin, .gems = price.gem, .card = info.name, .itemId = info.id, .itemLevel = level()};
  // The level rises only when a build is completed, so these are still the levels before the
  // purchase.
  for (const InteriorItem* item : interiorManager->interiorElemanLvl)
    facts.itemLevels.push_back(item->level());
  countDayTask(store(), DayEvent::InteriorStepBought, facts);
}

void InteriorElemanLvls::countSkip(int gems) {
  countDayTask(store(), DayEvent::InteriorStepSkipped, {.gems = gems});
}

}  // namespace kolvash
