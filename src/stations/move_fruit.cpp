/*
 * Moves an object a little each frame while enabled, and on arrival tells the desk or the machine.
 * A flight that is broken off goes through endFlight() alone, so nothing lands.
 */
#include "stations/move_fruit.h"

#include "engine/game.h"
#include "stations/fruit_package.h"
#include "stations/fruit_preparation.h"
#include "stations/fruit_weight.h"
#include "stations/shelf.h"

namespace kolvash {
namespace {

constexpr float arrivalDistance = 0.001f * worldUnit;

}  // namespace

void MoveFruit::fly(Vec2 from, Vec2 to) {
  flying->position = from;
  flying->setScale(startScale);
  target_ = to;
  wholeWay_ = distance(from, to);
  setEnabled(true);
  redraw();
}

void MoveFruit::endFlight() {
  setEnabled(false);
  if (toWeight) fruitPreparation.shelf[indexStore][cargo.product]->flightEnded();
}

void MoveFruit::update() {
  if (distance(flying->position, target_) >= arrivalDistance) {
    flying->position = moveTowards(flying->position, target_, speed * game().deltaTime());
    // The share of the way still to go runs from 1 to 0, so halfway the scale is midway between
    // the two.
    flying->setScale(std::lerp(endScale, startScale, distance(flying->position, target_) / wholeWay_));
    return;
  }
  // Must come first: goodsArrived() reads the state, which is Arriving while this mover is
  // enabled.
  endFlight();
  if (toWeight) {
    fruitPreparation.weightScript[indexStore]->goodsLanded();
  } else {
    fruitPreparation.packageScript[indexStore]->goodsArrived();
  }
}

}  // namespace kolvash
