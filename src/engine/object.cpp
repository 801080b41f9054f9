/*
 * Keeps a tree in which a parent owns its children and components. Whether an object is live
 * depends on its own switch and its parent's state; the result is cached, and a change of the
 * switch refreshes it down the branch before the components hear of it. Waking and destruction are
 * queued with the game's Lifecycle. Positions are stored in the parent's space, and world ones are
 * worked out by climbing to the root.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/guard.h"
#include "engine/lifecycle.h"

namespace kolvash {

Object::Object(Game& game, Object* parent, std::string objectName)
    : name(std::move(objectName)), game_(game), parent_(parent), live_(!parent || parent->live_) {}

Object::~Object() = default;

// The root's own name is left out: "c" in "b" below the root gives "b/c".
std::string Object::path() const { return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name; }

Object& Object::addChild(std::string childName, Vec2 at) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(game_, this, std::move(childName)));
  child.position = at;
  return child;
}

Object* Object::find(std::string_view relativePath) {
  if (relativePath.empty()) return this;
  const std::size_t slash = relativePath.find('/');
  const std::string_view head = relativePath.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : relativePath.substr(slash + 1);
  // Siblings may share a name, so a dead end in one goes on to the next: "a/b" is found in the
  // second "a" if the first has no "b".
  for (const auto& child : children_) {
    if (child->name != head) continue;
    if (Object* found = child->find(rest)) return found;
  }
  return nullptr;
}

Object& Object::at(std::string_view relativePath) {
  Object* found = find(relativePath);
  if (!found) throw PlacedFault(*this, "has no child " + std::string(relativePath));
  return *found;
}

Component& Object::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  game_.lifecycle().queueWake(*component);
  return *components_.emplace_back(std::move(component));
}

Object& Object::setShown(bool shown) {
  if (shown == shown_) return *this;
  shown_ = shown;
  // The whole branch changes first, so that every callback sees the finished state.
  std::vector<Component*> affected;
  spreadLife(affected);
  for (Component* component : affected) component->refresh();
  return *this;
}

void Object::spreadLife(std::vector<Component*>& affected) {
  const bool live = shown_ && (!parent_ || parent_->live_);
  // A child hidden by its own switch stays as it is when its parent is shown, so nothing below it
  // can change and the walk ends here.
  if (live == live_) return;
  live_ = live;
  for (const auto& component : components_) {
    if (!live) component->stopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->spreadLife(affected);
}

Object& Object::setScale(float factor) {
  scale = {factor, factor};
  return *this;
}

Affine Object::worldTransform() const {
  const Affine local = Affine::of(position, rotation, scale);
  return parent_ ? parent_->worldTransform() * local : local;
}

void Object::setWorldPosition(Vec2 point) {
  position = parent_ ? parent_->worldTransform().undo(point) : point;
}

void Object::destroy() { game_.lifecycle().queueDestroy(*this); }

void Object::keepAcrossScenes() {
  Object& kept = game_.keptObjects();
  if (parent_ == &kept) return;
  // detach() searches the old parent's list, so parent_ may change only after it.
  kept.children_.push_back(detach());
  parent_ = &kept;
}

std::unique_ptr<Object> Object::detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // Taken out before the erase, which would otherwise destroy this object.
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

}  // namespace kolvash
