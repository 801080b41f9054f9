/*
 * Builds clips out of tracks of timed keys and computes a track's value at a given moment. The
 * builder methods all end in add(), which refuses empty tracks, so valueAt can rely on a first
 * key. Visibility and sprites are stored as numbers too, with Step easing so that they switch
 * without blending.
 */
#include "engine/clip.h"

#include "engine/fault.h"

namespace kolvash {

float ease(Ease kind, float t) {
  const float left = 1 - t;
  switch (kind) {
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    // Passes the goal and comes back: t = 0.5 gives 1.0875, while 0 and 1 are met exactly.
    case Ease::Overshoot: return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::Step: break;
  }
  return t < 1 ? 0 : 1;
}

float Clip::Track::valueAt(float time) const {
  const Keyframe<float>* before = &keys.front();
  if (time < before->time) return before->value;
  for (const Keyframe<float>& key : keys) {
    // Keys must be in time order. Of two keys at the same time the later wins, and their zero gap
    // is never divided by.
    if (time < key.time) {
      return before->value +
             (key.value - before->value) * ease(key.ease, (time - before->time) / (key.time - before->time));
    }
    before = &key;
  }
  return before->value;
}

Clip& Clip::add(Track track) {
  if (track.keys.empty()) throw Fault("the track of \"" + track.target + "\" has no keys");
  length_ = std::max(length_, track.keys.back().time);
  tracks_.push_back(std::move(track));
  return *this;
}

Clip& Clip::move(const std::string& target, const std::vector<Keyframe<Vec2>>& keys) {
  Keys xs, ys;
  for (const auto& key : keys) {
    xs.push_back({key.time, key.value.x, key.ease});
    ys.push_back({key.time, key.value.y, key.ease});
  }
  return x(target, std::move(xs)).y(target, std::move(ys));
}

Clip& Clip::shown(std::string target, const std::vector<Keyframe<bool>>& keys) {
  Track track{std::move(target), Property::Shown, {}};
  for (const auto& key : keys) track.keys.push_back({key.time, key.value ? 1.f : 0.f, Ease::Step});
  return add(std::move(track));
}

Clip& Clip::sprite(std::string target, const std::vector<Keyframe<std::string>>& keys) {
  Track track{std::move(target), Property::Sprite, {}};
  for (const auto& key : keys) {
    // The value is an index into the track's sprite names: 0, 1, 2 and so on.
    track.keys.push_back({key.time, static_cast<float>(track.sprites.size()), Ease::Step});
    track.sprites.push_back(key.value);
  }
  return add(std::move(track));
}

Clip& Clip::loop() {
  loops_ = true;
  return *this;
}

Clip Clip::faster(float factor) const {
  Clip clip = *this;
  // Length and keys shrink together: factor 2 turns 3 seconds into 1.5.
  clip.length_ /= factor;
  for (Track& track : clip.tracks_) {
    for (auto& key : track.keys) key.time /= factor;
  }
  return clip;
}

}  // namespace kolvash
