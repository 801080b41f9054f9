// The goods that lie somewhere in a station's view, and the copy of them that is tossed away.
#pragma once

#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/image.h"

namespace kolvash::stations {

struct Piece {
  std::string sprite;
  Vec2 at;
  Vec2 scale{1, 1};
  float rotation = 0;
  float opacity = 1;

  bool operator==(const Piece&) const = default;
};
/// Back to front.
using Pieces = std::vector<Piece>;

/// The pieces as they lie once their whole pile is scaled and then moved.
Pieces placed(Pieces pieces, float scale, Vec2 offset);

class Pile : public Component {
public:
  /// A piece that was to be seen before glides to its new place.
  void show(Pieces pieces, float glideTime = 0.15f);
  /// What it shows, or what it showed before it was emptied.
  const Pieces& latest() const { return to_; }

protected:
  void pose() override;

private:
  Pieces now() const;

  std::vector<Image*> images_;
  Pieces from_;
  Pieces to_;
  bool empty_ = true;
  bool settled_ = true;
  double startTime_ = 0;
  float glideTime_ = 0;
};

/// The rules are done with goods at once; this shows where they went.
class Toss {
public:
  Toss(Object& view, std::string name, int order);
  void play(const Pieces& pieces, Vec2 from, Vec2 to, float endScale) const;

private:
  Pile* pile_;
  Animator* animator_;
};

}  // namespace kolvash::stations
