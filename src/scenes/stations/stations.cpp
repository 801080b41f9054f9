/*
 * Builds both stations of a shop, each in the same order: its rules, its view on the panel, then a
 * second copy of its shelves at the shop front. All of them share one `FruitPreparation`, in which
 * the rules register their shelves, desk, package and timer. The rules must come before the view,
 * because the view subscribes to the registered `weightScript`.
 */
#include "scenes/stations/stations.h"

#include "engine/art.h"
#include "level/main_class_core.h"
#include "scenes/kit/kit.h"
#include "scenes/stations/staff_view.h"
#include "scenes/stations/station_look.h"
#include "stations/fruit_package.h"
#include "stations/fruit_weight.h"
#include "stations/shelf.h"
#include "stations/timer.h"

namespace kolvash {
namespace {

using namespace stations;

void addRules(Object& holder, FruitPreparation& preparation, int station) {
  const StationInfo& info = preparation.itemContent[station];
  for (int product = 0; product < std::ssize(info.products); ++product) {
    Shelf* shelf = nullptr;
    if (sellsVariants(info.kind)) {
      shelf = &holder.add<KafshShelf>(preparation, station, product);
    } else if (info.kind == StationKind::Vegetables) {
      shelf = &holder.add<VegetablesShelf>(preparation, station, product);
    } else {
      shelf = &holder.add<FruitShelf>(preparation, station, product);
    }
    shelf->setUp();
    // Shelves are appended in product order, which is the order of the product indices.
    preparation.shelf[station].push_back(shelf);
  }
  preparation.weightScript[station] = holder.add<FruitWeight>(preparation, station);
  preparation.packageScript[station] = holder.add<FruitPackage>(preparation, station);
  preparation.timerScript[station] = holder.add<Timer>();
}

void addView(Object& view, FruitPreparation& preparation, int station) {
  const StationLook& look = lookOf(preparation.kind(station));
  addImage(view, "room", look.sprite("room")).object().order = orders::Room;
  addImage(view, "counter", look.sprite("counter")).object().order = orders::Counter;
  Object& shelves = view.addChild("shelves");
  shelves.order = orders::Shelves;
  addShelves(shelves, preparation, station, true);
  // The desk is built first, as the inner call, because the machine needs the pile that it
  // returns.
  addMachine(view, preparation, station, addDesk(view, preparation, station));

  const auto trash = kit::addRoundButton(view, "btnTrash", "icon/trash", cornerButton, kit::Tone::Red,
                                         [&preparation, station] { preparation.trash(station); });
  trash.object.order = orders::Buttons;
  preparation.coreController.btnTrashes[station] = trash.button;
  Animator& beckon = trash.object.add<Animator>().add("shake", shake(16));
  beckon.decorative = true;
  // The listener holds a reference to the animator, so its subscription is tied to the view that
  // the button was added to.
  keep(view, preparation.weightScript[station]->refused.subscribe([&beckon] { beckon.play("shake"); }));
}

void addMirror(Object& place, FruitPreparation& preparation, int station) {
  const Rect frame = place.game().sprite(lookOf(preparation.kind(station)).sprite("shelves"))->frame;
  // The smaller ratio lets the whole picture fit: a frame of 820 × 400 gives 0.5 and 0.55, so it
  // is drawn at 0.5, as 410 × 200. The offset below cancels the frame's own centre and puts its
  // lower edge at −110, half of 220 below the middle.
  const float scale = std::min(410 / frame.size().x, 220 / frame.size().y);
  // It stands on the foot of its area.
  Object& mirror =
      place.addChild("mirror", {-frame.centre().x * scale, -110 - frame.min.y * scale}).setScale(scale);
  addShelves(mirror, preparation, station, false);
}

}  // namespace

void buildStations(CoreControllerFruit& hub, Object& root, const FrontPlaces& front) {
  Object& stations = root.addChild("Stations");
  stations.layer = layers::Interface;
  // `at` throws when `shopIndex` is not 0, 1 or 2.
  FruitPreparation& preparation =
      stations.add<FruitPreparation>(hub, root.game().service<Catalog>().shops().at(hub.shopIndex));
  hub.fruitPreparation = preparation;
  for (const int station : {0, 1}) {
    addRules(stations.addChild("Station" + std::to_string(station)), preparation, station);
    addView(*hub.mainRef->panels[station], preparation, station);
    addMirror(*front.shelves[station], preparation, station);
  }
  addAssistant(hub, stations, front);
  addPowerups(hub, stations);
}

}  // namespace kolvash
