// Runs a component's code so that a fault in it names the component's object.
#pragma once

#include "engine/object.h"

namespace kolvash {

/// A fault whose message already begins with an object's path.
class PlacedFault : public Fault {
public:
  PlacedFault(const Object& object, const std::string& what) : Fault(object.path() + ": " + what) {}
};

template <class Action>
auto guarded(const Component& component, Action&& action) {
  try {
    return action();
  } catch (const PlacedFault&) {
    throw;
  } catch (const std::exception& error) {
    throw PlacedFault(component.object(), error.what());
  }
}

}  // namespace kolvash
