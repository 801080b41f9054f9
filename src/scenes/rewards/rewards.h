// The screens of the missions, the achievements, the wheel, the finish gift and the ads.
#pragma once

#include "engine/object.h"

namespace kolvash {

class FinishGift;
class UIController;
class VideoAdsController;

// Each builds its panel under `root`, its button at `at` under `home`, and enters itself in the hub.
void buildMissions(Object& root, UIController& ui, Object& home, Vec2 at);
void buildAchievements(Object& root, UIController& ui, Object& home, Vec2 at);
void buildWheel(Object& root, UIController& ui, VideoAdsController& ads, Object& home, Vec2 at);

/// The ads of the main scene or a pre-level scene, with the life video. The lives must be built first.
VideoAdsController& buildMenuAds(Object& root, UIController& ui);
/// The button of the full-screen ad and the native ad's board, 400 by 96 units.
void addHomeAds(VideoAdsController& ads, Object& home, Vec2 buttonAt, Vec2 boardAt);

/// A shop scene's ads, and the hidden gift button at `at` on its finish panel.
FinishGift& buildFinishGift(Object& root, UIController& ui, Object& finishPanel, Vec2 at);

}  // namespace kolvash
