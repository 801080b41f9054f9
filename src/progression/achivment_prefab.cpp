/*
 * Draws goals as rows, pays out their rewards and keeps the rows in order. `GoalList::show` sets
 * up a row for each goal and sorts the rows by the state that `Setup` left in them. Collecting
 * pays through `payReward`, calls `onCollected` at once and, after a second, `onRefresh`, whose
 * handler can move the row to the end.
 */
#include "progression/achivment_prefab.h"

#include <algorithm>

#include "engine/unicode.h"
#include "shell/balance.h"
#include "shell/keys.h"
#include "shell/ui_controller.h"

namespace kolvash {
namespace {

void showReward(const AchivmentPrefab::RewardView& view, const Goal& goal) {
  const bool coins = goal.rewardCoin != 0;
  // A reward of nothing still shows the gem amount, so the row is never blank. One currency alone
  // sits at height 12; two are stacked at 43.7 and -18.3.
  const bool gems = goal.rewardGem != 0 || !coins;
  view.txtCoin->setText(amount(goal.rewardCoin));
  view.txtGem->setText(amount(goal.rewardGem));
  view.objCoin->setShown(coins).position = {4.5f, gems ? 43.7f : 12};
  view.objGem->setShown(gems).position = {4.5f, coins ? -18.3f : 12};
}

}  // namespace

void AchivmentPrefab::Setup(const Goal& goal) {
  goal_ = goal;
  txtTitle->setText(shape(goal.title));
  showReward(offered, goal);
  showReward(promised, goal);
  // The stored count can run past the goal: 7 of 5 is shown as "5/5" with a full bar.
  const int progress = std::clamp(store().getInt(goal.playerPrefsName), 0, goal.max);
  imgSlider->fillAmount = static_cast<float>(progress) / goal.max;
  txtSlider->setText(amount(progress) + "/" + amount(goal.max));
  showState(goal.state(store()));
}

void AchivmentPrefab::showState(Goal::State state) {
  state_ = state;
  // The state's numeric value is the index, so `looks` must follow the order of the enum.
  const Look& look = looks[static_cast<std::size_t>(state)];
  imgBack->sprite = look.back;
  txtTitle->style.color = look.title;
  objComplete->setShown(state == Goal::State::Complete);
  objLock->setShown(state == Goal::State::Open && !goal_.comingSoon);
  objProgress->setShown(!goal_.comingSoon);
  objDone->setShown(state == Goal::State::Collected);
}

void AchivmentPrefab::GetGift() {
  // The day may have changed since the row was drawn.
  if (goal_.state(store()) == Goal::State::Complete) {
    log("play gift");
    audioSource->play();
    payReward(*uiController, goal_.rewardCoin, goal_.rewardGem, *objComplete);
    // Set before `onCollected`, because its handler may read the store again to see which goals
    // are still complete.
    store().setInt(goal_.collectedKey, 1);
    onCollected();
  }
  // Read afresh even when nothing was paid, so a row that was out of date is redrawn.
  showState(goal_.state(store()));
  startRoutine(IERefresh());
}

Routine AchivmentPrefab::IERefresh() {
  co_await seconds(1);
  onRefresh();
}

void GoalList::show(const std::vector<Goal>& goals) {
  listed_.clear();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows beyond the last goal are hidden and stay out of `listed_`; goals beyond the last row
    // are not shown.
    rows[i]->object().setShown(i < goals.size());
    if (i >= goals.size()) continue;
    rows[i]->Setup(goals[i]);
    listed_.push_back(rows[i].get());
  }
  // Stable, so goals in the same state keep the order in which they were given.
  std::ranges::stable_sort(listed_, {}, &AchivmentPrefab::state);
  place();
}

void GoalList::moveToEnd(const AchivmentPrefab& row) {
  // The row is the only one to fail the test, so it goes last and the others keep their order: A,
  // B, C becomes B, C, A when A is moved.
  std::ranges::stable_partition(listed_, [&](const AchivmentPrefab* other) { return other != &row; });
  place();
}

void GoalList::place() const {
  for (std::size_t i = 0; i < listed_.size(); ++i) listed_[i]->object().position = places[i];
}

void payReward(UIController& ui, int coins, int gems, Object& from) {
  addBalance(ui.store(), keys::coin, coins, 10);
  addBalance(ui.store(), keys::gem, gems, 5);
  const bool both = coins != 0 && gems != 0;
  // With both amounts zero, the coin flight still runs, with 0.
  if (coins != 0 || gems == 0) ui.flyIn(Currency::Coin, coins, from, both);
  if (gems != 0) ui.flyIn(Currency::Gem, gems, from, both);
}

}  // namespace kolvash
