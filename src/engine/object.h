// A node of a scene: a name, a transform, children and components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/affine.h"
#include "engine/component.h"

namespace kolvash {

class Object {
public:
  Object(Game& game, Object* parent, std::string name);
  ~Object();

  std::string name;
  std::string tag;

  // In the parent's space, in canvas units.
  Vec2 position;
  Vec2 scale{1, 1};
  /// Degrees, counter-clockwise.
  float rotation = 0;
  /// Fades the object with its children.
  float opacity = 1;

  // Things are drawn by layer, then by order, then parents before children and siblings as they were
  // added. An object without a layer or an order takes its parent's.
  std::optional<int> layer;
  std::optional<int> order;
  /// The children are sorted among themselves, and drawn together at this object's layer and order.
  bool sortingGroup = false;

  Game& game() const { return game_; }
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  /// The names from the top of the scene down, joined by "/".
  std::string path() const;

  Object& addChild(std::string childName, Vec2 at = {});
  /// The descendant at a relative path ("" is this object), or null.
  Object* find(std::string_view relativePath);
  /// As `find`, but a missing object is a fault.
  Object& at(std::string_view relativePath);

  /// A component that is added during play wakes later in the frame, so that it can be wired first.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
  }
  template <class T>
  T* get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// The first T on this object or below it, hidden ones included.
  template <class T>
  T* getInChildren() const {
    if (T* found = get<T>()) return found;
    for (const auto& child : children_) {
      if (T* found = child->getInChildren<T>()) return found;
    }
    return nullptr;
  }

  /// Its own switch.
  bool shown() const { return shown_; }
  /// It and all its parents are shown.
  bool live() const { return live_; }
  Object& setShown(bool shown);
  Object& show() { return setShown(true); }
  Object& hide() { return setShown(false); }
  Object& setScale(float factor);

  Affine worldTransform() const;
  Vec2 worldPosition() const { return worldTransform().origin; }
  void setWorldPosition(Vec2 point);

  /// At the end of the frame.
  void destroy();
  /// Moves the object out of its scene, so that it outlives it.
  void keepAcrossScenes();

private:
  friend class Lifecycle;
  friend class Stage;

  Component& attach(std::unique_ptr<Component> component);
  /// Brings `live_` up to date below this object and gathers the components that it changes for.
  void spreadLife(std::vector<Component*>& affected);
  std::unique_ptr<Object> detach();

  Game& game_;
  Object* parent_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool shown_ = true;
  bool live_;
  bool doomed_ = false;
};

}  // namespace kolvash
