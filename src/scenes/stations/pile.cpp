/*
 * Draws lists of pieces and lets them glide from one arrangement to the next. Pile::show stores
 * the target and the start of the glide, now() works out where the pieces are at this moment, and
 * pose() writes that to the images until the glide is over. Images are kept and hidden, not
 * removed, when the list gets shorter. Toss uses a pile of its own for the flying copy.
 */
#include "scenes/stations/pile.h"

#include <cmath>

#include "engine/game.h"

namespace kolvash::stations {

Pieces placed(Pieces pieces, float scale, Vec2 offset) {
  for (Piece& piece : pieces) {
    piece.at = piece.at * scale + offset;
    piece.scale = piece.scale * scale;
  }
  return pieces;
}

void Pile::show(Pieces pieces, float glideTime) {
  while (images_.size() < pieces.size()) {
    images_.push_back(&addImage(object(), "piece" + std::to_string(images_.size()), ""));
  }
  for (std::size_t i = 0; i < images_.size(); ++i) {
    // Images beyond the list are hidden, and the test keeps pieces[i] from being read past its
    // end.
    if (images_[i]->object().setShown(i < pieces.size()).shown()) images_[i]->setSprite(pieces[i].sprite);
  }
  const bool wasEmpty = std::exchange(empty_, pieces.empty());
  // An emptied pile returns before to_ is touched, which is what latest() relies on. An unchanged
  // target returns too, so that a repeated redraw doesn't restart the glide.
  if (empty_ || (!wasEmpty && pieces == to_)) return;
  // now() must run before to_ is replaced: a glide cut short goes on from where it is. After an
  // empty pile there is no start, and the pieces appear in place.
  from_ = wasEmpty ? Pieces() : now();
  to_ = std::move(pieces);
  startTime_ = game().time();
  glideTime_ = glideTime;
  settled_ = false;
}

Pieces Pile::now() const {
  Pieces pieces = to_;
  const auto elapsed = static_cast<float>(game().time() - startTime_);
  // Also catches a glide time of 0 before the division below.
  if (elapsed >= glideTime_) return pieces;
  const float left = 1 - ease(Ease::Smooth, elapsed / glideTime_);
  for (std::size_t i = 0; i < std::min(from_.size(), pieces.size()); ++i) {
    Piece& piece = pieces[i];
    // Another sprite at this index is another thing, and appears at its goal at once.
    if (piece.sprite != from_[i].sprite) continue;
    piece.at = piece.at + (from_[i].at - piece.at) * left;
    piece.scale = piece.scale + (from_[i].scale - piece.scale) * left;
    piece.rotation = std::lerp(piece.rotation, from_[i].rotation, left);
  }
  return pieces;
}

void Pile::pose() {
  if (settled_) return;
  const Pieces pieces = now();
  // The frame in which the time runs out still gets its final pose; later ones are skipped.
  settled_ = game().time() - startTime_ >= glideTime_;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Object& picture = images_[i]->object();
    picture.position = pieces[i].at;
    picture.scale = pieces[i].scale;
    picture.rotation = pieces[i].rotation;
    picture.opacity = pieces[i].opacity;
  }
}

Toss::Toss(Object& view, std::string name, int order) {
  Object& holder = view.addChild(std::move(name));
  holder.order = order;
  pile_ = &holder.addChild("goods").add<Pile>();
  animator_ = &holder.add<Animator>();
  animator_->decorative = true;
}

void Toss::play(const Pieces& pieces, Vec2 from, Vec2 to, float endScale) const {
  if (pieces.empty()) return;
  constexpr float time = 0.36f;
  // The arc's top is 50 above the higher end: from y -190 to y -90 it peaks at -40, halfway
  // through the time.
  const float peak = std::max(from.y, to.y) + 50;
  pile_->show(pieces, 0);
  animator_->add("toss", Clip()
                             .x("goods", {{0, from.x}, {time, to.x, Ease::Linear}})
                             .y("goods", {{0, from.y}, {time / 2, peak, Ease::Out}, {time, to.y, Ease::In}})
                             .scale("goods", {{0, 1}, {time, endScale, Ease::In}})
                             .alpha("goods", {{0, 1}, {time, 1}, {time + 0.1f, 0}}));
  animator_->play("toss");
}

}  // namespace kolvash::stations
