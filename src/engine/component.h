// A behaviour attached to an object, which the engine calls through its life.
#pragma once

#include <string>

#include "engine/fault.h"
#include "engine/routine.h"
#include "platform/store.h"

namespace kolvash {

class Game;
class Object;
class Painter;
struct Placement;

class Component {
public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // None of these can be used in a constructor: the component is not attached yet.
  Object& object() const { return *object_; }
  Game& game() const;
  /// The progress store.
  Store& store() const;
  void log(const std::string& text) const;
  void logError(const std::string& text) const;

  /// A disabled component gets no update, is not drawn and takes no tap; its routines go on.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, awake and on a live object.
  bool active() const { return active_; }

  /// Runs the routine at once up to its first wait. It ends when this component's object is hidden or
  /// destroyed, and does not start at all on an object that is not live.
  RoutineHandle startRoutine(Routine routine);
  void stopAllRoutines();

protected:
  /// Once, when the object is first live, after the whole scene is wired.
  virtual void awake() {}
  virtual void onEnable() {}
  /// Once, before the first update.
  virtual void start() {}
  virtual void update() { updates_ = false; }
  /// After the frame's routines: animation and triggers.
  virtual void lateUpdate() { updatesLate_ = false; }
  virtual void onDisable() {}
  /// Before anything that goes with it is freed; only for a component that awoke.
  virtual void onDestroy() {}

  /// Just before the object is drawn, for work that only shows.
  virtual void pose() {}
  /// Changes how the object and its children are drawn and hit.
  virtual void adjust(Placement&) const {}
  virtual void draw(Painter&) {}

private:
  friend class Object;
  friend class Stage;
  friend class Lifecycle;

  /// Calls awake, onEnable or onDisable as the switches now ask.
  void refresh();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool active_ = false;
  bool awake_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool hasRoutines_ = false;
  // The empty defaults clear these, so a component that has no update is called only once.
  bool updates_ = true;
  bool updatesLate_ = true;
};

}  // namespace kolvash
