// The one rig that every figure is built on, and the poses that it can take.
#pragma once

#include <functional>

#include "scenes/figures/figures.h"

namespace kolvash::rig {

/// A body's proportions, which match the torso that is drawn for it.
struct Build {
  /// From the spine to a shoulder joint.
  float shoulder = 37;
  /// Of the torso and arms, against a grown-up's.
  float size = 1;
  float legLength = 1;

  float hipHeight() const { return 80 * legLength; }
};

struct Look {
  /// The folder of its sprites.
  std::string art;
  Build build;
  std::string eyes;
  std::string brows;
  Facing facing = Facing::Front;
};

/// As seen on the screen; the value is the sign of x.
enum Side { Left = -1, Right = 1 };

/// Degrees from hanging straight down, away from the body.
struct Arm {
  float upper = 11;
  float fore = 2;
};

struct Leg {
  float lift = 0;
  float swing = 0;
};

/// A sprite that only some poses show. Without a name it is absent.
struct Extra {
  std::string sprite{};
  Vec2 at{};
  float rotation = 0;
  float scale = 1;
  float opacity = 1;
};

/// One moment of a clip. Positions are offsets from standing straight, and angles run counter-clockwise.
struct Pose {
  /// Of the whole figure off the floor.
  float jump = 0;
  Leg leftLeg, rightLeg;
  Vec2 hips;
  float lean = 0;
  float shrug = 0;
  Arm leftArm, rightArm;
  Vec2 head;
  float tilt = 0;
  /// Slides the face over the head, which reads as turning it.
  Vec2 gaze;
  /// The same throughout a clip, but for the blink.
  std::string eyes = "open";
  std::string brows = "calm";
  std::string mouth = "smile";
  /// About the middle of the face.
  Extra sign;
  /// In the body's space, whose origin is the hips: behind the hands.
  Extra prop;
  /// In the space of a forearm.
  Extra leftHand, rightHand;

  /// Turns a point over the floor into the body's space.
  Vec2 inBody(const Build& build, Vec2 point) const;
};

/// The arm whose hand lies on a point of the body's space, or as near as it gets, with the elbow out and
/// down.
Arm reach(const Build& build, Side side, Vec2 hand);

/// A looping clip of `repeats` cycles with one blink; `poseAt` takes the share of a cycle, 0..1.
Clip recordClip(const Look& look, float cycleSeconds, int repeats, const std::function<Pose(float)>& poseAt);

/// Builds the figure's objects. `makeClips` runs once a game for each look.
Skeleton& buildFigure(Object& parent, std::string name, const Look& look, ClipSet (*makeClips)(const Look&));

}  // namespace kolvash::rig
