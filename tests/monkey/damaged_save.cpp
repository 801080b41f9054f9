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

std::vector<std::string> everyKey(Game& game) {
  using namespace keys;
  // A restore writes every key of the cloud save; the rest belong to the device.
  Store restored;
  const SnapshotKeys lists = progressKeys(game);
  lists.SetData(restored, lists.read(lists.GetData(restored)).value());
  std::vector<std::string> all(restored.changedKeys().begin(), restored.changedKeys().end());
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

/// Each tap meets the same save, so that one can't mend it for the next.
void tapEverythingIn(std::string_view scene, Monkey& monkey, const Store& save) {
  Driver& driver = monkey.driver();
  std::set<std::string> tapped;
  for (bool more = true; more;) {
    driver.store() = save;
    monkey.load(scene);
    monkey.draw();
    monkey.dismissPanels();
    const Object* root = &driver.game().sceneRoot();
    more = false;
    while (driver.scene() == scene && &driver.game().sceneRoot() == root) {
      const std::vector<TapTarget> targets = driver.targets();
      const auto fresh = std::ranges::find_if(targets, [&](const TapTarget& target) {
        return target.object->name != "close" && tapped.insert(target.object->path()).second;
      });
      if (fresh == targets.end()) break;
      more = true;
      monkey.tap(*fresh);
      monkey.wait(0.3);
      monkey.draw();
    }
  }
}

}  // namespace

void playDamagedSave(const Trial& trial) {
  Monkey monkey(trial, {.console = trial.seed % 4 == 3, .server = trial.seed % 2 == 1});
  Driver& driver = monkey.driver();
  damage(driver.game(), trial.seed, monkey.random());
  monkey.launch();
  const Store save = driver.store();

  tapEverythingIn(scenes::main.name, monkey, save);
  for (const int shop : {0, 1, 2}) {
    tapEverythingIn(scenes::preLevel[shop].name, monkey, save);
    driver.store() = save;
    monkey.load(scenes::shops[shop].name);
    monkey.finishLevel();
    monkey.draw();
  }
  driver.store() = save;
  monkey.launch();
  monkey.play(trial.actions / 4);
}

}  // namespace kolvash::monkey
