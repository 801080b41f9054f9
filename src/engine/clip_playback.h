// One clip, bound to the objects that it moves.
#pragma once

#include "engine/clip.h"
#include "engine/object.h"

namespace kolvash {

class Image;
struct Sprite;

class ClipPlayback {
public:
  enum class Values {
    Absolute,
    /// Positions and rotations add to the pose at binding, and scales multiply it.
    Relative
  };

  /// A track whose object or sprite is missing is a fault.
  ClipPlayback(const Clip& clip, Object& root, Values values);

  /// Poses the objects; returns whether the clip goes on after `time`.
  bool apply(double time) const;
  /// Puts back what the clip changes, as it was at binding.
  void restore() const;

private:
  struct Binding {
    const Clip::Track* track;
    Object* target;
    float rest = 0;
    Image* image = nullptr;
    const Sprite* restSprite = nullptr;
    std::vector<const Sprite*> sprites{};
  };

  const Clip* clip_;
  Values values_;
  std::vector<Binding> bindings_;
};

}  // namespace kolvash
