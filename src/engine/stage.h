// Works out where the live objects lie on the stage and in which order, for drawing and for taps.
#pragma once

#include <vector>

#include "engine/object.h"
#include "platform/display.h"

namespace kolvash {

struct Sprite;

/// What an object takes from its parents and hands to its children.
struct Placement {
  Affine transform;
  Color tint;
  Rect clip = stageRect;
  bool interactable = true;
  bool takesTaps = true;
};

struct PlacedObject {
  Object* object;
  Placement placement;
  std::pair<int, int> depth;
};

/// Adds quads to the frame, in the space of the object being drawn.
class Painter {
public:
  Painter(DrawList& quads, const Placement& placement) : quads_(quads), placement_(placement) {}

  const Placement& placement() const { return placement_; }
  void paint(TextureId texture, const Rect& area, const Rect& uv, Color color, bool opaque = false);

private:
  DrawList& quads_;
  const Placement& placement_;
};

class Stage {
public:
  explicit Stage(Game& game) : game_(game) {}

  /// The live objects that have components, back to front. Valid until the next call.
  const std::vector<PlacedObject>& place() { return arrange(false); }
  const DrawList& paint();

private:
  const std::vector<PlacedObject>& arrange(bool forDrawing);
  void collect(Object& object, Placement placement, std::pair<int, int> depth, bool forDrawing);
  void paintMargins();

  Game& game_;
  std::vector<PlacedObject> placed_;
  DrawList quads_;
};

/// Cuts the object and its children to a rectangle around it, for drawing and for taps.
class Mask : public Component {
public:
  explicit Mask(Vec2 maskSize) : size(maskSize) {}
  Vec2 size;

protected:
  void adjust(Placement& placement) const override;
};

/// Switches the widgets of a whole branch. Its fade is the object's `opacity`.
class CanvasGroup : public Component {
public:
  bool interactable = true;
  /// When false, taps fall through the branch.
  bool takesTaps = true;

protected:
  void adjust(Placement& placement) const override;
};

}  // namespace kolvash
