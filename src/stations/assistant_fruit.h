// The shop assistant, who mops the floor and refills the shelves.
#pragma once

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/skeleton.h"
#include "level/core_controller_fruit.h"

namespace kolvash {

/// The assistant as seen from the front and from behind, one side at a time.
struct AssistantFigure {
  Ref<Object> root;
  /// Moves the figure along its paths.
  Ref<Animator> animator;
  Ref<Skeleton> front;
  Ref<Skeleton> back;

  void play(const std::string& clip, bool fromBehind = false) const;
};

/// The figure behind a station's counter.
using AssistantInternal = AssistantFigure;

class AssistantFruit : public Component {
public:
  // The animators' states. The fast assistant's have "Tiz" appended.
  static constexpr const char* animationIdle = "assistantIdle";
  static constexpr const char* animationCleanName = "assistantClean";
  static constexpr const char* animationInFull = "assistantFull";

  explicit AssistantFruit(CoreControllerFruit& hub) : coreControllerFruit(hub) {}

  CoreControllerFruit& coreControllerFruit;
  Ref<Button> btnClean;
  /// The figure on the shop floor.
  AssistantFigure assistantCharachter;
  PerStation<AssistantInternal> assistantInternal;

  // The chosen assistant's pace: the seconds of each step, and the fast assistant's speed factor.
  std::vector<float> cleanStepTime;
  std::vector<float> fullStepTime;
  float assisNesabat = 1;

  // The buttons' operations.
  void clean();
  void fullShelfFruit(int index);
  void assistantFast();

  /// The mop at the end of a level.
  void CleanWithOutAchievement();
  void manageInternalAssistant(bool status, int index);
  void manageAssistantButtons(bool status);
  void manageFastAssistantButtons(bool status);

protected:
  void awake() override;

private:
  void orderMop(bool fast);
  void startMop(bool fast);
  void startRefill(int index, bool fast);
  void restOnFloor();
  Routine ieClean(bool fast);
  Routine fullShelfInternal(int index, bool fast);
  Routine ieAssistantFast();
};

}  // namespace kolvash
