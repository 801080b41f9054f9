// The shop assistant, who mops the floor and refills the shelves.
#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/skeleton.h"
#include "level/core_controller_fruit.h"
#include "progression/assistant_table.h"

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

  AssistantFruit(CoreControllerFruit& hub, const AssistantInfo& chosen)
      : coreControllerFruit(hub), assistant(chosen) {}

  CoreControllerFruit& coreControllerFruit;
  const AssistantInfo& assistant;
  Ref<Button> btnClean;
  /// The figure on the shop floor.
  AssistantFigure assistantCharachter;
  PerStation<AssistantInternal> assistantInternal;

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
  void cleanFast();
  void orderMop(bool fast);
  void startMop(bool fast);
  void startRefill(int index, bool fast);
  void restOnFloor();
  float pace(bool fast) const { return fast ? assistant.assisNesabat : 1; }
  Routine ieClean(bool fast);
  Routine fullShelfInternal(int index, bool fast);
  Routine ieAssistantFast();

  RoutineHandle walk_;
  /// The refills ordered so far; a counter's figure acts out only the latest.
  PerStation<int> refills_{};
};

}  // namespace kolvash
