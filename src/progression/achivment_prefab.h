// A row of the achievement panel or the mission panel: a goal's progress, and the collecting of its reward.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/audio.h"
#include "engine/image.h"
#include "engine/label.h"
#include "progression/reward_tables.h"

namespace kolvash {

class UIController;

class AchivmentPrefab : public Component {
public:
  struct Look {
    const Sprite* back = nullptr;
    Color title;
  };
  /// The amounts of a reward, shown wherever the row has a place for them.
  struct RewardView {
    Ref<Object> objCoin, objGem;
    Ref<Label> txtCoin, txtGem;
  };

  Ref<UIController> uiController;
  Ref<Label> txtTitle, txtSlider;
  Ref<Image> imgBack, imgSlider;
  /// The progress bar with its text, hidden for a goal that is still to come.
  Ref<Object> objProgress;
  /// By `Goal::State`.
  std::array<Look, 3> looks;
  /// Shown while the goal is complete (the collect button), open and collected.
  Ref<Object> objComplete, objLock, objDone;
  /// On the collect button, and on the marker of an open row.
  RewardView offered, promised;
  Ref<AudioSource> audioSource;
  /// Runs as the reward is collected, and a second later.
  std::function<void()> onCollected, onRefresh;

  void Setup(const Goal& goal);
  void GetGift();
  Goal::State state() const { return state_; }

private:
  void showState(Goal::State state);
  Routine IERefresh();

  Goal goal_;
  Goal::State state_ = Goal::State::Open;
};

/// The rows of a panel and the places that they take turns at.
struct GoalList {
  std::vector<Ref<AchivmentPrefab>> rows;
  /// From the top down; as many as rows.
  std::vector<Vec2> places;

  /// Gives each goal the row of its index, and lists the complete ones first and the collected ones last.
  void show(const std::vector<Goal>& goals);
  void moveToEnd(const AchivmentPrefab& row);

private:
  void place() const;

  std::vector<AchivmentPrefab*> listed_;
};

/// Adds the amounts to the balances and flies them to the counters.
void payReward(UIController& ui, int coins, int gems, Object& from);

}  // namespace kolvash
