// A keyframe clip: how some objects move, turn, fade and change over time.
//
//   Clip().loop().y("hand", {{0, 0}, {0.4f, -12}, {0.8f, 0}}).alpha("", {{0, 0}, {0.2f, 1}})
//
// Each track names its object by a path below the object that plays the clip; "" is that object.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace kolvash {

/// How a value travels to a key from the one before.
enum class Ease { Smooth, Linear, In, Out, Overshoot, Step };

float ease(Ease kind, float t);

template <class T>
struct Keyframe {
  float time;
  T value;
  Ease ease = Ease::Smooth;
};
using Keys = std::vector<Keyframe<float>>;

class Clip {
public:
  enum class Property { X, Y, ScaleX, ScaleY, Rotation, Opacity, Shown, Sprite };
  struct Track {
    std::string target;
    Property property;
    Keys keys;
    /// For a sprite track, whose values count into it.
    std::vector<std::string> sprites{};

    float valueAt(float time) const;
  };

  Clip& x(std::string target, Keys keys) { return add({std::move(target), Property::X, std::move(keys)}); }
  Clip& y(std::string target, Keys keys) { return add({std::move(target), Property::Y, std::move(keys)}); }
  Clip& move(const std::string& target, const std::vector<Keyframe<Vec2>>& keys);
  Clip& scaleX(std::string target, Keys keys) {
    return add({std::move(target), Property::ScaleX, std::move(keys)});
  }
  Clip& scaleY(std::string target, Keys keys) {
    return add({std::move(target), Property::ScaleY, std::move(keys)});
  }
  Clip& scale(const std::string& target, const Keys& keys) {
    return scaleX(target, keys).scaleY(target, keys);
  }
  Clip& rotate(std::string target, Keys keys) {
    return add({std::move(target), Property::Rotation, std::move(keys)});
  }
  Clip& alpha(std::string target, Keys keys) {
    return add({std::move(target), Property::Opacity, std::move(keys)});
  }
  /// Shows and hides a child.
  Clip& shown(std::string target, const std::vector<Keyframe<bool>>& keys);
  /// Changes the sprite of the target's image.
  Clip& sprite(std::string target, const std::vector<Keyframe<std::string>>& keys);

  Clip& loop();
  /// The same clip, `factor` times as fast.
  Clip faster(float factor) const;

  const std::vector<Track>& tracks() const { return tracks_; }
  /// Up to its last key.
  float length() const { return length_; }
  bool loops() const { return loops_; }

private:
  Clip& add(Track track);

  std::vector<Track> tracks_;
  float length_ = 0;
  bool loops_ = false;
};

using ClipSet = std::map<std::string, Clip, std::less<>>;

}  // namespace kolvash
