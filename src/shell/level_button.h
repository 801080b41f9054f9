// One level on the map: played, current or locked.
#pragma once

#include <vector>

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/image.h"

namespace kolvash {

class LevelController;

class LevelButton : public Component {
public:
  int level = 0;
  Ref<LevelController> levelController;
  Ref<Button> btnLevel;
  Ref<Image> imgBtn;
  const Sprite* sprPlayed = nullptr;
  const Sprite* sprOnPlay = nullptr;
  const Sprite* sprGoing = nullptr;
  Ref<Object> number;
  /// The star bar; its animator has "1starScale" to "3starScale".
  Ref<Object> objStars;
  std::vector<Object*> fillStar;
  /// Builds and wires the five effects below, which only the button of the current level needs.
  std::function<void()> addCurrentEffects;
  Ref<Object> particlePlay1, particlePlay2;
  Ref<Animator> anim, animImgBtn, animParticleMagicGlow;

  void btnClick();

protected:
  void start() override;
  void onEnable() override;

private:
  void showState();
  void showPlayed();
  void showCurrent();
  Routine ieAnimationUnlockLevel();
  Routine ieStartAnim(int stars, Animator* animator);
  /// Whether a one-time animation is still to be played; from now on it is not.
  bool takeTurn(const std::string& playedKey);

  /// As it was when the button started; 0 before.
  int maxLevel_ = 0;
};

}  // namespace kolvash
