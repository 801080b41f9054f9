/*
 * Wakes, starts, updates and retires components through lists of plain pointers. Waking waits
 * until the outermost `build` is over, pending starts are made before the late updates, and
 * destruction is queued until `destroyPending`. Callbacks may add to the waiting lists, so those
 * are swapped out and taken in rounds until they are empty.
 */
#include "engine/lifecycle.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/guard.h"
#include "engine/input.h"

namespace kolvash {
namespace {

/// Calls `step` on the active components, and drops those that turn out to have none.
void run(std::vector<Component*>& components, void (Component::*step)(), bool Component::*hasStep) {
  bool anyWithout = false;
  for (Component* component : components) {
    if (!component->active()) continue;
    guarded(*component, [&] { (component->*step)(); });
    anyWithout |= !(component->*hasStep);
  }
  // Erased after the loop, since erasing inside it would upset the iteration.
  if (anyWithout)
    std::erase_if(components, [&](const Component* component) { return !(component->*hasStep); });
}

}  // namespace

void Lifecycle::build(const std::function<void()>& construct) {
  const bool nested = std::exchange(building_, true);
  construct();
  building_ = nested;
  // A nested build leaves the waking to the outermost one, so that nothing is woken here among
  // half-built objects.
  if (!nested) wakePending();
}

void Lifecycle::queueDestroy(Object& object) {
  if (std::ranges::find(toDestroy_, &object) == toDestroy_.end()) toDestroy_.push_back(&object);
}

void Lifecycle::wakePending() {
  while (!toWake_.empty()) {
    for (Component* component : std::exchange(toWake_, {})) component->refresh();
  }
}

void Lifecycle::startPending() {
  for (wakePending(); !toStart_.empty(); wakePending()) {
    for (Component* component : std::exchange(toStart_, {})) {
      if (component->started_ || !component->active_) continue;
      // Marked before `start` runs, so a component queued twice is started and listed for updates
      // once.
      component->started_ = true;
      updating_.push_back(component);
      updatingLate_.push_back(component);
      guarded(*component, [&] { component->start(); });
    }
  }
}

void Lifecycle::update() { run(updating_, &Component::update, &Component::updates_); }

void Lifecycle::lateUpdate() {
  // What a routine has just shown must be started and posed before it is drawn.
  startPending();
  run(updatingLate_, &Component::lateUpdate, &Component::updatesLate_);
}

void Lifecycle::destroyPending() {
  while (!toDestroy_.empty()) {
    Object& object = *toDestroy_.front();
    // `retire` takes the object off this list, along with queued objects beneath it, which is what
    // lets the loop end.
    retire(object);
    object.detach();
  }
}

void Lifecycle::retire(Object& root) {
  std::vector<Component*> components;
  // The whole tree is marked first, so that one pass over each list can drop what belongs to it.
  // Parents are collected before their children, and `onDestroy` runs in that order.
  doom(root, components);
  root.hide();
  for (Component* component : components) {
    if (component->awake_) guarded(*component, [&] { component->onDestroy(); });
    game_.input().forget(*component);
  }
  game_.scheduler().sweep();
  for (auto* list : {&toWake_, &toStart_, &updating_, &updatingLate_}) {
    std::erase_if(*list, [](const Component* component) { return component->doomed_; });
  }
  std::erase_if(toDestroy_, [](const Object* object) { return object->doomed_; });
}

void Lifecycle::doom(Object& object, std::vector<Component*>& components) {
  object.doomed_ = true;
  for (const auto& component : object.components_) {
    component->doomed_ = true;
    components.push_back(component.get());
  }
  for (const auto& child : object.children_) doom(*child, components);
}

}  // namespace kolvash
