// The screens of the lives and of the assistants who raise their maximum.
#pragma once

#include <string_view>

#include "progression/core_life_manager.h"
#include "progression/life_controller.h"

namespace kolvash {

/// The lives of the main scene or a pre-level scene, with their panel; also set as `ui.lifeController`.
LifeController& buildLives(Object& root, UIController& ui);
/// The hearts as a button, 270 by 52, with the refill clock hanging 30 units below it.
Object& addHeartsCounter(LifeController& lives, Object& parent, Vec2 at);

/// The lives of a shop scene: the life that entering costs, and the panels of a retry without one.
CoreLifeManager& buildLevelLives(Object& root, UIController& ui, GoToScene& loader,
                                 std::string_view sceneName);

/// The assistant's figure under a tiled arch, 230 by 230 around the parent's origin.
void addAssistantInNiche(Object& parent, const AssistantInfo& assistant);
/// The assistant shop, and its button at `buttonAt` under `buttonParent`.
void buildAssistantShop(Object& root, LifeController& lives, Object& buttonParent, Vec2 buttonAt);

}  // namespace kolvash
