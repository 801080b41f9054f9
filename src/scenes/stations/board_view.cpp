// The protein station's chopping board: the cleaver, the knife, and what they make of a piece.
#include <fmt/core.h>

#include "engine/game.h"
#include "engine/skeleton.h"
#include "scenes/stations/station_look.h"
#include "stations/cut_move.h"
#include "stations/fruit_weight.h"

namespace kolvash::stations {
namespace {

/// A piece under the cleaver is mirrored, so that the part to keep lies right of the cut.
constexpr Vec2 cleaverScale{-1.9f, 1.7f};
// The spacing of the marks only. The zones that detect the marker are sized separately, so the two
// must be kept in step by hand.
constexpr float quarterWidth = 47;
constexpr float centreZoneWidth = 52;

/// Keeps the cleaver over the marker, and then over the cut that it has made.
class OverMarker : public Component {
public:
  OverMarker(const Object& marker, const FruitWeight& desk) : marker_(marker), desk_(desk) {}

protected:
  void lateUpdate() override {
    // Only x follows; the height stays as addCleaver set it. Once needsWork() is false the tool
    // stops where the cut was made.
    if (desk_.needsWork()) object().position.x = marker_.position.x;
  }

private:
  const Object& marker_;
  const FruitWeight& desk_;
};

/// A tool with a resting clip and a stroke, each of which moves its "blade".
Skeleton& addTool(Object& holder, std::string_view sprite, const std::string& rest, Clip resting,
                  Clip stroke) {
  // The clips find this child by its name, which leaves the holder's own position free for
  // OverMarker and for the redraw in addProteinTools.
  addImage(holder, "blade", sprite);
  auto clips = std::make_shared<ClipSet>();
  clips->emplace(rest, std::move(resting.loop()));
  // The stroke gets the resting name with "-zarbe" added, as in "satoor-zarbe", and has to be
  // played by that name.
  clips->emplace(rest + "-zarbe", std::move(stroke));
  Skeleton& tool = holder.add<Skeleton>(clips);
  tool.play(rest);
  return tool;
}

void addCleaver(Object& tools, FruitWeight& desk) {
  Game& game = tools.game();
  Object& set = tools.addChild("cleaver").hide();
  desk.objCut = set;
  Object& marks = set.addChild("marks");
  Object& marker = set.addChild("marker");
  DetectEnter& zones = marker.add<DetectEnter>(Vec2{1, 40});
  for (int zone = 0; zone < 3; ++zone) {
    // The marks read 3, 2, 1 from the left: the part right of the cut is kept, so a cut further
    // left keeps more.
    addImage(marks, fmt::format("mark{}", zone), fmt::format("station/cut-mark/{}", 3 - zone),
             {(zone - 1) * quarterWidth, -72});
    // The three zones tile the track without gap or overlap. On a track of 152 the sides would be
    // 50 wide and centred at -51 and 51, so they would reach from the centre zone's edge at 26 to
    // the track's end at 76.
    constexpr float sideWidth = (CutMove::trackLength - centreZoneWidth) / 2;
    Object& area =
        set.addChild(DetectEnter::zoneTags[zone], {(zone - 1) * (centreZoneWidth + sideWidth) / 2, 0});
    area.tag = area.name;
    Collider& collider = area.add<Collider>(Vec2{zone == 1 ? centreZoneWidth : sideWidth, 100});
    collider.tappable = false;
    zones.watch(collider);
  }
  desk.satorDetectEnter = zones;

  CutMove& sweep = marker.add<CutMove>();
  sweep.help = desk.fruitPreparation.coreController.coreMiveHelp;
  sweep.zones = zones;
  sweep.spr = addImage(marker, "line", "station/marker/plain");
  sweep.plainSprite = sweep.spr->sprite;
  sweep.sprite = {game.sprite("station/marker/good"), game.sprite("station/marker/bad")};
  Object& tool = set.addChild("tool", {0, 124});
  tool.add<OverMarker>(marker, desk);
  desk.satorCutAnim =
      addTool(tool, "station/cleaver", "satoor", Clip().y("blade", {{0, 0}, {0.5f, 5}, {1, 0}}),
              Clip()
                  .y("blade", {{0, 0}, {0.1f, -110, Ease::In}, {0.2f, -110}, {0.45f, 0}})
                  .rotate("blade", {{0, -14}, {0.1f, 4}, {0.45f, 0}}));
  redrawOn(set, desk.fruitPreparation.changed[0], [&desk, &marks, &line = sweep.spr->object()] {
    marks.setShown(desk.needsWork());
    line.setShown(desk.needsWork());
  });
}

}  // namespace

// Reads entry 0 throughout, so the protein desk has to be station 0. A cleaver product changes in
// one cut; the others gain a slice with each `stepChop`.
Pieces proteinOnBoard(const FruitWeight& desk) {
  const FruitPreparation& slot = desk.fruitPreparation;
  const int product = slot.indexOrderNow[0], level = slot.levelOrderNow[0], units = slot.volumeWeightNow[0];
  const Upgradable& item = desk.info().products[product];
  Pieces pieces;
  if (takesCleaver(product)) {
    if (desk.needsWork()) return {{goodsSprite(item, "whole", level), {0, 6}, cleaverScale}};
    pieces.push_back({goodsSprite(item, fmt::format("cut{}", units), level), {12, 6}, cleaverScale});
    // Products 0 and 1 also show what was cut off, left of the kept part.
    const bool coldCut = product <= 1;
    if (coldCut)
      pieces.push_back(
          {goodsSprite(item, fmt::format("rest{}", units), level), {-46, 2}, cleaverScale * 0.85f, 6, 0.4f});
    return pieces;
  }
  // The whole shrinks and backs away to the left as slices appear. After 2 chops they lie at x 124
  // and 94, and the whole at -44 with a scale of 1.26 by 1.44. Once the work is done the whole is
  // gone and the slices spread out: five would lie at 92, 46, 0, -46 and -92.
  const float chops = desk.stepChop;
  for (int i = 0; i < desk.stepChop; ++i) {
    const float x = desk.needsWork() ? 124 - 30.f * i : 92 - 46.f * i;
    pieces.push_back(
        {goodsSprite(item, "slice", level), {x, i % 2 ? 8.f : -8.f}, {1.35f, 1.35f}, i % 2 ? 8.f : -6.f});
  }
  if (desk.needsWork())
    pieces.push_back(
        {goodsSprite(item, "whole", level), {-chops * 22, 4}, {1.6f - chops * 0.17f, 1.6f - chops * 0.08f}});
  return pieces;
}

void addProteinTools(Object& view, FruitWeight& desk) {
  Object& tools = view.addChild("tools", lookOf(desk.kind()).desk);
  tools.order = orders::Tools;
  addCleaver(tools, desk);
  Object& knife = tools.addChild("knife").hide();
  desk.objChop = knife;
  desk.knifeChopAnim =
      addTool(knife, "station/knife", "chagho", Clip().rotate("blade", {{0, -20}, {0.6f, -25}, {1.2f, -20}}),
              Clip().rotate("blade", {{0, -26}, {0.07f, 16, Ease::In}, {0.14f, 16}, {0.3f, -20}}));
  // Between two strokes the knife waits over the piece.
  Object& waitingKnife = addImage(tools, "waitingKnife", "station/knife").object();
  // The angle at which the resting clip starts and the stroke ends, so that swapping the two
  // knives shows no jump.
  waitingKnife.rotation = -20;
  // Out of use, both lie beside the board.
  Object& spareKnife = addImage(tools, "spareKnife", "station/knife", {226, -56}).object().setScale(0.8f);
  Object& spareCleaver =
      addImage(tools, "spareCleaver", "station/cleaver", {300, 28}).object().setScale(0.8f);
  spareKnife.rotation = -96;
  spareCleaver.rotation = -72;
  // Everything captured is a reference to an object that outlives this call; a plain local would
  // dangle. Exactly one of the three knives is shown: the working one, else the waiting one during
  // chopping, else the spare.
  redrawOn(tools, desk.fruitPreparation.changed[0], [&] {
    const bool chopping = desk.stepChop > 0 && desk.needsWork();
    knife.position = waitingKnife.position = {190 - 30.f * desk.stepChop, 44};
    waitingKnife.setShown(chopping && !knife.shown());
    spareKnife.setShown(!chopping && !knife.shown());
    spareCleaver.setShown(!desk.objCut->shown());
  });
}

}  // namespace kolvash::stations
