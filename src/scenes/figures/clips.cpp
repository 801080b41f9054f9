/*
 * Computes the figures' poses from formulas and records them as named clips. A pose function
 * starts from an empty pose or from a simpler one, such as breathing or walking, and overrides
 * what differs. Poses that place a hand need the figure's build and go through a small adapter,
 * while the others are recorded directly. The waves repeat after 1, so multiplying t by a whole
 * number fits more beats into a cycle and still lets its end meet its start.
 */
#include "scenes/figures/clips.h"

#include <numbers>

namespace kolvash::rig {
namespace {

// Every pose is a function of t, the share of its cycle that has passed.

float wave(float t) { return std::sin(t * 2 * std::numbers::pi_v<float>); }
/// From 0 up to 1 and back.
float swell(float t) { return (1 - wave(t + 0.25f)) / 2; }
/// A wave that lingers at its ends.
float glance(float t) { return std::tanh(3 * wave(t)); }
Arm blend(Arm from, Arm to, float share) {
  return {std::lerp(from.upper, to.upper, share), std::lerp(from.fore, to.fore, share)};
}

// The hand rests 3 units inside the shoulder's width, 26 for a shoulder of 29, at a height that
// grows with the figure's size.
Arm onHip(const Build& build, Side side) {
  return reach(build, side, {static_cast<float>(side) * (build.shoulder - 3), 26 * build.size});
}

// Subtracting from t delays a part: the arms follow the hips by a tenth of the cycle and the head
// by 0.12, so the breath seems to travel through the body.
Pose breathing(float t) {
  Pose pose;
  pose.hips.y = 1.3f * wave(t);
  pose.shrug = 0.8f * wave(t);
  pose.head.y = 0.9f * wave(t - 0.12f);
  pose.leftArm = pose.rightArm = {12 + 2 * wave(t - 0.1f), 3 + 3 * wave(t - 0.2f)};
  return pose;
}

// Two breaths go into one sway of the head.
Pose standing(float t) {
  Pose pose = breathing(2 * t);
  pose.tilt = 2.5f * wave(t);
  pose.lean = 0.8f * wave(t + 0.1f);
  return pose;
}

// The hips shift against the gaze and lead it by a tenth of the cycle.
Pose lookingAround(float t) {
  Pose pose = standing(t);
  pose.gaze.x = -4 * glance(t);
  pose.hips.x = 2 * glance(t + 0.1f);
  return pose;
}

/// Two steps. The figure faces the viewer, so the same walk serves every direction.
Pose walking(float t) {
  Pose pose;
  // The two waves are a quarter of a cycle apart. At t = 0 step is 1, so the left leg's first
  // value is 13 and the right's is 0. At t = 0.5 it is the reverse, so the legs take turns.
  const float stride = wave(t), step = wave(t + 0.25f);
  pose.leftLeg = {13 * std::max(step, 0.f), 10 * stride - 4};
  pose.rightLeg = {13 * std::max(-step, 0.f), -10 * stride + 4};
  // The body rises once for each step: the height is 4 at t = 0, when one leg is raised most, and
  // -1 at t = 0.25, when neither is.
  pose.hips = {2 * step, 5 * swell(2 * t + 0.5f) - 1};
  pose.lean = 1.8f * step;
  pose.head.y = -1.5f * swell(2 * t + 0.3f);
  pose.tilt = -2.5f * wave(t + 0.15f);
  pose.leftArm = {14 - 10 * stride, -4 - 26 * wave(t - 0.08f)};
  pose.rightArm = {14 + 10 * stride, -4 + 26 * wave(t - 0.08f)};
  return pose;
}

Pose worried(const Build& build, float t) {
  Pose pose = breathing(2 * t);
  // The offset runs round a circle of radius 2.5, four times a cycle. One hand adds it and the
  // other subtracts it, so they circle opposite each other.
  const Vec2 wring{2.5f * wave(4 * t), 2.5f * wave(4 * t + 0.25f)};
  pose.leftArm = reach(build, Left, Vec2{-6, 62} * build.size + wring);
  pose.rightArm = reach(build, Right, Vec2{6, 62} * build.size - wring);
  pose.rightLeg.swing = 7 * swell(5 * t);
  pose.rightLeg.lift = 2 * swell(5 * t);
  pose.shrug += 2;
  pose.gaze.x = 4 * glance(t);
  pose.tilt = -4 * glance(t - 0.04f);
  pose.eyes = pose.brows = "worried";
  pose.mouth = "wavy";
  // The drop slides from 4 to -8 and jumps back when the cycle restarts. Its opacity is 0 at both
  // ends, which hides the jump, and is full from about t = 0.12 to 0.88.
  pose.sign = {.sprite = "sign/sweat", .at = {0, 4 - 12 * t}, .opacity = std::min(8 * swell(t), 1.f)};
  return pose;
}

Pose sad(float t) {
  Pose pose;
  const float sigh = swell(t);
  pose.hips.y = -4 + 3 * sigh;
  pose.shrug = -4 + 4 * sigh;
  pose.lean = 1.5f;
  pose.leftArm = pose.rightArm = {3 + 2 * sigh, -10};
  // The head follows the sigh a little late, like the other delayed parts.
  pose.head.y = -7 + 3 * swell(t - 0.08f);
  pose.tilt = 8 - 3 * sigh;
  pose.gaze = {-1, -3};
  pose.eyes = pose.brows = "sad";
  pose.mouth = "frown";
  pose.sign = {.sprite = "sign/tears", .at = {0, -12 * t}, .opacity = std::min(8 * sigh, 1.f)};
  return pose;
}

Pose angry(const Build& build, float t) {
  Pose pose;
  // Cutting off the negative half leaves two stamps with a rest after each: from t = 0 to 0.25 and
  // from 0.5 to 0.75.
  const float stamp = std::max(wave(2 * t), 0.f), shake = wave(4 * t);
  pose.leftLeg = {12 * stamp, -5};
  pose.rightLeg.swing = 4;
  pose.hips.y = 3 * stamp - 1;
  pose.lean = -1.5f * stamp;
  pose.shrug = 3;
  pose.leftArm = onHip(build, Left);
  pose.rightArm = {88 + 7 * shake, 168 + 13 * shake};
  pose.head = {1.2f * shake, -4};
  pose.tilt = 2 * wave(2 * t);
  pose.eyes = pose.brows = "angry";
  // The change at the half gives the first stamp a shout and the second a snarl.
  pose.mouth = t < 0.5f ? "shout" : "snarl";
  pose.sign = {.sprite = "sign/fury", .scale = 1 + 0.07f * swell(2 * t)};
  return pose;
}

/// Two hops, swaying to either side.
Pose joyful(float t) {
  Pose pose;
  const float bounce = wave(2 * t);
  // One wave drives both halves of a hop: above zero it lifts the figure by up to 15, below zero
  // it sinks the hips by up to 5. The legs spread in proportion to the jump, up to 9 each way.
  pose.jump = 15 * std::max(bounce, 0.f);
  pose.hips.y = 5 * std::min(bounce, 0.f);
  pose.leftLeg.swing = -0.6f * pose.jump;
  pose.rightLeg.swing = 0.6f * pose.jump;
  pose.lean = 2.5f * wave(t);
  pose.tilt = 6 * wave(t - 0.06f);
  pose.leftArm = pose.rightArm = {100 + 18 * bounce, 158 + 12 * wave(2 * t - 0.12f)};
  pose.eyes = "happy";
  pose.brows = "raised";
  pose.mouth = "laugh";
  pose.sign = {.sprite = "sign/hearts", .at = {0, 10}, .scale = 1 + 0.14f * swell(2 * t)};
  return pose;
}

/// Lays the mop from `foot` through `grip`, both over the floor, and puts the right hand on `grip`.
void holdMop(Pose& pose, const Build& build, Vec2 foot, Vec2 grip) {
  // Both points are converted through the pose as it stands, so callers set the hips and the lean
  // before they call this.
  const Vec2 from = pose.inBody(build, foot), to = pose.inBody(build, grip);
  // The angle is measured from upright: 0 with the grip straight above the foot, -45 with it 10 to
  // the right and 10 above. Using atan2 also copes with a level mop, where a quotient would divide
  // by zero.
  const float slant = std::atan2(from.x - to.x, to.y - from.y) * 180 / std::numbers::pi_v<float>;
  pose.prop = {.sprite = "prop/mop", .at = from, .rotation = slant};
  pose.rightArm = reach(build, Right, to);
}

Pose standingWithMop(const Build& build, float t) {
  Pose pose = standing(t);
  holdMop(pose, build, {build.shoulder + 40, 0}, {build.shoulder + 46, build.hipHeight() + 50});
  pose.leftArm = onHip(build, Left);
  return pose;
}

Pose walkingWithMop(const Build& build, float t) {
  Pose pose = walking(t);
  // Adding the hips' height to both ends lets the mop ride with the body. The right arm that
  // walking had set is replaced.
  holdMop(pose, build, {build.shoulder + 38 + 9 * wave(t), 14 + pose.hips.y},
          {build.shoulder + 46, build.hipHeight() + 52 + pose.hips.y});
  return pose;
}

Pose mopping(const Build& build, float t) {
  Pose pose;
  const float sweep = wave(t);
  pose.leftLeg.swing = -8;
  pose.rightLeg.swing = 8;
  pose.hips = {3 * sweep, -4 - 2 * sweep};
  pose.lean = -4 - 4 * sweep;
  pose.tilt = -4 - 3 * wave(t - 0.1f);
  pose.gaze = {2 + 2 * sweep, -3};
  // The mop's foot sweeps between -10 and 94, slightly behind the body, while the top moves only
  // 10 either way, so the handle tilts with each stroke.
  const Vec2 foot{42 + 52 * wave(t - 0.04f), -2};
  const Vec2 top{6 + 10 * sweep, build.hipHeight() + 52};
  // The right hand holds the handle 78 percent of the way up and the left hand its top.
  holdMop(pose, build, foot, foot + (top - foot) * 0.78f);
  pose.leftArm = reach(build, Left, pose.inBody(build, top));
  return pose;
}

Pose carrying(const Build& build, float t) {
  Pose pose = walking(t);
  // The carton bobs once for each step. Both hands are placed relative to it, so they stay on its
  // sides.
  const Vec2 carton{0, 30 + 2 * wave(2 * t)};
  pose.prop = {.sprite = "prop/carton", .at = carton};
  pose.leftArm = reach(build, Left, carton + Vec2{-38, -8});
  pose.rightArm = reach(build, Right, carton + Vec2{38, -8});
  pose.mouth = "grin";
  return pose;
}

/// A tin goes from the carton under one arm up to the shelf, and the hand comes back empty.
Pose stocking(const Build& build, float t) {
  Pose pose;
  const float up = swell(t);
  const Vec2 carton{-build.shoulder - 2, 6};
  pose.prop = {.sprite = "prop/carton", .at = carton, .rotation = -6, .scale = 0.85f};
  pose.leftArm = reach(build, Left, carton + Vec2{-24, 12});
  pose.rightArm = blend({-8, -75}, {128, 152}, up);
  // Turning the tin by minus the forearm's angle counters the arm's swing from -75 to 152.
  pose.rightHand = {.sprite = "prop/tin", .at = {0, -54}, .rotation = -pose.rightArm.fore};
  // The arm is highest at t = 0.5, so the tin vanishes just after it reaches the shelf and is back
  // when the next cycle starts low.
  pose.rightHand.opacity = t < 0.52f ? 1 : 0;
  pose.hips.y = 7 * up - 2;
  pose.leftLeg = {3 * up, -5 * up};
  pose.lean = 4 * up;
  pose.tilt = 6 * up - 2;
  pose.gaze = {7 * up - 4, 5 * up - 3};
  return pose;
}

Pose beaming(const Build& build, float t) {
  Pose pose = standing(t);
  pose.leftArm = onHip(build, Left);
  pose.rightArm = onHip(build, Right);
  pose.mouth = "grin";
  return pose;
}

Pose talking(const Build& build, float t) {
  constexpr const char* syllables[] = {"grin",  "round", "laugh", "smile", "grin",  "laugh",
                                       "round", "grin",  "smile", "laugh", "round", "smile"};
  Pose pose = breathing(t);
  pose.leftArm = blend({22, 75}, {36, 122}, swell(2 * t));
  pose.rightArm = onHip(build, Right);
  pose.tilt = 3.5f * wave(t);
  pose.head.y += 1.2f * wave(4 * t);
  pose.brows = t < 0.4f ? "raised" : "calm";
  // Needs t below 1: 0.5 picks entry 6 and 0.99 entry 11, the last, while 1 would index past the
  // end.
  pose.mouth = syllables[static_cast<std::size_t>(t * std::size(syllables))];
  return pose;
}

/// To the left of the screen.
Pose pointing(const Build& build, float t) {
  Pose pose = beaming(build, t);
  const float jab = swell(2 * t);
  pose.leftArm = blend({58, 112}, {84, 98}, jab);
  pose.leftHand.sprite = "guide/finger";
  pose.lean = 1.5f + 2 * jab;
  pose.gaze.x = -4;
  pose.brows = "raised";
  return pose;
}

// Hands the build to poses that need it, because recordClip calls a pose with t alone.
Clip record(const Look& look, float cycleSeconds, int repeats, Pose (*poseAt)(const Build&, float)) {
  return recordClip(look, cycleSeconds, repeats, [&](float t) { return poseAt(look.build, t); });
}

Clip standClip(const Look& look) { return recordClip(look, 4.2f, 1, standing); }
Clip walkClip(const Look& look) { return recordClip(look, 0.62f, 5, walking); }

}  // namespace

ClipSet customerClips(const Look& look) {
  return {{"adi", standClip(look)},
          {"idle-istadan", recordClip(look, 4.8f, 1, lookingAround)},
          {"walk", walkClip(look)},
          {"negaran", record(look, 2.4f, 1, worried)},
          {"narahat", recordClip(look, 1.8f, 2, sad)},
          {"asabani", record(look, 1.1f, 3, angry)},
          {"khoshhali", recordClip(look, 1.1f, 1, joyful)}};
}

ClipSet assistantClips(const Look& look) {
  // Kept apart from the result so that the loop below doesn't add to the set it walks through, and
  // so that only these clips get a "-tiz" twin at double speed. The standing clips are added after
  // it and have none.
  const ClipSet work{{"rah raftan-adi", walkClip(look)},
                     {"rah raftan-ba tey", record(look, 0.62f, 5, walkingWithMop)},
                     {"tey zadan", record(look, 0.8f, 4, mopping)},
                     {"rah raftan-ba baste", record(look, 0.62f, 5, carrying)},
                     {"jens chidan", record(look, 0.9f, 4, stocking)}};
  ClipSet clips = work;
  for (const auto& [name, clip] : work) clips.emplace(name + "-tiz", clip.faster(2));
  clips.emplace("istadan-adi", standClip(look));
  clips.emplace("istadan-ba tey", record(look, 4.2f, 1, standingWithMop));
  return clips;
}

ClipSet guideClips(const Look& look) {
  return {{"idle", record(look, 4.2f, 1, beaming)},
          {"talk", record(look, 1.8f, 2, talking)},
          {"point", record(look, 1.8f, 2, pointing)},
          {"walk", walkClip(look)}};
}

}  // namespace kolvash::rig
