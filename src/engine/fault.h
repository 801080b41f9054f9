// A fault is a mistake of ours, not the player's: it ends a test or the driver and names its place.
#pragma once

#include <stdexcept>

namespace kolvash {

class Fault : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void unwiredReference();

/// A borrowed reference that a scene wires after construction. Using it unwired is a fault.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(T* target) : target_(target) {}
  Ref(T& target) : target_(&target) {}

  T* operator->() const {
    if (!target_) unwiredReference();
    return target_;
  }
  T& operator*() const { return *operator->(); }
  T* get() const { return target_; }
  explicit operator bool() const { return target_ != nullptr; }
  friend bool operator==(const Ref&, const Ref&) = default;

private:
  T* target_ = nullptr;
};

}  // namespace kolvash
