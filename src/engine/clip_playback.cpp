/*
 * Binds each track of a clip to the object it names, then writes sampled values straight into that
 * object. The constructor looks up objects, images and sprites once and records the values found
 * there as the rest pose. After that, apply samples the tracks at a time and restore writes the
 * rest pose back. The bindings borrow the clip's tracks and the objects, so both must outlive the
 * playback.
 */
#include "engine/clip_playback.h"

#include "engine/game.h"
#include "engine/guard.h"
#include "engine/image.h"

namespace kolvash {
namespace {

using Property = Clip::Property;

/// Null for the properties that are not numbers.
float* numberOf(Object& object, Property property) {
  switch (property) {
    case Property::X: return &object.position.x;
    case Property::Y: return &object.position.y;
    case Property::ScaleX: return &object.scale.x;
    case Property::ScaleY: return &object.scale.y;
    case Property::Rotation: return &object.rotation;
    case Property::Opacity: return &object.opacity;
    default: return nullptr;
  }
}

// A rest scale of 2 with a key of 1.5 gives 3, and a rest x of 10 with a key of -12 gives -2.
float relativeTo(float rest, float value, Property property) {
  if (property == Property::Opacity) return value;
  return property == Property::ScaleX || property == Property::ScaleY ? rest * value : rest + value;
}

}  // namespace

ClipPlayback::ClipPlayback(const Clip& clip, Object& root, Values values) : clip_(&clip), values_(values) {
  for (const Clip::Track& track : clip.tracks()) {
    Binding& binding = bindings_.emplace_back(&track, &root.at(track.target));
    const float* number = numberOf(*binding.target, track.property);
    // A track without a number keeps shown() here as 1 or 0, which restore turns back into a bool.
    binding.rest = number ? *number : binding.target->shown();
    if (track.property != Property::Sprite) continue;
    binding.image = binding.target->get<Image>();
    if (!binding.image) throw PlacedFault(*binding.target, "has no image for a sprite track");
    binding.restSprite = binding.image->sprite;
    for (const std::string& name : track.sprites) binding.sprites.push_back(root.game().sprite(name));
  }
}

bool ClipPlayback::apply(double time) const {
  const bool loops = clip_->loops() && clip_->length() > 0;
  // A looping clip of 0.8 seconds is sampled at 0.4 when time is 2. A looping clip of length 0
  // counts as one that doesn't loop, since fmod by 0 has no usable result.
  const auto local = static_cast<float>(loops ? std::fmod(time, clip_->length()) : time);
  for (const Binding& binding : bindings_) {
    const Property property = binding.track->property;
    const float value = binding.track->valueAt(local);
    if (float* number = numberOf(*binding.target, property)) {
      *number = values_ == Values::Relative ? relativeTo(binding.rest, value, property) : value;
    } else if (binding.image) {
      // The value is an index into the sprites found at binding, in the order the track lists
      // them.
      binding.image->sprite = binding.sprites[static_cast<std::size_t>(value)];
    } else {
      binding.target->setShown(value != 0);
    }
  }
  // The pose is written before the end is reported, so the call that returns false has posed the
  // objects too.
  return loops || local < clip_->length();
}

void ClipPlayback::restore() const {
  for (const Binding& binding : bindings_) {
    if (float* number = numberOf(*binding.target, binding.track->property)) {
      *number = binding.rest;
    } else if (binding.image) {
      binding.image->sprite = binding.restSprite;
    } else {
      binding.target->setShown(binding.rest != 0);
    }
  }
}

}  // namespace kolvash
