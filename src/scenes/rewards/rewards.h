// The screens of the missions, the achievements, the wheel, the finish gift and the ads.
#pragma once

#include "engine/object.h"

namespace kolvash {

class FinishGift;
class UIController;
class VideoAdsController;
struct MainScene;

// Each adds its panel and its button, and enters itself in the hub.
void buildMissions(MainScene& scene);
void buildAchievements(MainScene& scene);
void buildWheel(MainScene& scene, VideoAdsController& ads);

/// The ads of the main scene or a pre-level scene, with the life video. The lives must be built first.
VideoAdsController& buildMenuAds(Object& root, UIController& ui);
/// The button of the full-screen ad and the native ad's board.
void addHomeAds(MainScene& scene, VideoAdsController& ads);

/// A shop scene's ads, and the hidden gift button at `at` on its finish panel.
FinishGift& buildFinishGift(Object& root, UIController& ui, Object& finishPanel, Vec2 at);

}  // namespace kolvash
