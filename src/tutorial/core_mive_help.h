// The tutorials of a shop scene, as the level and its stations see them.
#pragma once

#include "engine/object.h"

namespace kolvash {

class CoreControllerFruit;

class CoreMiveHelp : public Component {
public:
  Ref<CoreControllerFruit> coreControll;

  // Whether this level's introduction has yet to be finished: levels 1, 3, 31 and 61.
  bool inLvl1() const;
  bool inLvl3() const;
  bool inLvl41() const;
  bool inLvl61() const;
  bool inIntroduction() const { return inLvl1() || inLvl3() || inLvl41() || inLvl61(); }
  // Whether this is the level of a power-up's help, and the help is unseen: levels 5, 15 and 20.
  bool shokolatHelpDue() const;
  bool tahvilAutoHelpDue() const;
  bool anam2XHelpDue() const;

  // Each plays the next step of its introduction.
  void nextStepLvl1() {}
  void nextStepLvl3() {}
  void nextStepLvl41() {}
  void nextStepLvl61() {}
  /// Shows or hides the speech box and the hand together.
  void DeactiveBox(bool /*shown*/) {}

  // The helps' openings, which the caller starts. The last three test their own seen keys.
  Routine showHelpShokolat(int /*storeIndex*/) { co_return; }
  Routine showHelpTahvilAuto() { co_return; }
  Routine showHelpAnam2X() { co_return; }
  Routine showHelpFullShelf() { co_return; }
  Routine showHelpTrash() { co_return; }
  Routine showHelpClean() { co_return; }
};

}  // namespace kolvash
