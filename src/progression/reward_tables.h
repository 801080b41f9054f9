// The missions, the achievements and the finish gifts, as read from assets/data.
#pragma once

#include <string>
#include <vector>

namespace kolvash {

class DataNode;
class Game;
class Store;

/// A counter with a target and a reward that is collected once: an achievement or a day's task.
struct Goal {
  /// In the order in which a panel lists them.
  enum class State { Complete, Open, Collected };

  std::string title;
  /// The keys of its counter and of the flag that its reward was collected.
  std::string playerPrefsName, collectedKey;
  int max = 1;
  int rewardCoin = 0;
  int rewardGem = 0;
  /// Nothing counts for it yet: its row says only that it is coming, with no reward and no bar.
  bool comingSoon = false;

  State state(const Store& store) const;
};
using DayTask = Goal;
using Achivment = Goal;

bool anyComplete(const std::vector<Goal>& goals, const Store& store);

/// One mission day.
struct DailyAchivments {
  /// The key of the flag that the day's bonus was taken.
  std::string strDay;
  std::vector<DayTask> dayTasks;
  int rewardDayCoin = 0;
  int rewardDayGem = 0;
};

struct Gift {
  bool isCoin = true;
  int value = 0;
  /// It is offered for a draw below this that no earlier row took.
  int chance = 0;
};

/// Entry d − 1 is day d.
std::vector<DailyAchivments> readMissions(Game& game);
/// From a table of the missions file's form. A title must name its target when that is above 1.
std::vector<DailyAchivments> readMissions(const DataNode& file);
/// Entry N − 1 is achievement N.
std::vector<Achivment> readAchievements(Game& game);
std::vector<Gift> readFinishGifts(Game& game);

}  // namespace kolvash
