// Takes a game's components through waking, starting, updating and destruction, in a fixed order.
#pragma once

#include <functional>
#include <vector>

#include "engine/object.h"

namespace kolvash {

class Lifecycle {
public:
  explicit Lifecycle(Game& game) : game_(game) {}

  /// Nothing wakes while `construct` runs; afterwards its live components do, in the order of adding.
  void build(const std::function<void()>& construct);
  bool building() const { return building_; }

  void queueWake(Component& component) { toWake_.push_back(&component); }
  void queueStart(Component& component) { toStart_.push_back(&component); }
  void queueDestroy(Object& object);

  void wakePending();
  void startPending();
  void update();
  void lateUpdate();
  void destroyPending();
  /// Ends everything below `root` and lets go of it; the caller then frees it.
  void retire(Object& root);

private:
  void doom(Object& object, std::vector<Component*>& components);

  Game& game_;
  bool building_ = false;
  std::vector<Component*> toWake_;
  std::vector<Component*> toStart_;
  std::vector<Component*> updating_;
  std::vector<Component*> updatingLate_;
  std::vector<Object*> toDestroy_;
};

}  // namespace kolvash
