// An event with any number of listeners, each of which is dropped with its subscription.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kolvash {

/// Keep it as a member: the listener lives as long as it does.
using Subscription = std::shared_ptr<void>;

template <class... Args>
class Signal {
public:
  using Listener = std::function<void(Args...)>;

  [[nodiscard]] Subscription subscribe(Listener listener) {
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    auto kept = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(kept);
    return kept;
  }

  /// Runs the listeners in the order of subscribing.
  void raise(Args... args) const {
    // A copy, because a listener may subscribe another.
    for (const auto& entry : std::vector(listeners_)) {
      if (const auto listener = entry.lock()) (*listener)(args...);
    }
  }

private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace kolvash
