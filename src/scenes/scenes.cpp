/*
 * Lists the game's scenes, each with its build index, its name and a function that fills its root.
 * Nothing is built here, since the functions are only stored. The local `add` wraps each one, so
 * that diagnostics come before the scene's own objects and the leaving notice and the save warning
 * after them.
 */
#include "scenes/scenes.h"

#include "scenes/main/main_scene.h"
#include "scenes/online/online.h"
#include "scenes/prelevel/prelevel.h"
#include "scenes/shared/shared.h"
#include "scenes/shop/shop_scene.h"
#include "shell/scene_ids.h"
#include "shell/splash.h"

namespace kolvash {

std::vector<SceneDefinition> allScenes() {
  std::vector<SceneDefinition> all;
  const auto add = [&](SceneId id, std::function<void(Object&)> build) {
    all.push_back({id.buildIndex, std::string(id.name), [build](Object& root) {
                     buildDiagnostics(root);
                     build(root);
                     buildLeavingNotice(root);
                     buildSaveWarning(root);
                   }});
  };

  add(scenes::splash,
      [](Object& root) { root.addChild("splash").add<Splash>().go = buildLoadingScreen(root); });
  add(scenes::main, buildMainScene);

  for (const int shop : {0, 1, 2}) {
    // `shop` is captured by value, as the loop is over when the builder runs.
    add(scenes::preLevel[shop], [shop](Object& root) { buildPreLevelScene(root, shop); });
  }
  for (const int shop : {0, 1, 2}) {
    add(scenes::shops[shop], [shop](Object& root) { buildShopScene(root, shop); });
  }

  return all;
}

}  // namespace kolvash
