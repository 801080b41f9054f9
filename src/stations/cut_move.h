// The marker that sweeps over the chopping board, and the record of the cut zones that it touches.
#pragma once

#include <array>

#include "engine/hit_area.h"
#include "engine/image.h"

namespace kolvash {

class CoreMiveHelp;

class DetectEnter : public TriggerZone {
public:
  /// The zones' tags, from left to right.
  static constexpr std::array<const char*, 3> zoneTags{"cL", "cC", "cR"};

  explicit DetectEnter(Vec2 areaSize);

  bool isInLeft = false;
  bool isInCenter = false;
  bool isInRight = false;

  /// The quarters that a cut here leaves for the customer.
  int units() const { return isInCenter ? 2 : isInLeft ? 3 : 1; }

private:
  void note(const Collider& zone, bool inside);
};

class CutMove : public Component {
public:
  static constexpr float trackStart = 0.2f * worldUnit;
  static constexpr float trackLength = 3 * worldUnit;
  /// Where the marker is on the stage at a moment of the game's time.
  static float xAt(double time);

  Ref<CoreMiveHelp> help;
  Ref<DetectEnter> zones;
  Ref<Image> spr;
  const Sprite* plainSprite = nullptr;
  /// The cleaver's introduction shows the first over the centre and the second elsewhere.
  std::array<const Sprite*, 2> sprite{};

protected:
  void update() override;
  void pose() override;
};

}  // namespace kolvash
