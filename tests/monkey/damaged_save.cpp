// A save in which no value can be trusted.
#include <climits>
#include <cmath>
#include <set>

#include "monkey/monkey.h"
#include "online/progress_keys.h"
#include "shell/catalog.h"
#include "shell/keys.h"

namespace kolvash::monkey {
namespace {

// Collects the names by letting a restore write them: the record read back from an empty store is
// set into that same store, and whatever then counts as changed is a key of the cloud save.
std::vector<std::string> everyKey(Game& game) {
  using namespace keys;
  // A restore writes every key of the cloud save; the rest belong to the device.
  Store restored;
  const SnapshotKeys lists = progressKeys(game);
  lists.SetData(restored, lists.read(lists.GetData(restored)).value());
  std::vector<std::string> all(restored.changedKeys().begin(), restored.changedKeys().end());
  // These nine are added by hand, since the restore above doesn't bring them.
  for (const Key key : {enterFromSplash, changeWheater, powerupCount, phoneNumber, pass,
                        deviceUniqueIdentifier, gender, age, province}) {
    all.emplace_back(key);
  }
  return all;
}

void damage(Game& game, int seed, Random& random) {
  const Store::Value numbers[] = {-1, INT_MIN, INT_MAX, 1000, 0, 2, 4, 92};
  const Store::Value others[] = {NAN,
                                 true,
                                 "",
                                 "\xff\xc3 漢😀<color=\"" + std::string(3000, 'w'),
                                 "9999,12,31,23,59,59",
                                 "9999,365,23,59,59",
                                 "1,1,1,0,0,0",
                                 "2025,13,99999999999,-1,,",
                                 R"({"upgradeDayList": [7, {"name": "chips", "countUpgrade": 1e99}]})",
                                 R"({"upgradeDayList": "chips"})"};
  // The first seeds give every key one value; all later ones mix them.
  const Store::Value plainFillings[] = {numbers[0], numbers[1], numbers[2], others[3], others[4]};
  // Seed 3 gives every key the overlong text with broken bytes. From seed 5 on each key gets its
  // own draw, a number two times in three and otherwise one of the others. The seed is used as an
  // index, so it must not be negative.
  const auto next = [&] {
    if (seed < std::ssize(plainFillings)) return plainFillings[seed];
    return random.range(0, 3) ? numbers[random.range(0, std::ssize(numbers))]
                              : others[random.range(0, std::ssize(others))];
  };
  for (const std::string& key : everyKey(game)) game.store().set(key, next());
  using namespace keys::plain;
  for (const keys::Key key : {isAccount, counterSave, saveTime, isFirstSave, isFirstLoadedAfterInstallation,
                              isDontRetrieveAndAutoRetrieve}) {
    game.plainStore().set(key, next());
  }
}

/// Taps all that a scene offers, and all that each tap brings up in its turn.
class Tour {
public:
  Tour(Monkey& monkey, std::string_view scene, const Store& save)
      : monkey_(monkey), driver_(monkey.driver()), scene_(scene), save_(save) {}

  void run() {
    reopen({});
    explore({});
  }

private:
  using Route = std::vector<std::string>;

  // Goes depth first. The fresh paths are gathered before the first tap, because tapping changes
  // what is on offer, and seen_ is shared by all depths, so a target met on one route isn't tried
  // again on another.
  void explore(const Route& route) {
    Route fresh;
    for (const TapTarget& target : driver_.targets()) {
      // Two of a numbered row, such as the levels, stand for all.
      std::string family = target.object->path();
      // Without digits, "level3/btn" and "level12/btn" both become "level/btn", and a third such
      // path is skipped. This limit is also what ends the recursion.
      std::erase_if(family, [](unsigned char c) { return std::isdigit(c); });
      if (family.starts_with("console") || seen_[family].size() == 2) continue;
      if (seen_[family].insert(target.object->path()).second) fresh.push_back(target.object->path());
    }
    // The way out lies in front, and is best taken last.
    std::ranges::stable_partition(fresh, [](const std::string& path) { return !path.ends_with("/close"); });
    for (const std::string& path : fresh) {
      // The cheap way back comes first. Only if the target stays out of reach is the scene loaded
      // again and the route to it repeated.
      if (!driver_.canTap(path)) monkey_.dismissPanels();
      if (!driver_.canTap(path)) reopen(route);
      // A tap that leaves the scene, or quits the game so that it is launched anew, isn't followed
      // further.
      if (!tap(path) || driver_.scene() != scene_) continue;
      Route further = route;
      further.push_back(path);
      explore(further);
    }
  }

  // Earlier taps may have spent or changed something, so the store is put back before the scene
  // loads. A tap of the route that fails is passed over.
  void reopen(const Route& route) {
    driver_.store() = save_;
    monkey_.load(scene_);
    monkey_.draw();
    for (const std::string& path : route) tap(path);
  }

  // The wait ends in Monkey::settle, so the checks run after every tap of the tour.
  bool tap(const std::string& path) {
    if (!monkey_.tapOneOf({path})) return false;
    monkey_.wait(1.1);
    monkey_.draw();
    return true;
  }

  Monkey& monkey_;
  Driver& driver_;
  std::string_view scene_;
  // Belongs to the caller and must outlive the tour.
  const Store& save_;
  std::map<std::string, std::set<std::string>> seen_;
};

}  // namespace

void playDamagedSave(const Trial& trial) {
  // Seed 0 runs with neither, 1 with the server, 2 with neither and 3 with both.
  Monkey monkey(trial, {.console = trial.seed % 4 == 3, .server = trial.seed % 2 == 1});
  Driver& driver = monkey.driver();
  // Must come before the launch, whose wait already runs the checks.
  monkey.recordIsPlayed = false;
  damage(driver.game(), trial.seed, monkey.random());
  monkey.launch();
  // Copied after the launch, so that it holds whatever the game made of the damage on starting.
  // Every tour and reload below begins from this copy.
  const Store save = driver.store();

  Tour(monkey, scenes::main.name, save).run();
  for (const int shop : {0, 1, 2}) {
    Tour(monkey, scenes::preLevel[shop].name, save).run();
    Tour(monkey, scenes::shops[shop].name, save).run();
    driver.store() = save;
    monkey.load(scenes::shops[shop].name);
    monkey.finishLevel();
    monkey.draw();
  }
  // The random play, too, starts from the copy and not from what the last level left behind.
  driver.store() = save;
  monkey.launch();
  monkey.play(trial.actions / 4);
}

}  // namespace kolvash::monkey
