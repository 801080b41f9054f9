// A station's desk, where goods are weighed, cut, chopped, wrapped or folded, and checked against the order.
#pragma once

#include <vector>

#include "engine/signal.h"
#include "stations/station_part.h"

namespace kolvash {

class Animator;
class DetectEnter;
class MoveFruit;
class Skeleton;

class FruitWeight : public StationPart {
public:
  /// The chops of a piece and the folds of a garment.
  static constexpr int workSteps = 5;
  /// An uncut piece, and a full scale.
  static constexpr int wholeUnits = 4;
  static constexpr int gramsPerUnit = 250;
  static constexpr int longestList = 3;
  /// From the press to the cut.
  static constexpr float cleaverDelay = 0.1f;

  using StationPart::StationPart;

  /// The action button. It is on while goods lie on the desk.
  Ref<Button> btn;
  /// Carries the package to the machine, from `initPos`.
  Ref<MoveFruit> move;
  Vec2 initPos;
  /// Where on the stage the first, second and further goods land.
  std::vector<Vec2> places;
  Ref<Object> objWrong;

  Ref<Label> txtFruitWeight;
  Ref<Animator> animRozname;
  Ref<DetectEnter> satorDetectEnter;
  Ref<Object> objChop;
  Ref<Object> objCut;
  Ref<Skeleton> knifeChopAnim;
  Ref<Skeleton> satorCutAnim;

  /// How many of the slot's goods are to be seen on the desk.
  int landed = 0;
  int stepChop = 0;
  int stepPoshak = 0;
  bool wrapping = false;
  /// Raised when goods land, and at every cut, chop and fold.
  Signal<> touched;
  /// Raised just before the trash takes the goods.
  Signal<> thrownAway;
  /// Raised when the wrong mark tells that goods are not wanted.
  Signal<> refused;

  // The action button's operations.
  void check();
  void checkVegetables();
  void checkProtein();
  void checkTanagholat();
  void checkKafsh();
  void checkPoshak();

  /// The next press cuts, chops or folds, rather than checks.
  bool needsWork() const;
  /// The next press checks the goods.
  bool readyToCheck() const;
  void goodsLanded();
  /// Stops all work and shows an empty desk.
  void clear();
  /// Counts the scale's readout from one weight to another, in grams.
  void weigh(int start, int end);
  /// The goods at this place on the stage are not wanted.
  void refuse(Vec2 place);

private:
  bool packageBusy() const;
  /// Checks the desk's one line, and hands it over or refuses it.
  void checkLine(int value);
  bool checkList();
  void sendToMachine();
  void chop();
  void cutSprite();
  void showWrong(Vec2 place);

  Routine tapToCutIE();
  Routine tapToChopIE();
  Routine ieAnimNewspaper();
  Routine ieWrong();
  Routine ieWhight(int start, int end);

  bool cleaverFalling_ = false;
  RoutineHandle work_;
  RoutineHandle wrongMark_;
  RoutineHandle readout_;
};

}  // namespace kolvash
