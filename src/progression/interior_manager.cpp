/*
 * Fills one shared panel from whichever item was opened last and remembers that item in shown_.
 * While an item is shown, its own countdown calls mirror to keep the panel in step. After a
 * purchase the panel is hidden and its own IETimer counts on, until showItem stops it for the next
 * item.
 */
#include "progression/interior_manager.h"

#include "engine/game.h"
#include "engine/unicode.h"
#include "progression/interior_item.h"

namespace kolvash {

const std::vector<Object*>& InteriorManager::pipsOf(const InteriorItem& item) const {
  return item.info.topLevel() == 2 ? imgEleman2Lvls : imgElemanLvls;
}

void InteriorManager::showItem(InteriorItem& item) {
  const int level = item.level();
  const InteriorStep& step = item.info.steps[level];
  // Otherwise the last purchase's countdown would go on overwriting the times of the item shown
  // now.
  lastIETimer.stop();
  shown_ = &item;
  panelInfo->show();

  // The picture at index level is the one that the next step brings, so the item must be below its
  // top level.
  imgEleman->sprite = item.sprLevels[level];
  imgEleman->fitInto(pictureBox);
  txtName->setText(shape(item.info.nameFarsi));
  txtMaziyat->setText(shape(item.info.maziyat));
  txtBenefit->setText(shape(item.strBenefits[level]));
  txtCoin->setText(amount(step.price.coin));
  txtGem->setText(amount(step.price.gem));
  // Rounded up to whole minutes: 61 seconds read as 2 minutes, 3600 as 1 hour, and 5400 as 90
  // minutes, since hours are used for whole ones.
  const int minutes = (step.timeOfUpgrade + 59) / 60;
  txtBuildTime->setText(minutes % 60 == 0 ? shape(minutes / 60) + game().text("prelevel.hours")
                                          : shape(minutes) + game().text("prelevel.minutes"));
  btnUpgrade->onClick = [&item] { item.BtnUpgrade(); };
  Timer.btnFinish->onClick = [&item] { item.BtnFinish(); };

  // Until the item's next tick, what another item left in the countdown must not show.
  Timer.txtTime->setText(item.timer.txtTime->text());
  Timer.txtBtnFinish->setText(item.timer.txtBtnFinish->text());
  Timer.imgSliderTime->fillAmount = item.timer.imgSliderTime->fillAmount;
  // Only an item of several levels mirrors its countdown here.
  const bool counting = item.building() && item.info.topLevel() > 1;
  Timer.objTimer->setShown(counting);
  objCoinGem->setShown(!counting);

  obj2Levels->setShown(item.info.topLevel() == 2);
  obj3Levels->setShown(item.info.topLevel() == 3);
  for (int i = 0; i < item.info.topLevel(); ++i) pipsOf(item)[i]->setShown(i < level);
}

void InteriorManager::mirror(const InteriorItem& item, int remaining, bool pipLit) {
  const InteriorStep& step = item.info.steps[item.level()];
  Timer.show(remaining, step.timeOfUpgrade, step.gemForSkip);
  pipsOf(item)[item.level()]->setShown(pipLit);
}

// For display alone: the item's own countdown completes the build, so stopping this one loses
// nothing.
Routine InteriorManager::IETimer(int total, int gemToSkip) {
  objCoinGem->hide();
  const double end = game().realTime() + total;
  for (int remaining = total; remaining >= 0; remaining = static_cast<int>(game().realSecondsUntil(end))) {
    Timer.show(remaining, total, gemToSkip);
    co_await realSeconds(1);
  }
  Timer.objTimer->hide();
}

void InteriorManager::hidePanel() {
  // Forgetting the item also ends the mirroring, as shows() is then false for it.
  closePanel();
  panelInfo->hide();
}

void InteriorManager::openPanel() {
  for (InteriorItem* item : interiorEleman) item->btnBuy->object().hide();
}

void InteriorManager::clickItem() {
  for (InteriorItem* item : interiorElemanLvl) item->btnBuy->object().hide();
}

}  // namespace kolvash
