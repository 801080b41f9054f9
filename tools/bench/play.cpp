/*
 * Plays the real game inside this process, on a late save in a temporary folder, to time its
 * frames, scene loads and simulation and to follow its memory. The windowed measurements share a
 * wrapper that hooks into the driver's frames, so whatever advances the game through the driver
 * also adds to one list of times. Callers pick their figures from the end of that list or clear it
 * first. The simulation speed is taken on a plain driver without that hook.
 */
#include "bench/play.h"

#include <malloc.h>

#include "bench/launches.h"
#include "drive/bot.h"
#include "level/core_controller_fruit.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/speakers.h"
#include "platform/desktop/window.h"
#include "progression/interior_table.h"
#include "shell/catalog.h"
#include "support/tutorials.h"

namespace kolvash::bench {
namespace {

constexpr int gameFramesInATurn = 900, floorFramesInATurn = 300;

/// A game on a late save of its own, which draws and times each of its frames.
class WindowedGame {
public:
  // The save must be complete before the driver is built on the same folder. The wrapper can't be
  // moved once built, as `runFrame` holds its address.
  WindowedGame() {
    writeLateSave(folder_.path());
    const auto useDesktop = [](Platform& platform) {
      platform.display = openWindow("Kolvash", false);
      platform.speaker = openSpeaker();
      platform.analytics = std::make_unique<AnalyticsFile>(platform.dataDir + "/analytics.jsonl");
    };
    const auto runFrame = [this](Game& game, float seconds) {
      const Stopwatch watch;
      game.frame(seconds);
      game.draw();
      frameMs.push_back(watch.milliseconds());
    };
    driver_.emplace(
        DriverOptions{.dataDir = folder_.path(), .adjustPlatform = useDesktop, .runFrame = runFrame});
    driver_->start();
  }

  Driver& driver() { return *driver_; }

  /// Goes from the map through each shop's upgrade screen into its last level and back, and tells how
  /// long each load took: the frame that builds the scene and the one that first draws it.
  void tour(const std::function<void(std::string_view scene, double loadMs)>& arrived) {
    for (const int shop : {0, 1, 2}) {
      for (const SceneId scene : {scenes::main, scenes::preLevel[shop], scenes::shops[shop]}) {
        driver_->store().setInt(keys::nowLevel, (shop + 1) * levelsPerShop);
        driver_->load(scene.name);
        // This relies on a load running at least two frames, the last two being the one that
        // builds the scene and the one that first draws it.
        arrived(scene.name, frameMs.end()[-2] + frameMs.back());
        driver_->frames(5);
      }
    }
  }

  Samples frameMs;

private:
  TemporaryFolder folder_;
  // Optional because it is built only after the save is written; declared after the folder so that
  // it is destroyed before the folder is.
  std::optional<Driver> driver_;
};

void enter(Driver& driver, int level) {
  driver.store().setInt(keys::nowLevel, level);
  driver.load(driver.game().service<Catalog>().shopOfLevel(level).scene.name);
}

}  // namespace

void writeLateSave(const std::string& dataDir) {
  Driver driver({.dataDir = dataDir});
  Store& store = driver.store();
  markTutorialsSeen(store);
  store.setInt(keys::setOldLevel, 1);
  store.setInt(keys::maxLevel, lastLevel + 1);
  for (int level = 1; level <= lastLevel; ++level) {
    store.setInt(keys::starsLevel(level), 3);
    store.setBool(keys::animStarsLevel(level), true);
    store.setBool(keys::animOpenLevel(level), true);
  }
  for (const int shop : {0, 1, 2}) {
    for (const auto& item : driver.game().service<InteriorTable>().items(shop))
      store.setInt(item.name, item.topLevel());
  }
  driver.load(scenes::main.name);
}

PlayedLevel playDrawing(int level) {
  WindowedGame game;
  Driver& driver = game.driver();
  driver.load(scenes::main.name);
  enter(driver, level);
  // Drops the frames spent on loading, so that only play is counted.
  game.frameMs.clear();

  PlayedLevel played;
  const auto& hub = driver.find<CoreControllerFruit>();
  for (Bot bot(driver); !bot.finished();) {
    // The floor is measured anew before every turn, so that each game frame is compared with a
    // floor run under much the same load.
    const Samples floor = runFloor(floorFramesInATurn).frameMs;
    const double floorMs = median(floor);
    played.floorFrameMs.insert(played.floorFrameMs.end(), floor.begin(), floor.end());
    // The floor has had the processor's caches; the same picture again takes them back.
    driver.game().draw();

    const std::size_t turnEnd = game.frameMs.size() + gameFramesInATurn;
    while (game.frameMs.size() < turnEnd && !bot.finished()) {
      bot.step();
      if (const auto station = hub.openStation()) {
        played.stations[*station].frameMs.push_back(game.frameMs.back());
        // A frame of 3 ms over a floor median of 2 ms counts as 1.5.
        played.stations[*station].overFloor.push_back(game.frameMs.back() / floorMs);
      }
    }
  }
  driver.wait(3);
  played.frameMs = game.frameMs;
  return played;
}

double simulationSpeed(int level) {
  const TemporaryFolder folder;
  writeLateSave(folder.path());
  Driver driver({.dataDir = folder.path()});
  enter(driver, level);
  const double before = driver.game().unscaledTime();
  const Stopwatch watch;
  Bot(driver).play();
  // Game seconds per real second: 90 seconds of play done in 1500 ms give 60.
  return (driver.game().unscaledTime() - before) * 1000 / watch.milliseconds();
}

std::map<std::string, double> timeSceneLoads() {
  std::map<std::string, double> slowest;
  WindowedGame().tour([&](std::string_view scene, double loadMs) {
    // A new entry starts at 0. The main scene is loaded once for each shop, so the slowest of its
    // loads is kept.
    double& known = slowest[std::string(scene)];
    known = std::max(known, loadMs);
  });
  return slowest;
}

MemoryRounds memoryOverSceneChanges(int changes) {
  WindowedGame game;
  MemoryRounds rounds;
  // Only whole tours are made, each of nine changes, so asking for 200 gives 23 rounds and 207
  // changes.
  while (changes > 0) {
    game.tour([&](std::string_view, double) { --changes; });
    // The driver keeps the whole log, which the game itself does not.
    game.driver().logs().clear();
    rounds.resident.push_back(megabytes("VmRSS:"));
    const auto heap = mallinfo2();
    // Large blocks are mapped outside the heap and counted apart, so both figures are needed for
    // all that is allocated.
    rounds.allocated.push_back((heap.uordblks + heap.hblkhd) / 1048576.0);
  }
  return rounds;
}

}  // namespace kolvash::bench
