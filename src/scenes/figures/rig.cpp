/*
 * Turns a function of poses into looping clips, and builds the tree of objects that those clips
 * move. recordClip samples the function over one cycle, recordPose and recordLimbs spread each
 * pose over a Recorder's tracks, and Recorder::clip strings the cycle together as often as asked.
 * buildFigure makes the objects and gives them a Skeleton. The two halves meet only in names: a
 * track's path, such as "body/leftForearm/hand", has to spell out children that buildFigure,
 * addBody and addArms create.
 */
#include "scenes/figures/rig.h"

#include <numbers>

#include "engine/game.h"
#include "engine/image.h"

namespace kolvash::rig {
namespace {

// A grown-up's measures, as drawn.
constexpr float upperArmLength = 36;
constexpr float forearmLength = 39;
constexpr float shoulderHeight = 82;
constexpr float neckHeight = 98;
constexpr Vec2 legJoint{16, 78};
constexpr Vec2 faceCentre{0, 48};

constexpr float samplesASecond = 30;
/// A long cycle is a slow one.
constexpr int mostSamples = 36;
constexpr float blinkSeconds = 0.13f;
constexpr float degree = std::numbers::pi_v<float> / 180;

Vec2 turned(Vec2 v, float degrees) {
  const float c = std::cos(degrees * degree), s = std::sin(degrees * degree);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 mirrored(Vec2 v, Side side) { return {v.x * static_cast<float>(side), v.y}; }
std::string sideName(Side side) { return side == Left ? "left" : "right"; }
Vec2 shoulderOf(const Build& build) { return {build.shoulder, shoulderHeight * build.size}; }

/// Gathers sampled values into tracks, leaving out the keys in the middle of a hold.
class Recorder {
public:
  float time = 0;

  // A third equal value in a row replaces the second, so a hold keeps just its first and last key.
  // Values 5, 5, 5, 7 leave the first, third and fourth; without the third, the linear ease would
  // start drifting to 7 too early.
  void number(const std::string& target, Clip::Property property, float value) {
    Keys& keys = numbers_[{target, property}];
    const std::size_t count = keys.size();
    if (count >= 2 && keys[count - 1].value == value && keys[count - 2].value == value) keys.pop_back();
    keys.push_back({time, value, Ease::Linear});
  }

  void place(const std::string& target, Vec2 at, float rotation = 0) {
    number(target, Clip::Property::X, at.x);
    number(target, Clip::Property::Y, at.y);
    number(target, Clip::Property::Rotation, rotation);
  }

  void scale(const std::string& target, float factor) {
    number(target, Clip::Property::ScaleX, factor);
    number(target, Clip::Property::ScaleY, factor);
  }

  void sprite(const std::string& target, const std::string& name) {
    auto& keys = sprites_[target];
    if (keys.empty() || keys.back().value != name) keys.push_back({time, name});
  }

  void extra(const std::string& target, const Extra& extra) {
    // A sample without the extra adds no keys, so an extra that no pose names gets no tracks.
    if (extra.sprite.empty()) return;
    sprite(target, "figures/" + extra.sprite);
    place(target, extra.at, extra.rotation);
    scale(target, extra.scale);
    number(target, Clip::Property::Opacity, extra.opacity);
  }

  /// What was recorded, `repeats` times over.
  Clip clip(int repeats) const {
    Clip clip;
    for (const auto& [track, cycle] : numbers_) {
      const Keys keys = repeated(cycle, repeats);
      const auto& [target, property] = track;
      switch (property) {
        case Clip::Property::X: clip.x(target, keys); break;
        case Clip::Property::Y: clip.y(target, keys); break;
        case Clip::Property::ScaleX: clip.scaleX(target, keys); break;
        case Clip::Property::ScaleY: clip.scaleY(target, keys); break;
        case Clip::Property::Rotation: clip.rotate(target, keys); break;
        default: clip.alpha(target, keys);
      }
    }
    for (const auto& [target, keys] : sprites_) clip.sprite(target, repeated(keys, repeats));
    return clip.loop();
  }

private:
  template <class T>
  std::vector<Keyframe<T>> repeated(const std::vector<Keyframe<T>>& cycle, int repeats) const {
    // With a cycle of 2 seconds, keys at 0, 1 and 2 and three repeats give 0, 1, 2, 3, 4, 5, 6.
    // The shift is `time`, which must by now hold the last sample's time, the cycle's full length.
    std::vector<Keyframe<T>> keys = cycle;
    for (int round = 1; round < repeats; ++round) {
      // A cycle ends on its first value, so its first key is there already.
      for (std::size_t i = 1; i < cycle.size(); ++i) {
        keys.emplace_back(cycle[i]).time += time * static_cast<float>(round);
      }
    }
    return keys;
  }

  std::map<std::pair<std::string, Clip::Property>, Keys> numbers_;
  std::map<std::string, std::vector<Keyframe<std::string>>> sprites_;
};

void recordLimbs(Recorder& out, const Build& build, const Pose& pose, Side side) {
  const std::string name = sideName(side);
  const auto sign = static_cast<float>(side);
  const Leg& leg = side == Left ? pose.leftLeg : pose.rightLeg;
  // The legs hang from the figure and not from the body, so the jump is added here as well as in
  // recordPose. Hips and lean move the body alone.
  out.place(name + "Leg", {0, pose.jump + leg.lift}, leg.swing);

  const Arm& arm = side == Left ? pose.leftArm : pose.rightArm;
  const Vec2 shrug{0, pose.shrug};
  // The forearm is placed from the shoulder too, so it needs the elbow's offset: an upper angle of
  // 90 on the right gives {36, 0} at size 1. Its own angle counts from straight down, not from the
  // upper arm.
  const Vec2 elbow = turned({0, -upperArmLength * build.size}, arm.upper * sign);
  out.place("body/" + name + "Arm", shrug, arm.upper * sign);
  out.place("body/" + name + "Forearm", shrug + elbow, arm.fore * sign);
  out.extra("body/" + name + "Forearm/hand", side == Left ? pose.leftHand : pose.rightHand);
}

void recordPose(Recorder& out, const Look& look, const Pose& pose) {
  out.scale("shadow", 1 - pose.jump / 90);
  out.place("body", pose.hips + Vec2{0, pose.jump}, pose.lean);
  out.place("body/head", pose.head, pose.tilt);
  out.extra("body/prop", pose.prop);
  for (Side side : {Left, Right}) recordLimbs(out, look.build, pose, side);
  // From behind there are no face and sign objects for these tracks to move.
  if (look.facing == Facing::Back) return;
  out.place("body/head/face", pose.gaze);
  out.sprite("body/head/face/brows", "figures/brows/" + look.brows + "/" + pose.brows);
  out.sprite("body/head/face/mouth", "figures/mouth/" + pose.mouth);
  out.extra("body/head/sign", pose.sign);
}

/// A forearm is no child of its upper arm, so that a hand can pass before a scarf that covers the shoulder.
void addArms(Object& body, const Look& look, const std::string& joint, const std::string& sprite) {
  for (Side side : {Left, Right}) {
    Object& limb = addImage(body, sideName(side) + joint, look.art + sprite).object();
    limb.position = mirrored(shoulderOf(look.build), side);
    limb.scale = mirrored({look.build.size, look.build.size}, side);
  }
}

// Children go in from back to front. Seen from the front, the prop lies between the upper arms and
// the forearms; from behind, the torso covers prop and arms. Images with an empty name are slots
// that the clips fill.
void addBody(Object& body, const Look& look) {
  const Vec2 neck{0, neckHeight * look.build.size};
  if (look.facing == Facing::Back) {
    addImage(body, "prop", "");
    addArms(body, look, "Arm", "/arm");
    addArms(body, look, "Forearm", "/forearm");
    addImage(body, "torso", look.art + "/torso-back");
    addImage(body, "head", look.art + "/head-back", neck);
  } else {
    addImage(body, "torso", look.art + "/torso");
    addArms(body, look, "Arm", "/arm");
    Object& head = addImage(body, "head", look.art + "/head", neck).object();
    addImage(head, "sign", "", faceCentre);
    Object& face = head.addChild("face");
    for (const char* part : {"eyes", "mouth"}) addImage(face, part, "");
    addImage(face, "features", look.art + "/features");
    addImage(face, "brows", "");
    addImage(body, "prop", "");
    addArms(body, look, "Forearm", "/forearm");
  }
  for (Side side : {Left, Right}) addImage(body.at(sideName(side) + "Forearm"), "hand", "");
}

/// What the figures of one game have in common.
struct Troupe {
  // Keyed by art and facing alone: looks that agree in both share the clips of whichever was built
  // first, so they must not differ in build, eyes or brows.
  std::map<std::pair<std::string, Facing>, std::shared_ptr<const ClipSet>> clips;
  int built = 0;
};

}  // namespace

// Undoes the body's placing in reverse: first the shift by hips, hip height and jump, then the
// lean. For a default build standing straight, {37, 162} becomes {37, 82}, the right shoulder.
Vec2 Pose::inBody(const Build& build, Vec2 point) const {
  return turned(point - hips - Vec2{0, build.hipHeight() + jump}, -lean);
}

// Solves the triangle of shoulder, elbow and hand by the law of cosines, in the right arm's frame
// and at a grown-up's size, so the angles fit either side and any build. A hand 39 below the
// shoulder has corners of about 62.5 and 55 degrees and returns {62.5, -55}: the upper arm goes
// out, the forearm comes back in.
Arm reach(const Build& build, Side side, Vec2 hand) {
  const Vec2 way = (mirrored(hand, side) - shoulderOf(build)) / build.size;
  // The two lengths differ by 3 and add up to 75, so 10 to 74.5 always makes a real triangle.
  // Outside it acos could leave its domain, and a length of zero would be a divisor.
  const float length = std::clamp(way.length(), 10.f, upperArmLength + forearmLength - 0.5f);
  const auto corner = [length](float near, float far) {
    return std::acos((near * near + length * length - far * far) / (2 * near * length)) / degree;
  };
  const float direction = std::atan2(way.x, -way.y) / degree;
  // Up to 35 degrees the upper arm turns further out than the hand's direction; past that it turns
  // less, which keeps the elbow below the line to a raised hand.
  const float bend = direction > 35 ? -1 : 1;
  return {direction + bend * corner(upperArmLength, forearmLength),
          direction - bend * corner(forearmLength, upperArmLength)};
}

Clip recordClip(const Look& look, float cycleSeconds, int repeats, const std::function<Pose(float)>& poseAt) {
  // One second takes 30 samples, two seconds stop at 36. The cycle must be long enough for at
  // least one, as the count is a divisor below.
  const int samples = std::min(static_cast<int>(cycleSeconds * samplesASecond), mostSamples);
  Recorder out;
  for (int i = 0; i <= samples; ++i) {
    out.time = cycleSeconds * static_cast<float>(i) / static_cast<float>(samples);
    // The last sample asks for share 0 again and never for 1, so the cycle closes on exactly its
    // first values, as Recorder::repeated relies on.
    recordPose(out, look, poseAt(static_cast<float>(i % samples) / static_cast<float>(samples)));
  }
  Clip clip = out.clip(repeats);
  if (look.facing == Facing::Front) {
    const std::string folder = "figures/eyes/" + look.eyes + "/", eyes = poseAt(0).eyes;
    const std::string shut = eyes == "happy" ? eyes : "shut";
    // Counted over the whole clip, not each cycle: three cycles of 2 seconds put the blink at 4.8,
    // and the eyes open again at 4.93.
    const float blink = clip.length() * 0.8f;
    clip.sprite("body/head/face/eyes",
                {{0, folder + eyes}, {blink, folder + shut}, {blink + blinkSeconds, folder + eyes}});
  }
  return clip;
}

Skeleton& buildFigure(Object& parent, std::string name, const Look& look, ClipSet (*makeClips)(const Look&)) {
  const Build& build = look.build;
  Object& figure = parent.addChild(std::move(name));
  addImage(figure, "shadow", "figures/shadow");
  for (Side side : {Left, Right}) {
    Object& leg = addImage(figure, sideName(side) + "Leg", look.art + "/leg").object();
    const float width = std::min(build.shoulder / 38, 1.15f);
    leg.position = mirrored({legJoint.x * width, legJoint.y * build.legLength}, side);
    leg.scale = mirrored({width, build.legLength}, side);
  }
  addBody(figure.addChild("body", {0, build.hipHeight()}), look);

  Troupe& troupe = parent.game().service<Troupe>();
  auto& clips = troupe.clips[{look.art, look.facing}];
  if (!clips) clips = std::make_shared<const ClipSet>(makeClips(look));
  Skeleton& skeleton = figure.add<Skeleton>(clips);
  // Counted, not drawn from the game's generator, so that looks never change what the rules draw.
  skeleton.phase = 0.77f * static_cast<float>(troupe.built++ % 16);
  return skeleton;
}

}  // namespace kolvash::rig
