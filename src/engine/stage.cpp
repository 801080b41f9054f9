/*
 * Walks the object trees depth first, hands down each parent's placement and sorts what it finds
 * by depth into a list that drawing and taps share. A drawing pass also poses the components and
 * leaves out branches that have faded to nothing. paint() then lets the components add quads from
 * back to front and finishes with tiles around the stage. The list and the quads are members that
 * the next call overwrites.
 */
#include "engine/stage.h"

#include <algorithm>
#include <ranges>

#include "engine/art.h"
#include "engine/game.h"
#include "engine/guard.h"

namespace kolvash {
namespace {

/// The tile that fills a window beside the stage.
constexpr std::string_view marginSprite = "ui/margin";

// Corners 3 and 1 are the area's min and max after the transform. Corners 0 and 3 share their x
// only while the left edge is upright, which rules out tilted quads.
bool coversStage(const Quad& quad) {
  const Rect area{quad.corners[3], quad.corners[1]};
  return quad.corners[0].x == quad.corners[3].x && area.intersection(quad.clip) == stageRect;
}

}  // namespace

void Painter::paint(TextureId texture, const Rect& area, const Rect& uv, Color color, bool opaque) {
  const Affine& place = placement_.transform;
  const Color tint = color * placement_.tint;
  // The tint counts after the object's fade, and the bounds after its transform, so a quad that
  // can't show is never added.
  if (tint.a <= 0 || place.bounds(area).intersection(placement_.clip).empty()) return;
  const Quad quad{
      texture,
      {place({area.min.x, area.max.y}), place(area.max), place({area.max.x, area.min.y}), place(area.min)},
      uv,
      tint,
      placement_.clip,
      opaque && tint.a >= 1};
  // Nothing behind a backdrop needs drawing.
  if (quad.opaque && coversStage(quad)) quads_.clear();
  quads_.push_back(quad);
}

const std::vector<PlacedObject>& Stage::arrange(bool forDrawing) {
  placed_.clear();
  collect(game_.sceneRoot(), {}, {}, forDrawing);
  collect(game_.keptObjects(), {}, {}, forDrawing);
  // Layer compares before order, so {0, 5} lies behind {1, 0}. Stability keeps tree order among
  // equals: a parent lies behind its children.
  std::ranges::stable_sort(placed_, {}, &PlacedObject::depth);
  return placed_;
}

void Stage::collect(Object& object, Placement placement, std::pair<int, int> depth, bool forDrawing) {
  if (!object.live()) return;
  // Posing comes before opacity and transform are read, so what a pose changes in them counts in
  // this same frame.
  if (forDrawing) {
    for (const auto& component : object.components_) {
      if (component->active()) guarded(*component, [&] { component->pose(); });
    }
    if (object.opacity <= 0) return;
  }
  placement.transform = placement.transform * Affine::of(object.position, object.rotation, object.scale);
  placement.tint.a *= std::min(object.opacity, 1.f);
  depth = {object.layer.value_or(depth.first), object.order.value_or(depth.second)};
  for (const auto& component : object.components_) {
    if (component->active()) component->adjust(placement);
  }

  // An index, because the pushes below may reallocate the list and would invalidate an iterator.
  const std::ptrdiff_t first = std::ssize(placed_);
  // Members of a group sort among themselves from order 0, then all take the group's depth and
  // move as one block. In a group at {1, 5}, a child of order 9 sorts as {1, 9} and leaves as {1,
  // 5}.
  const std::pair inner = object.sortingGroup ? std::pair(depth.first, 0) : depth;
  if (!object.components_.empty()) placed_.push_back({&object, placement, inner});
  for (const auto& child : object.children()) collect(*child, placement, inner, forDrawing);
  if (object.sortingGroup) {
    const std::ranges::subrange group(placed_.begin() + first, placed_.end());
    std::ranges::stable_sort(group, {}, &PlacedObject::depth);
    for (PlacedObject& member : group) member.depth = depth;
  }
}

const DrawList& Stage::paint() {
  quads_.clear();
  for (const PlacedObject& placed : arrange(true)) {
    Painter painter(quads_, placed.placement);
    for (const auto& component : placed.object->components_) {
      if (component->active()) guarded(*component, [&] { component->draw(painter); });
    }
  }
  paintMargins();
  return quads_;
}

void Stage::paintMargins() {
  const Rect window = game_.platform().display->visibleArea();
  const Rect margins[] = {{window.min, {stageRect.min.x, window.max.y}},
                          {{stageRect.max.x, window.min.y}, window.max},
                          {window.min, {window.max.x, stageRect.min.y}},
                          {{window.min.x, stageRect.max.y}, window.max}};
  for (const Rect& margin : margins) {
    if (margin.empty() || !game_.art().has(marginSprite)) continue;
    const Sprite& tile = *game_.sprite(marginSprite);
    const TextureId texture = game_.art().texture(tile);
    const Vec2 size = tile.size();
    const Placement placement{.clip = margin};
    Painter painter(quads_, placement);
    // Starts at a multiple of the tile size, so the pattern runs on from one margin to the next.
    // From -100 with tiles of 64, the first lies at -128, and the clip cuts what sticks out.
    for (float y = std::floor(margin.min.y / size.y) * size.y; y < margin.max.y; y += size.y) {
      for (float x = std::floor(margin.min.x / size.x) * size.x; x < margin.max.x; x += size.x) {
        painter.paint(texture, {{x, y}, Vec2{x, y} + size}, tile.uv, {}, tile.opaque);
      }
    }
  }
}

void Mask::adjust(Placement& placement) const {
  // Intersecting lets a nested mask shrink the clip but not widen it. A rotated mask cuts to the
  // upright box around it.
  placement.clip = placement.clip.intersection(placement.transform.bounds(Rect::around({}, size)));
}

void CanvasGroup::adjust(Placement& placement) const {
  // Once a group switches a branch off, no group further down can switch it on again.
  placement.interactable &= interactable;
  placement.takesTaps &= takesTaps;
}

}  // namespace kolvash
