// A station's packaging machine: the first tap runs it, the second hands the package to the customer.
#pragma once

#include "engine/signal.h"
#include "stations/station_part.h"

namespace kolvash {

class Animator;
class Collider;

class FruitPackage : public StationPart {
public:
  enum class State { Empty, Arriving, Loaded, Running, Done };
  static constexpr PerStation<const char*> tags{"BtnPackageFruit", "BtnPackageVegtables"};

  using StationPart::StationPart;

  /// The product in the machine, or -1. Whole orders stay in the desk's list.
  int indexOrderPack = -1;
  /// Weight units, quarters, bunches or items.
  int weghitOrderPack = 0;
  int levelOrderPack = 1;
  int colorOrSizePack = -1;
  /// Goods lie in the machine and wait for its run.
  bool pack = false;
  /// A tap is being handled, for as long as the run lasts.
  bool isDelivering = false;

  /// Where on the stage the goods lie in it.
  Vec2 bed;
  Ref<Animator> anim;
  /// On only while a tap is expected.
  Ref<Collider> collider;

  // Both are raised while the goods still lie in it.
  Signal<> handedOver;
  Signal<> thrownAway;
  /// Raised when a package has been offered and nobody has taken it.
  Signal<> declined;

  State state() const;
  bool holdsGoods() const { return indexOrderPack != -1 || weghitOrderPack > 0; }
  /// The weight, size or colour that an order line must have.
  int value() const;
  /// The current customer has an open order for what it holds.
  bool goodsWanted() const;

  void goodsArrived();
  void viewChanged();
  /// Empties it, in whatever state it is.
  void clear();

protected:
  void update() override;

private:
  void deliver();
  void logTap() const;
  void startRun();
  void handOver();
  Routine iePackage(int delay);
  Routine ieNakhpich(int delay);
  Routine ieActive(float delay);
  void endRun();
  void showState();

  RoutineHandle run_;
  /// A view that has just opened keeps its machine from a second, hasty tap.
  bool justOpened_ = false;
  RoutineHandle lastIeActive_;
};

}  // namespace kolvash
