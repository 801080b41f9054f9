#include "online/progress_keys.h"

#include <map>

#include "drive/bot.h"
#include "engine/label.h"
#include "online/online_support.h"
#include "shell/scene_ids.h"

namespace kolvash {
namespace {

Store restoredFrom(Driver& player) {
  const SnapshotKeys lists = progressKeys(player.game());
  Store store;
  lists.SetData(store, lists.read(lists.GetData(player.store())).value());
  return store;
}

/// Taps around a scene, always on what has been tapped least, and comes back when a tap leaves it.
void rummage(Driver& player, SceneId scene, int taps) {
  std::map<std::string, int> tapped;
  for (int i = 0; i < taps; ++i) {
    player.wait(0.4);
    if (player.scene() != scene.name) player.load(scene.name);
    auto targets = player.targets();
    std::erase_if(targets, [](const TapTarget& target) {
      return target.object->name == "btnWipe" || target.object->name == "btnExit";
    });
    // A panel is closed last.
    const auto least = std::ranges::min_element(targets, {}, [&](const TapTarget& target) {
      return 2 * tapped[target.object->path()] + (target.object->name == "close");
    });
    if (least == targets.end()) continue;
    ++tapped[least->object->path()];
    player.tap(least->point);
  }
}

class ProgressKeysOfShop : public testing::TestWithParam<int> {
protected:
  LevelResult playLevel(Driver& player, int level) {
    player.store().setInt(keys::nowLevel, level);
    player.load(scenes::shops[shop].name);
    return Bot(player).play();
  }

  const int shop = GetParam();
};

// When this fails, add the new key to src/online/progress_keys.cpp.
TEST_P(ProgressKeysOfShop, WhateverPlayStoresIsInTheCloudSave) {
  const int level = 30 * (shop + 1);
  Player player;
  player.store().setInt(keys::maxLevel, level);
  player.store().setInt(keys::coin, 1'000'000);
  player.store().setInt(keys::gem, 100'000);
  player.launch();
  EXPECT_GT(playLevel(player, level).stars, 0);
  rummage(player, scenes::preLevel[shop], 120);
  for (const char* way :
       {"btnPlay", "btnMissions", "btnAchievements", "btnWheel", "btnFree", "btnSettings", "btnShagerd"}) {
    player.load(scenes::main.name);
    player.tapWhenReady(way);
    rummage(player, scenes::main, 30);
  }

  const Store restored = restoredFrom(player);
  Store::Values missed = player.store().values();
  std::erase_if(missed, [&](const auto& entry) {
    return restored.hasKey(entry.first) && restored.values().at(entry.first) == entry.second;
  });
  // These belong to the device or to one launch.
  for (const keys::Key own : {keys::deviceUniqueIdentifier, keys::enterFromSplash, keys::changeWheater}) {
    missed.erase(std::string(own));
  }
  EXPECT_THAT(missed, testing::IsEmpty());
}

TEST_P(ProgressKeysOfShop, TheDefaultsThatARestoreWritesChangeNothing) {
  const int level = 30 * shop + 21;
  const auto experience = [&](bool restored) {
    Player player;
    player.store().setInt(keys::maxLevel, level);
    if (restored) player.store() = restoredFrom(player);
    std::vector<std::string> seen;
    player.launch();
    // Hidden labels too: the panels that are not open.
    const std::function<void(Object&)> read = [&](Object& object) {
      if (const auto* label = object.get<Label>()) seen.push_back(object.path() + ": " + label->text());
      for (const auto& child : object.children()) read(*child);
    };
    read(player.game().sceneRoot());
    player.load(scenes::preLevel[shop].name);
    read(player.game().sceneRoot());
    seen.push_back("income " + std::to_string(playLevel(player, level).income));
    seen.push_back(progressKeys(player.game()).GetData(player.store()));
    return seen;
  };
  const auto fresh = experience(false), restored = experience(true);
  ASSERT_EQ(fresh.size(), restored.size());
  for (std::size_t i = 0; i < fresh.size(); ++i) EXPECT_EQ(fresh[i], restored[i]);
}

INSTANTIATE_TEST_SUITE_P(, ProgressKeysOfShop, testing::Values(0, 1, 2));

}  // namespace
}  // namespace kolvash
