// The shell of a level: the station views, the pause, the finish and the ways out.
#pragma once

#include <vector>

#include "level/core_controller_fruit.h"

namespace kolvash {

class Animator;
class AudioSource;
class FinishGift;
class VideoAdsController;
struct Sound;

class MainClassCore : public Component {
public:
  struct FinishStar {
    Ref<Animator> star;
    Ref<Object> particle;
    Ref<AudioSource> audio;
  };

  Ref<CoreControllerFruit> hub;
  /// The scene's name, for a restart.
  std::string strCoreName;

  /// The front's tap targets, which open the stations.
  PerStation<Ref<Object>> panelColliders;
  /// The station views.
  PerStation<Ref<Object>> panels;
  PerStation<Ref<Object>> btnBacks;
  /// Whatever else goes at the finish, such as the pause button and the counter assistants.
  std::vector<Object*> panelDontDeactives;

  /// Shown while the player has paused the level.
  Ref<Object> pausePanel;
  Ref<Object> finishPanel;
  Ref<Object> txtWin;
  Ref<Object> txtLose;
  Ref<Object> conffeti;
  std::array<FinishStar, 3> stars;
  Ref<Label> totalIncomeTxt;
  Ref<Label> customerSatisfiedCountTxt;
  Ref<Label> customerUnsatisfiedCountTxt;
  /// The fifth-level gift and its coins.
  Ref<Object> objGift;
  Ref<Label> txtGift;
  Ref<FinishGift> finishGift;
  Ref<VideoAdsController> videoAdsController;
  Ref<AudioSource> winLoseAudioSource;
  const Sound* winSound = nullptr;
  const Sound* loseSound = nullptr;

  /// The coins for the first win of this level; only every fifth level has any.
  int giftLevel = 0;

  bool isFinishGame = false;

  /// May be called more than once; only the first call grants anything.
  void finishGame();
  /// Stops time and the sounds at once, and shows `pausePanel`.
  void pauseGame();
  void resumeGame();
  void go(const std::string& sceneName);
  void restartBtn();
  /// Shows or hides both of the front's tap targets.
  void marketCollider(bool shown);

  /// For a panel of the level, such as a shop: time stands half a second after it has opened.
  void openPanel(Object& panel);
  // Closing it takes these three: the first marks it as closing, the second lets time run again and plays
  // "CloseAnim", the third hides it half a second later.
  void ClosePanelMenu();
  void closePanelanim(Animator& animator);
  void closePanel(Object& panel);
  void setTimeScale(float scale);

private:
  enum class PanelPause { None, Moving, Open };

  Routine pauseBehindPanel();
  Routine endPanelPause();
  void DeactivePanelMarket();
  void DeactiveCharacter();
  void ShowForcedInterstitialVideos();
  void grantLevelGift(int levelNumber);
  void offerFinishGift(int levelNumber);
  Routine starAnimation();
  Routine counterCoin(int target);

  /// Which of the front's tap targets were shown when the level was paused.
  PerStation<bool> collidersBeforePause_{};
  PanelPause isPaused = PanelPause::None;
  RoutineHandle panelMove_;
};

}  // namespace kolvash
