// Where the game reports what players do.
#pragma once

#include <string>

namespace kolvash {

class Analytics {
public:
  enum class Progression { Complete, Fail };

  virtual ~Analytics() = default;
  virtual void initialize() = 0;
  virtual void designEvent(const std::string& id) = 0;
  virtual void designEvent(const std::string& id, float value) = 0;
  virtual void progressionEvent(Progression status, const std::string& id, int score) = 0;
};

}  // namespace kolvash
