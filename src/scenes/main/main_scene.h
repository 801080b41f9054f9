// The main scene: the home view of the market and the level map, with the places where features join it.
#pragma once

#include "scenes/kit/kit.h"
#include "scenes/shared/shared.h"

namespace kolvash {

class LevelController;
class Setting;

/// Each has its place, picture, caption and object name ("btnMissions", …) ready.
enum class MenuButton {
  // Down the left edge of both views.
  Missions,
  Achievements,
  Wheel,
  // On the home view only.
  Powerups,
  Account,
  Invite,
  Share,
  FullAd,
  Free,
  Exit,
};

enum class SettingsButton { GiftCode, Support, Email, Reset, Credits };

/// What a feature's builder is handed. It adds its panels to `root`, where the later ones lie on top.
struct MainScene {
  Object& root;
  UIController& ui;
  GoToScene& goToScene;
  /// The two views, of which one is shown at a time.
  Object& home;
  Object& map;
  /// The counters and buttons that stay over both views.
  Object& hud;

  Ref<Setting> setting;
  Ref<kit::Panel> settingsPanel;
  Ref<LevelController> levels;
  /// In the level panel, whose showing and hiding they share: a well of 580 by 190 units for the choice
  /// of power-ups, and an empty place of 220 by 560 to the right of the frame.
  Ref<Object> powerUpArea, levelPanelSide;

  /// The middle of a free 310 by 130 units on the home view's paving, for a notice board.
  static constexpr Vec2 noticeBoardPlace{-346, -286};

  /// A badge for it goes at {30, 30}.
  kit::RoundButton addButton(MenuButton which, Button::Action action) const;
  /// The panel's buttons close ranks, so there is no gap for one that is not added.
  kit::TextButton addButton(SettingsButton which, Button::Action action) const;
};

void buildMainScene(Object& root);

}  // namespace kolvash
