/*
 * Turns taps on a shelf into stock taken, a slot filled on the desk and a mover sent off. setUp()
 * loads the figures and ends in the shelf's own firstFill(). Each kind of tap checks the stock and
 * the room on the desk, writes the slot, lowers the stock and goes through launch(), which raises
 * changed. FruitShelf counts one stock, with unitsPlaced_ following a refill step by step, while
 * KafshShelf counts one stock for each size or colour.
 */
#include "stations/shelf.h"

#include <fmt/core.h>

#include "engine/button.h"
#include "level/audio_manager.h"
#include "shell/keys.h"
#include "stations/fruit_preparation.h"
#include "stations/fruit_weight.h"
#include "stations/move_fruit.h"
#include "tutorial/core_mive_help.h"

namespace kolvash {

void Shelf::setUp() {
  level = item().level(store());
  income = item().value(store());
  capacity = info().crate.value(store());
  unlocked = store().getInt(keys::maxLevel) >= item().levelUnlock;
  firstFill();
}

void Shelf::btnManage(bool status) {
  if (std::exchange(interactable_, status) != status) changed.raise();
}

// The position picks both the mover and the landing place, so goods in the air together need
// different ones. The cargo is set before the flight because endFlight() finds this shelf by its
// product.
void Shelf::launch(int position, int colorOrSize) {
  MoveFruit& mover = *fruitPreparation.movers[indexStore].at(position);
  mover.cargo = {index, level, colorOrSize};
  changed.raise();
  mover.fly(place, fruitPreparation.weightScript[indexStore]->places.at(position));
}

void FruitShelf::firstFill() {
  const std::pair<std::string, int> defaults[] = {
      {info().crate.valueKey, capacity}, {keys::level(item().name), level}, {item().valueKey, income}};
  for (const auto& [key, value] : defaults) {
    // Values already saved are left alone; this only gives a first start its entries.
    if (!store().hasKey(key)) store().setInt(key, value);
  }
  fillAtOnce();
}

void FruitShelf::fillAtOnce() { maxVolume = unitsPlaced_ = capacity; }

void FruitShelf::fullShelf() {
  // Two refills at once would both write unitsPlaced_.
  refill_.stop();
  refill_ = startRoutine(ieFullShelf());
}

Routine FruitShelf::ieFullShelf() {
  // The hypermarket clears a shelf before stacking it; the fruit shop tops it up.
  unitsPlaced_ = hub().inHypermarket() ? 0 : unitsShown();
  // The whole stock can be taken at once, while the units appear one by one.
  maxVolume = capacity;
  for (int unit = 1; unit <= capacity; ++unit) {
    // With 3 units left of 5, the first three steps change nothing and the last two bring 4 and 5.
    // Starting from 0, every step adds one.
    unitsPlaced_ = std::max(unitsPlaced_, unit);
    changed.raise();
    co_await seconds(kind() == StationKind::Vegetables ? 0.2 : 0.1);
  }
}

bool FruitShelf::refusesAsEmpty() {
  // Testing has an effect: a tap on an empty shelf switches the refill button on. Callers ask this
  // first, so it happens even when the desk is full.
  if (maxVolume == 0) fruitPreparation.btnFullShelf[indexStore]->interactable = true;
  return maxVolume == 0;
}

void FruitShelf::takeUnit(int position, int soundStation) {
  tool(Tool::Shelf, soundStation).play();
  --maxVolume;
  launch(position);
}

void FruitShelf::addToList(int soundStation) {
  fruitPreparation.listIndexOrderNow.push_back(index);
  fruitPreparation.listLevelOrderNow.push_back(level);
  // The old count is the position and the new one stays in the slot: the third goods use position
  // 2 and leave 3.
  takeUnit(fruitPreparation.volumeWeightNow[indexStore]++, soundStation);
}

void FruitShelf::helpIfEmptied() {
  if (maxVolume == 0) help().showHelpFullShelf();
}

void FruitShelf::tapToWeight() {
  int& product = fruitPreparation.indexOrderNow[indexStore];
  int& units = fruitPreparation.volumeWeightNow[indexStore];
  if (refusesAsEmpty() || (product != -1 && product != index) || units >= FruitWeight::wholeUnits) return;
  product = index;
  fruitPreparation.levelOrderNow[indexStore] = level;
  constexpr int grams = FruitWeight::gramsPerUnit;
  // Uses the count before this unit, which is raised below: the third unit runs the scale from 500
  // to 750.
  fruitPreparation.weightScript[indexStore]->weigh(units * grams, (units + 1) * grams);
  takeUnit(units++, 0);
}

void FruitShelf::tap() {
  if (refusesAsEmpty() || fruitPreparation.volumeWeightNow[indexStore] >= FruitWeight::longestList) return;
  log(fmt::format("Product Level : {}", level));
  addToList(indexStore);
  helpIfEmptied();
}

void FruitShelf::tapProtein() {
  int& units = fruitPreparation.volumeWeightNow[indexStore];
  if (maxVolume == 0 || units != 0) return;
  // The slot gets 4 units for a piece to be cut and 1 for one to be chopped, but the stock falls
  // by one either way.
  units = takesCleaver(index) ? FruitWeight::wholeUnits : 1;
  fruitPreparation.indexOrderNow[indexStore] = index;
  fruitPreparation.levelOrderNow[indexStore] = level;
  takeUnit(0, 0);
  helpIfEmptied();
}

void VegetablesShelf::tapToDesk() {
  if (refusesAsEmpty() || fruitPreparation.volumeWeightNow[indexStore] >= FruitWeight::longestList) return;
  // A vegetable can be listed once, whereas tap() lets the same goods be listed again.
  if (checkInOrder()) addToList(0);
}

bool VegetablesShelf::checkInOrder() const {
  return std::ranges::count(fruitPreparation.listIndexOrderNow, index) == 0;
}

void KafshShelf::firstFill() {
  log(fmt::format("Max Valume : {}", capacity));
  log(fmt::format("name<{}>: LeveL: {} Income: {} maxVolume>{}", item().name, level, income, capacity));
  fullShelf();
}

void KafshShelf::fullShelf() {
  // A capacity of 9 gives 3 of each size or colour.
  maxVolumeSize.fill(capacity / 3);
  offersSizes = false;
  changed.raise();
}

void KafshShelf::select() {
  if (fruitPreparation.deskHoldsGoods(indexStore)) return;
  // Closes the choice on all shelves, this one included, so that one at most offers sizes.
  DeActiveAllSelectSizeButtons();
  if (help().inLvl61()) help().nextStepLvl61();
  log(fmt::format("select{}", index));
  tool(Tool::Shelf).play();
  offersSizes = true;
  changed.raise();
}

void KafshShelf::DeActiveAllSelectSizeButtons() {
  // The cast is unchecked and relies on every shelf of this station being a KafshShelf.
  for (Shelf* each : fruitPreparation.shelf[indexStore]) static_cast<KafshShelf*>(each)->unSelect();
}

void KafshShelf::unSelect() {
  if (std::exchange(offersSizes, false)) changed.raise();
}

void KafshShelf::SelectSize(int size) {
  if (!canTake(size)) return;
  if (help().inLvl61()) help().nextStepLvl61();
  take(size);
  log(fmt::format("selec size: {} index>{} Count:{}", size, index, maxVolumeSize[size - 1]));
  if (std::ranges::max(maxVolumeSize) == 0) log("Deactive Kafsh");
}

void KafshShelf::SelectColor(int color) {
  if (!canTake(color)) return;
  // launch() starts the flight from place, so it must be set before take().
  place = colourPlaces[color - 1];
  take(color);
}

bool KafshShelf::canTake(int colorOrSize) const {
  // Sizes and colours count from 1. A number out of range makes at() throw here, before take()
  // indexes without a check.
  return !fruitPreparation.deskHoldsGoods(indexStore) && maxVolumeSize.at(colorOrSize - 1) > 0;
}

void KafshShelf::take(int colorOrSize) {
  tool(Tool::Shelf).play();
  --maxVolumeSize[colorOrSize - 1];
  fruitPreparation.indexOrderNow[indexStore] = index;
  fruitPreparation.levelOrderNow[indexStore] = level;
  fruitPreparation.colorOrSizeOrderNow[indexStore] = colorOrSize;
  // Position 0 serves every time, because canTake() lets goods go only to an empty desk.
  launch(0, colorOrSize);
}

}  // namespace kolvash
